// Every caption and glyph of the band stands off what it is drawn on, in
// each of four colour schemes set in the process and each of the five
// styles: active and inactive tabs with and without the frame's activation,
// and the three buttons plain, lit and held, the arrows also disabled. The
// band is read back from the window and measured by relative luminance.
// With high contrast on (which this system never reports, so the tests say
// it), the band is drawn in system colours only.
#include "ColorContrast.h"
#include "ColorSchemes.h"
#include "RenderExpect.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>

namespace {

const double kText = 4.5;
const double kGlyph = 3.0;

// The frame passes a change of colours or settings on to the MDI client, as
// the program's frame does.
LRESULT CALLBACK PassColorChange(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR dwClient) {
    if (uMsg == WM_SYSCOLORCHANGE || uMsg == WM_SETTINGCHANGE)
        SendMessageW(reinterpret_cast<HWND>(dwClient), uMsg, wParam, lParam);
    return DefSubclassProc(hWnd, uMsg, wParam, lParam);
}

struct TableCase {
    const ColorScheme* pScheme;
    int32_t lStyle;
    bool bHighContrastOn;
};

void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.pScheme->sName << ", style " << c.lStyle << (c.bHighContrastOn ? ", high contrast on" : "");
}

std::string CaseName(const ::testing::TestParamInfo<TableCase>& info) {
    std::string s = info.param.pScheme->sName;
    for (char& ch : s)
        if (ch == ' ') ch = '_';
    return s + "_style" + std::to_string(info.param.lStyle) + (info.param.bHighContrastOn ? "_on" : "");
}

std::vector<TableCase> AllCases() {
    std::vector<TableCase> v;
    for (const ColorScheme* p : AllSchemes())
        for (int32_t s = 0; s <= 4; ++s) v.push_back({p, s, false});
    for (const ColorScheme* p : {&HighContrastBlackScheme(), &HighContrastWhiteScheme()})
        for (int32_t s = 0; s <= 4; ++s) v.push_back({p, s, true});
    return v;
}

const char* ButtonName(int32_t lButton) {
    return lButton == 3 ? "close" : lButton == 2 ? "scroll right" : "scroll left";
}

}  // namespace

class ContrastTableTest : public RenderTest, public ::testing::WithParamInterface<TableCase> {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        CreateFrame(640, 200);
        SetWindowSubclass(m_hFrame, PassColorChange, 1, reinterpret_cast<DWORD_PTR>(m_hClient));
        LoadControl(GetParam().lStyle);
        m_tabs->ShowFocusRect(true);
        m_scheme.Set(*GetParam().pScheme);
        if (GetParam().bHighContrastOn) {
            SetHighContrastAnswer(1);
            SendMessageW(m_hFrame, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
        }
        PumpMessages();
    }
    void TearDown() override {
        SetHighContrastAnswer(-1);
        if (m_hFrame) RemoveWindowSubclass(m_hFrame, PassColorChange, 1);
        m_scheme.Restore();
        RenderTest::TearDown();
    }

    // With high contrast on, every pixel of the band outside the tabs'
    // insides (icon, caption, focus rectangle: smoothed text blends its
    // colours) and the buttons is a system colour.
    void ExpectSystemColorsOnly(const std::string& sWhen) {
        if (!GetParam().bHighContrastOn) return;
        Draw();
        std::vector<COLORREF> uSystem;
        for (int i = COLOR_SCROLLBAR; i <= COLOR_MENUBAR; ++i) uSystem.push_back(GetSysColor(i));
        const WindowPixels px(m_hClient, kS);
        const int lToWindow = RowToWindowX(0);
        int nOthers = 0;
        std::string sFirst;
        for (int y = 0; y < kS; ++y) {
            for (int x = 0; x < px.Width(); ++x) {
                if (InsideATabOrButton(x, y, lToWindow)) continue;
                const COLORREF c = px.At(x, y);
                if (std::find(uSystem.begin(), uSystem.end(), c) != uSystem.end()) continue;
                if (nOthers++ == 0)
                    sFirst = Hex(c) + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
        EXPECT_EQ(nOthers, 0) << sWhen << ": pixels not in a system colour, the first " << sFirst;
    }
    bool InsideATabOrButton(int x, int y, int lToWindow) {
        const POINT pt = {x, y};
        for (long i = 1; i <= TabCount(); ++i) {
            RECT r = Tab(i);
            r = {r.left + lToWindow + 3, r.top + 2, r.right + lToWindow - 3, r.bottom - 1};
            if (PtInRect(&r, pt)) return true;
        }
        for (int32_t b = 1; b <= 3; ++b)
            if (PtInRect(&Access::Layout(*m_tabs.Get()).ButtonRect(b), pt)) return true;
        return false;
    }

    void SetFrameActive(bool bActive) {
        SendMessageW(m_hFrame, WM_ACTIVATE, bActive ? WA_ACTIVE : WA_INACTIVE, 0);
        PumpMessages();
    }

    // The caption of a tab wholly in view, short of the slanted left edge
    // of an active next tab, which reaches 15 columns over it.
    bool CaptionBox(long i, RECT& rc) {
        const RECT r = Tab(i);
        const int lToWindow = RowToWindowX(0);
        if (r.left + lToWindow < 3 || r.right + lToWindow > W() - Access::ButtonsWidth(*m_tabs.Get()))
            return false;
        rc = CaptionInkBox(r, lToWindow, m_tabs->DrawIcons());
        const int32_t lStyle = GetParam().lStyle;
        if ((lStyle == 3 || lStyle == 4) && i < TabCount() &&
            Access::TabWindows(*m_tabs.Get())[i] == Access::Layout(*m_tabs.Get()).LastActive())
            rc.right = std::min<LONG>(rc.right, Tab(i + 1).left + lToWindow - 15);
        return true;
    }

    void ExpectCaptionsReadable(const std::string& sWhen) {
        Draw();
        const WindowPixels px(m_hClient, kS);
        int nChecked = 0;
        for (long i = 1; i <= TabCount(); ++i) {
            RECT rc;
            if (!CaptionBox(i, rc)) continue;
            ++nChecked;
            const InkReading r = ReadInk(px, rc, kText);
            const bool bActive =
                Access::Layout(*m_tabs.Get()).LastActive() == Access::TabWindows(*m_tabs.Get())[i - 1];
            m_dLowestCaption = std::min(m_dLowestCaption, r.dContrast);
            EXPECT_TRUE(r.Readable(kText, 10))
                << sWhen << ", tab " << i << (bActive ? " (active): " : ": ") << r.Text();
        }
        EXPECT_GE(nChecked, 2) << sWhen;
    }

    // The glyph inside the button's edges.
    void ExpectGlyphReadable(int32_t lButton, const std::string& sWhen) {
        Draw();
        const WindowPixels px(m_hClient, kS);
        const InkReading r =
            ReadInk(px, GlyphInkBox(Access::Layout(*m_tabs.Get()).ButtonRect(lButton)), kGlyph);
        m_dLowestGlyph = std::min(m_dLowestGlyph, r.dContrast);
        EXPECT_TRUE(r.Readable(kGlyph, 6)) << sWhen << ", " << ButtonName(lButton) << ": " << r.Text();
    }

    // The button plain, lit by the pointer over it and held down by the
    // mouse; the press is let go off the band, so nothing is clicked.
    void ExpectButtonStatesReadable(int32_t lButton, const std::string& sWhen) {
        zrMDITabs& o = *m_tabs.Get();
        ExpectGlyphReadable(lButton, sWhen + ", plain");
        const RECT rcButton = Access::Layout(o).ButtonRect(lButton);
        MouseAt(rcButton, WM_MOUSEMOVE);
        ASSERT_EQ(Access::HotButton(o), lButton) << sWhen;
        ExpectGlyphReadable(lButton, sWhen + ", lit");
        if (GetParam().bHighContrastOn) {
            const RECT& b = Access::Layout(o).ButtonRect(lButton);
            const COLORREF fill = WindowPixels(m_hClient, kS).At(b.left + 2, b.top + 2);
            bool bSystem = false;
            for (int i = COLOR_SCROLLBAR; i <= COLOR_MENUBAR; ++i) bSystem = bSystem || GetSysColor(i) == fill;
            EXPECT_TRUE(bSystem) << sWhen << ", lit " << ButtonName(lButton) << ": fill " << Hex(fill);
        }
        MouseAt(rcButton, WM_LBUTTONDOWN);
        ASSERT_EQ(Access::PressedButton(o), lButton) << sWhen;
        ExpectGlyphReadable(lButton, sWhen + ", held");
        MouseOffBand(WM_LBUTTONUP);
        MouseOffBand(WM_MOUSEMOVE);
        ASSERT_EQ(Access::HotButton(o), 0) << sWhen;
        ASSERT_EQ(Access::PressedButton(o), 0) << sWhen;
    }

    SchemeInProcess m_scheme;
    double m_dLowestCaption = 21;
    double m_dLowestGlyph = 21;
};

TEST_P(ContrastTableTest, CaptionsAndGlyphsStandOffTheirBackground) {
    NewChild(L"Alpha");
    HWND hMiddle = NewChild(L"Window");
    NewChild(L"Bravo");
    Activate(hMiddle);
    for (bool bFrameActive : {true, false}) {
        SetFrameActive(bFrameActive);
        const std::string sWhen = bFrameActive ? "frame active" : "frame inactive";
        ExpectCaptionsReadable(sWhen);
        ExpectSystemColorsOnly(sWhen);
        // Three tabs fit: both arrows are disabled.
        ASSERT_FALSE(Access::CanScrollLeft(*m_tabs.Get()));
        ASSERT_FALSE(Access::CanScrollRight(*m_tabs.Get()));
        ExpectGlyphReadable(1, sWhen + ", disabled");
        ExpectGlyphReadable(2, sWhen + ", disabled");
        ExpectButtonStatesReadable(3, sWhen);
    }

    // A tab held down by the mouse (pressed tabs have no look of their own).
    MouseAt(TabOnWindow(1), WM_LBUTTONDOWN);
    ASSERT_EQ(Access::PressedTab(*m_tabs.Get()), 1);
    ExpectCaptionsReadable("tab 1 pressed");
    MouseOffBand(WM_LBUTTONUP);
    ASSERT_EQ(Access::PressedTab(*m_tabs.Get()), 0);

    // More tabs than the band shows: the last active, scrolled to the end.
    HWND hFirst = nullptr;
    HWND hLast = nullptr;
    for (int i = 0; i < 12; ++i) {
        hLast = NewChild(L"Page " + std::to_wstring(i));
        if (!hFirst) hFirst = hLast;
    }
    SetFrameActive(true);
    Activate(hLast);
    Draw();
    ASSERT_TRUE(Access::CanScrollLeft(*m_tabs.Get()));
    ExpectCaptionsReadable("scrolled to the end");
    ExpectSystemColorsOnly("scrolled to the end");
    ExpectButtonStatesReadable(1, "scrolled to the end");
    ExpectGlyphReadable(2, "scrolled to the end, disabled");
    Activate(hFirst);
    Draw();
    ASSERT_TRUE(Access::CanScrollRight(*m_tabs.Get()));
    ExpectCaptionsReadable("at the start");
    ExpectButtonStatesReadable(2, "at the start");
    ExpectGlyphReadable(1, "at the start, disabled");
    std::printf("%s, style %d: captions at least %.2f : 1, glyphs at least %.2f : 1\n",
                GetParam().pScheme->sName, static_cast<int>(GetParam().lStyle), m_dLowestCaption,
                m_dLowestGlyph);
}

INSTANTIATE_TEST_SUITE_P(SchemesAndStyles, ContrastTableTest, ::testing::ValuesIn(AllCases()),
                         CaseName);
