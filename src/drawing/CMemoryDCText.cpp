// CMemoryDC: drawing and measuring text, the text colour and the font (made
// from an OLE font object, and described by a new one).
#include "CMemoryDC.h"

#include "DrawingMath.h"
#include "MemoryDCErrors.h"
#include "OleProperties.h"

#include <oleauto.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace {

// Room for the ellipsis that DT_MODIFYSTRING may write after the text.
const size_t kModifyStringRoom = 5;

// The text in the ANSI code page.
std::string ToAnsi(const std::wstring& sText) {
    if (sText.empty()) return std::string();
    if (sText.size() > static_cast<size_t>(INT_MAX)) RaiseRuntimeError(kErrOverflow, L"Overflow");
    int n = WideCharToMultiByte(CP_ACP, 0, sText.data(), static_cast<int>(sText.size()), nullptr,
                                0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    if (n)
        WideCharToMultiByte(CP_ACP, 0, sText.data(), static_cast<int>(sText.size()), &out[0], n,
                            nullptr, nullptr);
    return out;
}

// A zero-terminated text in the ANSI code page, back to UTF-16.
std::wstring FromAnsi(const char* sText) {
    int n = MultiByteToWideChar(CP_ACP, 0, sText, -1, nullptr, 0);
    if (n <= 1) return std::wstring();
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, sText, -1, &out[0], n);
    out.resize(static_cast<size_t>(n - 1));
    return out;
}

// A length as the int that GDI takes.
int TextLength(size_t n) {
    if (n > static_cast<size_t>(INT_MAX)) RaiseRuntimeError(kErrOverflow, L"Overflow");
    return static_cast<int>(n);
}

// The extent of a non-empty text in the DC's font.
SIZE TextExtent(HDC hDC, const std::wstring& sText, bool bUnicode) {
    SIZE extent = {0, 0};
    if (bUnicode) {
        GetTextExtentPointW(hDC, sText.c_str(), TextLength(sText.size()), &extent);
    } else {
        std::string sAnsi = ToAnsi(sText);
        GetTextExtentPointA(hDC, sAnsi.c_str(), TextLength(sAnsi.size()), &extent);
    }
    return extent;
}

// Copies at most 31 bytes of the face name, never half a double-byte
// character; the rest of the field stays zero.
void CopyFaceName(const std::string& sFace, char (&lfFaceName)[LF_FACESIZE]) {
    size_t n = 0;
    while (n < sFace.size()) {
        size_t step = IsDBCSLeadByte(static_cast<BYTE>(sFace[n])) ? 2 : 1;
        if (n + step > LF_FACESIZE - 1) break;
        n += step;
    }
    std::memcpy(lfFaceName, sFace.data(), n);
}

void Check(HRESULT hr) {
    if (FAILED(hr)) RaiseComError(hr);
}

}  // namespace

// Right-to-left reading order applies to text in a Hebrew or Arabic font
// only, as Windows documents for DT_RTLREADING; some systems (Wine) apply it
// to any font, which turns "Loading..." into "...Loading".
static UINT ReadingOrderFlag(HDC hDC) {
    int nCharset = GetTextCharset(hDC);
    return (nCharset == HEBREW_CHARSET || nCharset == ARABIC_CHARSET) ? DT_RTLREADING : 0;
}

void CMemoryDC::DrawText(const std::wstring& sText, int32_t& lLeft, int32_t& lTop,
                         int32_t& lRight, int32_t& lBottom, int32_t lFlags) {
    GuardOperation(L"DrawText", [&] {
        if (!IsCreated()) return;
        RECT rc = {lLeft, lTop, lRight, lBottom};
        // DrawText may write into the text it gets (DT_MODIFYSTRING), so it
        // gets a copy of its own with room to spare.
        if (pIsUnicodePlatform()) {
            std::vector<wchar_t> text(sText.begin(), sText.end());
            text.resize(sText.size() + kModifyStringRoom, L'\0');
            ::DrawTextW(m_hDC, text.data(), -1, &rc, static_cast<UINT>(lFlags) | ReadingOrderFlag(m_hDC));
        } else {
            std::string sAnsi = ToAnsi(sText);
            int n = TextLength(sAnsi.size());
            std::vector<char> text(sAnsi.begin(), sAnsi.end());
            text.resize(sAnsi.size() + kModifyStringRoom, '\0');
            DRAWTEXTPARAMS params = {};
            params.cbSize = 20;
            ::DrawTextExA(m_hDC, text.data(), n, &rc, static_cast<UINT>(lFlags), &params);
        }
        lLeft = rc.left;
        lTop = rc.top;
        lRight = rc.right;
        lBottom = rc.bottom;
    });
}

// DrawText places a line at (left + right - width) / 2 and the rectangle's
// top, clipped to the rectangle. A '&' (a prefix), a control character (a
// line break, a tab) or a right-to-left font make it do more than that.
void CMemoryDC::DrawCentredText(const std::wstring& sText, int32_t lTextWidth, const RECT& rc) {
    const bool bPlain = std::none_of(sText.begin(), sText.end(),
                                     [](wchar_t c) { return c == L'&' || c < L' '; });
    if (!bPlain || !pIsUnicodePlatform() || !IsCreated() || ReadingOrderFlag(m_hDC) != 0) {
        int32_t lLeft = rc.left, lTop = rc.top, lRight = rc.right, lBottom = rc.bottom;
        DrawText(sText, lLeft, lTop, lRight, lBottom, DT_CENTER);
        return;
    }
    GuardOperation(L"DrawText", [&] {
        ::ExtTextOutW(m_hDC, (rc.left + rc.right - lTextWidth) / 2, rc.top, ETO_CLIPPED, &rc,
                      sText.c_str(), static_cast<UINT>(TextLength(sText.size())), nullptr);
    });
}

int32_t CMemoryDC::TextWidth(const std::wstring& sText) {
    return GuardOperation(L"TextWidth", [&]() -> int32_t {
        if (!IsCreated() || sText.empty()) return 0;
        return TextExtent(m_hDC, sText, pIsUnicodePlatform()).cx;
    });
}

int32_t CMemoryDC::TextHeight(const std::wstring& sText) {
    return GuardOperation(L"TextHeight", [&]() -> int32_t {
        if (!IsCreated() || sText.empty()) return 0;
        return TextExtent(m_hDC, sText, pIsUnicodePlatform()).cy;
    });
}

int32_t CMemoryDC::ForeColor() {
    return GuardOperation(L"ForeColor", [&]() -> int32_t {
        if (!IsCreated()) return 0;
        return static_cast<int32_t>(GetTextColor(m_hDC));
    });
}

void CMemoryDC::ForeColor(int32_t lValue) {
    GuardOperation(L"ForeColor", [&] {
        if (!IsCreated()) return;
        SetTextColor(m_hDC, static_cast<COLORREF>(TranslateColor(lValue)));
    });
}

LOGFONTA CMemoryDC::FontDescription(IFontDisp* oValue) {
    return GuardOperation(L"Font", [&]() -> LOGFONTA {
        if (!IsCreated()) return LOGFONTA{};
        return pFontDescription(oValue);
    });
}

LOGFONTA CMemoryDC::pFontDescription(IFontDisp* oValue) {
    LOGFONTA lf = {};
    CopyFaceName(ToAnsi(GetDispString(oValue, DISPID_FONT_NAME)), lf.lfFaceName);
    lf.lfCharSet = static_cast<BYTE>(GetDispShort(oValue, DISPID_FONT_CHARSET));
    lf.lfItalic = GetDispBool(oValue, DISPID_FONT_ITALIC) ? 1 : 0;
    lf.lfStrikeOut = GetDispBool(oValue, DISPID_FONT_STRIKE) ? 1 : 0;
    lf.lfUnderline = GetDispBool(oValue, DISPID_FONT_UNDER) ? 1 : 0;
    lf.lfWeight = GetDispShort(oValue, DISPID_FONT_WEIGHT);
    lf.lfHeight = LogFontHeight(GetDispCurrency(oValue, DISPID_FONT_SIZE),
                                GetDeviceCaps(m_hDC, LOGPIXELSY));
    return lf;
}

void CMemoryDC::Font(IFontDisp* oValue) {
    GuardOperation(L"Font", [&] {
        if (!IsCreated()) return;
        const LOGFONTA lf = pFontDescription(oValue);
        pReleaseFont();
        m_hFont = CreateFontIndirectA(&lf);
        m_hFontOld = m_hFont ? SelectObject(m_hDC, m_hFont) : nullptr;
    });
}

void CMemoryDC::SelectFont(HFONT hFont) {
    GuardOperation(L"Font", [&] {
        if (!IsCreated() || !hFont) return;
        HGDIOBJ hBefore = SelectObject(m_hDC, hFont);
        if (!hBefore) return;
        // The surface's own font is the one to select back when it goes; a
        // font made by Font is out of the DC now and goes at once.
        if (!m_hFontOld) m_hFontOld = hBefore;
        if (m_hFont) {
            DeleteObject(m_hFont);
            m_hFont = nullptr;
        }
    });
}

// Selects the surface's own font back and deletes the one Font made.
void CMemoryDC::pReleaseFont() {
    if (m_hFontOld) SelectObject(m_hDC, m_hFontOld);
    m_hFontOld = nullptr;
    if (m_hFont) DeleteObject(m_hFont);
    m_hFont = nullptr;
}

Microsoft::WRL::ComPtr<IFontDisp> CMemoryDC::Font() {
    return GuardOperation(L"Font", [&]() -> Microsoft::WRL::ComPtr<IFontDisp> {
        Microsoft::WRL::ComPtr<IFontDisp> result;
        if (!IsCreated()) return result;

        TEXTMETRICA tm = {};
        GetTextMetricsA(m_hDC, &tm);
        char face[80] = {};
        GetTextFaceA(m_hDC, sizeof(face), face);
        std::wstring sName = FromAnsi(face);

        FONTDESC desc = {};
        desc.cbSizeofstruct = sizeof(desc);
        desc.lpstrName = &sName[0];
        desc.sWeight = FW_NORMAL;
        desc.sCharset = DEFAULT_CHARSET;
        Microsoft::WRL::ComPtr<IFont> font;
        Check(OleCreateFontIndirect(&desc, IID_IFont, reinterpret_cast<void**>(font.GetAddressOf())));

        Check(font->put_Bold(tm.tmWeight >= 400 ? TRUE : FALSE));
        Check(font->put_Charset(tm.tmCharSet));
        Check(font->put_Italic(tm.tmItalic ? TRUE : FALSE));
        Check(font->put_Strikethrough(tm.tmStruckOut ? TRUE : FALSE));
        Check(font->put_Underline(tm.tmUnderlined ? TRUE : FALSE));
        Check(font->put_Weight(static_cast<SHORT>(tm.tmWeight)));
        if (tm.tmDigitizedAspectY == 0) RaiseRuntimeError(kErrDivisionByZero, L"Division by zero");
        double dSize = static_cast<double>(tm.tmHeight - tm.tmInternalLeading) * 72.0 /
                       tm.tmDigitizedAspectY;
        CY cySize = {};
        Check(VarCyFromR8(dSize, &cySize));
        Check(font->put_Size(cySize));

        Check(font.As(&result));
        return result;
    });
}
