// CBandProperties: the tab strip control's properties and their load and
// save.
#include "CBandProperties.h"

#include "AppError.h"
#include "Owners.h"

#include <string>

using Microsoft::WRL::ComPtr;

namespace {

// Serves as the fallback for a missing Style on load, as the value to compare with on save, and as
// the look whose numbers stand in when the current style has none.
const int32_t kDefaultStyle = 4;
// The band's height at 96 dpi; the band is this high at its scale.
const int32_t kStripHeight96 = 25;

VARIANT VariantI4(int32_t l) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = l;
    return v;
}

VARIANT VariantBool(bool b) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BOOL;
    // VARIANT_TRUE is -1, not 1, so the C++ bool is mapped explicitly rather than cast.
    v.boolVal = b ? VARIANT_TRUE : VARIANT_FALSE;
    return v;
}

// Borrows the object without counting it; the VARIANT must not be cleared.
VARIANT VariantObject(IDispatch* p) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_DISPATCH;
    v.pdispVal = p;
    return v;
}

// Marked noreturn because the readers go on to use the converted value right after their check.
[[noreturn]] void RaiseTypeMismatch(const wchar_t* sProperty) {
    throw AppError(kErrTypeMismatch, L"zrMDITabs.ReadProperties", std::wstring(L"Type mismatch: ") + sProperty);
}

int32_t ReadLong(const CPropertyBag& PropBag, const wchar_t* sName, int32_t lDefault) {
    VARIANT vDefault = VariantI4(lDefault);
    OwnedVariant v(PropBag.ReadProperty(sName, vDefault));
    // Converts in place, so a stored string "3" is read as 3, while text that is no number raises
    // the mismatch.
    if (FAILED(VariantChangeType(v.Get(), v.Get(), 0, VT_I4))) RaiseTypeMismatch(sName);
    return v.Get()->lVal;
}

// Any nonzero number converts to true, and the default passes through the same conversion as a
// stored value.
bool ReadBool(const CPropertyBag& PropBag, const wchar_t* sName, bool bDefault) {
    VARIANT vDefault = VariantBool(bDefault);
    OwnedVariant v(PropBag.ReadProperty(sName, vDefault));
    if (FAILED(VariantChangeType(v.Get(), v.Get(), 0, VT_BOOL))) RaiseTypeMismatch(sName);
    return v.Get()->boolVal != VARIANT_FALSE;
}

ComPtr<IFontDisp> ReadFont(const CPropertyBag& PropBag, const wchar_t* sName, IFontDisp* oDefault) {
    VARIANT vDefault = VariantObject(oDefault);
    OwnedVariant v(PropBag.ReadProperty(sName, vDefault));
    ComPtr<IFontDisp> oFont;
    // Unlike the numbers and flags, an object is not coerced: any other variant type gives null
    // and ends in the type mismatch.
    IUnknown* p = v.Get()->vt == VT_DISPATCH  ? v.Get()->pdispVal
                  : v.Get()->vt == VT_UNKNOWN ? v.Get()->punkVal
                                              : nullptr;
    // QueryInterface adds a reference that oFont owns, so the font outlives the variant it came
    // from.
    if (!p || FAILED(p->QueryInterface(IID_IFontDisp, reinterpret_cast<void**>(oFont.GetAddressOf()))))
        RaiseTypeMismatch(sName);
    return oFont;
}

// The face name of a font object; empty for none.
std::wstring FontName(IFontDisp* oFont) {
    if (!oFont) return std::wstring();
    ComPtr<IFont> pFont;
    if (FAILED(oFont->QueryInterface(IID_IFont, reinterpret_cast<void**>(pFont.GetAddressOf()))))
        return std::wstring();
    BSTR bstr = nullptr;
    // A failed call and a null name both count as no name.
    if (FAILED(pFont->get_Name(&bstr)) || !bstr) return std::wstring();
    std::wstring s(bstr, SysStringLen(bstr));
    SysFreeString(bstr);
    return s;
}

}  // namespace

CBandProperties::CBandProperties() {
    FONTDESC fd = {};
    fd.cbSizeofstruct = sizeof(fd);
    fd.lpstrName = const_cast<LPOLESTR>(L"Tahoma");
    fd.cySize.int64 = 82500;  // 8.25 points, in units of 1/10000 point
    fd.sWeight = FW_NORMAL;
    fd.sCharset = 0;
    // Only the default font is made here; m_oFont stays null until Read or SetFont stores one.
    OleCreateFontIndirect(&fd, IID_IFontDisp, reinterpret_cast<void**>(m_oOwnFont.GetAddressOf()));

    m_bDrawIcons = true;
}

void CBandProperties::Read(const CPropertyBag& PropBag) {
    m_lStyle = ReadLong(PropBag, L"Style", kDefaultStyle);
    m_oFont = ReadFont(PropBag, L"Font", m_oOwnFont.Get());
    // The default is the constructor's own font, lent for the call without a reference count.
    m_bShowFocusRect = ReadBool(PropBag, L"ShowFocusRect", false);
    m_bDrawIcons = ReadBool(PropBag, L"DrawIcons", true);
}

// The defaults must match those in Read, or a value left out on saving would load back as a
// different one.
void CBandProperties::Write(CPropertyBag& PropBag) const {
    PropBag.WriteProperty(L"Style", VariantI4(m_lStyle), VariantI4(kDefaultStyle));
    PropBag.WriteProperty(L"Font", VariantObject(m_oFont.Get()), VariantObject(m_oOwnFont.Get()));
    PropBag.WriteProperty(L"ShowFocusRect", VariantBool(m_bShowFocusRect), VariantBool(false));
    PropBag.WriteProperty(L"DrawIcons", VariantBool(m_bDrawIcons), VariantBool(true));
}

bool CBandProperties::SetFont(IFontDisp* oValue) {
    // Only face names are compared, so a new size alone returns false; null counts as an empty
    // name.
    if (FontName(oValue) == FontName(m_oFont.Get())) return false;
    m_oFont = oValue;
    return true;
}

// At 192 dpi, twice the base, 25 becomes 50.
int32_t CBandProperties::StripHeight() const { return m_uScale.Scale(kStripHeight96); }

const render::CBandLook* CBandProperties::Look() const { return render::LookOfStyle(m_lStyle); }

render::CBandLook::CNumbers CBandProperties::LookNumbers() const {
    const render::CBandLook* pLook = Look();
    // The result is used without another null check, so the default style must be one that has a
    // look.
    if (!pLook) pLook = render::LookOfStyle(kDefaultStyle);
    return pLook->Numbers(m_uScale);
}
