// What the draw pass keeps between passes (the tab icons' pictures and what
// drawing them left, the caption fonts, the measured captions) changes no
// pixel: a pass with everything kept draws the band exactly as a pass that
// makes everything anew, in every style, with small, big-only and no icons;
// a window's new icon shows at the next pass; and nothing kept is left
// behind when its tab goes or the control terminates.
#include "RenderExpect.h"
#include "TestIcons.h"

#include "CMemoryDC.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// An n x n colour icon: a square of clr inset by 2 pixels, transparent
// around it.
HICON SquareIcon(int n, COLORREF clr) { return FramedSquareIcon(n, RGB(0, 0, 0), clr, false); }

// Every pixel of a w x h block of a DC, row by row.
std::vector<COLORREF> ReadBlock(HDC hSource, int w, int h) {
    std::vector<COLORREF> out;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = w;
    bmi.bmiHeader.biHeight = -h;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    HDC hdc = CreateCompatibleDC(hSource);
    void* pBits = nullptr;
    HBITMAP hBmp = CreateDIBSection(hdc, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (!hdc || !hBmp) {
        if (hBmp) DeleteObject(hBmp);
        if (hdc) DeleteDC(hdc);
        return out;
    }
    HGDIOBJ hOld = SelectObject(hdc, hBmp);
    BitBlt(hdc, 0, 0, w, h, hSource, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* px = static_cast<const uint32_t*>(pBits);
    out.assign(px, px + static_cast<size_t>(w) * h);
    for (COLORREF& c : out) c &= 0xFFFFFF;
    SelectObject(hdc, hOld);
    DeleteObject(hBmp);
    DeleteDC(hdc);
    return out;
}

// The places where two reads differ, for failure messages.
std::string Differences(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b, int w) {
    if (a.size() != b.size()) return "reads of different sizes";
    std::string out;
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        if (++n <= 5) {
            char s[96];
            std::snprintf(s, sizeof(s), "(%d, %d): %06lx then %06lx; ", static_cast<int>(i % w),
                          static_cast<int>(i / w), a[i], b[i]);
            out += s;
        }
    }
    if (n > 5) out += std::to_string(n) + " pixels in all";
    return out;
}

enum class Icons { Small, SmallToScale, BigOnly, None };

struct CacheCase {
    int32_t lStyle;
    Icons icons;
};

std::string CaseName(const ::testing::TestParamInfo<CacheCase>& info) {
    static const char* kIcons[] = {"SmallIcons", "SmallIconsToScale", "BigIconsOnly", "NoIcons"};
    return "Style" + std::to_string(info.param.lStyle) + "_" +
           kIcons[static_cast<int>(info.param.icons)];
}

class DrawPassCacheTest : public RenderTest, public ::testing::WithParamInterface<CacheCase> {
protected:
    void TearDown() override {
        RenderTest::TearDown();
        for (HICON h : m_hIcons) DestroyIcon(h);
        m_hIcons.clear();
    }
    HICON Keep(HICON h) {
        m_hIcons.push_back(h);
        return h;
    }
    // Gives a window its icons of the given kind, and no other; iShade
    // picks the colour.
    void GiveIcons(HWND h, Icons icons, int iShade) {
        const COLORREF clr = iShade ? RGB(30, 150, 60) : RGB(200, 40, 30);
        TestPage::RemoveIcons(h);
        switch (icons) {
        case Icons::Small:
            SendMessageW(h, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Keep(SquareIcon(16, clr))));
            break;
        case Icons::SmallToScale:
            SendMessageW(h, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Keep(FadingIcon(32, clr))));
            break;
        case Icons::BigOnly:
            SendMessageW(h, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Keep(FadingIcon(48, clr))));
            break;
        case Icons::None:
            break;
        }
    }
    // The band as it is on screen, and the whole tab-row surface.
    std::vector<COLORREF> ReadBand() {
        HDC hdc = GetWindowDC(m_hClient);
        std::vector<COLORREF> out = ReadBlock(hdc, W(), kS);
        ReleaseDC(m_hClient, hdc);
        return out;
    }
    // The tab-row surface, as wide as a surface made for the pass is (the
    // surface only grows, so a kept one may be wider).
    int RowWidth() { return Access::TabDC(*m_tabs.Get()).Width(); }
    std::vector<COLORREF> ReadRow(int lWidth) {
        return ReadBlock(Access::TabDC(*m_tabs.Get()).hDc(), lWidth, kS);
    }

    std::vector<HICON> m_hIcons;
};

}  // namespace

TEST_P(DrawPassCacheTest, PassWithWhatItKeptDrawsWhatAPassMakingItAllAnewDraws) {
    const CacheCase& c = GetParam();
    CreateFrame(640, 300);
    LoadControl(c.lStyle);
    zrMDITabs& o = *m_tabs.Get();
    // Two windows share one icon handle; a caption of Chinese characters
    // is measured and drawn in a linked font.
    std::vector<HWND> hPages = {NewChild(L"Alpha"), NewChild(L"客户资料 - 详细信息"),
                                NewChild(L"Gamma"), NewChild(L"Delta page")};
    GiveIcons(hPages[0], c.icons, 0);
    GiveIcons(hPages[1], c.icons, 1);
    GiveIcons(hPages[2], c.icons, 0);
    SendMessageW(hPages[3], WM_SETICON, ICON_SMALL, SendMessageW(hPages[0], WM_GETICON, ICON_SMALL, 0));
    SendMessageW(hPages[3], WM_SETICON, ICON_BIG, SendMessageW(hPages[0], WM_GETICON, ICON_BIG, 0));

    // Each state of the band drawn with nothing kept: every picture, font,
    // measurement and drawn icon made anew.
    struct State {
        HWND hActive;
        bool bFocus;  // the focus rectangle drawn (under the icon's top row)
    };
    const State states[] = {{hPages[1], false}, {hPages[3], false}, {hPages[0], true},
                            {hPages[1], true}, {hPages[2], false}};
    auto Enter = [&](const State& st) {
        Activate(st.hActive);
        m_tabs->ShowFocusRect(st.bFocus);
        SendFrameActivation(st.bFocus);
    };
    std::vector<std::vector<COLORREF>> bands, rows;
    std::vector<int> rowWidths;
    for (const State& st : states) {
        Enter(st);
        Access::DropPassCaches(o);
        Draw();
        bands.push_back(ReadBand());
        rowWidths.push_back(RowWidth());
        rows.push_back(ReadRow(rowWidths.back()));
        ASSERT_FALSE(bands.back().empty());
    }

    // The same states in turn, twice, with what the passes before kept:
    // tabs change between active and not, and their icons' backgrounds
    // with them.
    Access::DropPassCaches(o);
    for (int lRound = 1; lRound <= 2; ++lRound) {
        for (size_t i = 0; i < sizeof(states) / sizeof(states[0]); ++i) {
            SCOPED_TRACE(testing::Message() << "round " << lRound << ", state " << i);
            Enter(states[i]);
            Draw();
            EXPECT_EQ("", Differences(bands[i], ReadBand(), W()));
            EXPECT_EQ("", Differences(rows[i], ReadRow(rowWidths[i]), rowWidths[i]));
        }
    }
    // The passes drew from what they kept.
    EXPECT_EQ(Access::KeptCaptionWidths(o), hPages.size());
    EXPECT_GE(Access::KeptTabFonts(o), 1u);
    // Three icon handles among the four windows.
    EXPECT_EQ(Access::KeptTabIcons(o), c.icons == Icons::None ? 0u : 3u);
}

INSTANTIATE_TEST_SUITE_P(
    StylesAndIcons, DrawPassCacheTest,
    ::testing::Values(CacheCase{0, Icons::Small}, CacheCase{0, Icons::SmallToScale},
                      CacheCase{0, Icons::BigOnly}, CacheCase{0, Icons::None},
                      CacheCase{1, Icons::Small}, CacheCase{1, Icons::SmallToScale},
                      CacheCase{1, Icons::BigOnly}, CacheCase{1, Icons::None},
                      CacheCase{2, Icons::Small}, CacheCase{2, Icons::SmallToScale},
                      CacheCase{2, Icons::BigOnly}, CacheCase{2, Icons::None},
                      CacheCase{3, Icons::Small}, CacheCase{3, Icons::SmallToScale},
                      CacheCase{3, Icons::BigOnly}, CacheCase{3, Icons::None},
                      CacheCase{4, Icons::Small}, CacheCase{4, Icons::SmallToScale},
                      CacheCase{4, Icons::BigOnly}, CacheCase{4, Icons::None}),
    CaseName);

// The icon is read from the window at every pass: a new handle shows at
// the next pass, and so do the big icon when the small one goes and the
// default picture when both go.
TEST_F(DrawPassCacheTest, NewIconOfAWindowShowsAtTheNextPass) {
    for (int32_t lStyle : {0, 2, 4}) {
        SCOPED_TRACE(testing::Message() << "style " << lStyle);
        CreateFrame(640, 300);
        LoadControl(lStyle);
        HWND hPage = NewChild(L"Page");
        HWND hOther = NewChild(L"Other");
        // Neither has an icon of its own to begin with.
        TestPage::RemoveIcons(hPage);
        TestPage::RemoveIcons(hOther);
        Activate(hPage);
        auto IconPixel = [&] {
            const RECT r = Tab(TabIndex(hPage));
            return RowPx(r.left + 5 + 8, r.top + 3 + 8);
        };
        // The band on screen and the used part of the row, against a pass
        // that makes everything anew.
        auto DrawnAsAnew = [&] {
            const int w = Tab(TabCount()).right + 10;
            const std::vector<COLORREF> band = ReadBand();
            const std::vector<COLORREF> row = ReadRow(w);
            Access::DropPassCaches(*m_tabs.Get());
            Draw();
            return Differences(band, ReadBand(), W()) + Differences(row, ReadRow(w), w);
        };

        HICON hRed = Keep(SquareIcon(16, RGB(200, 0, 0)));
        SendMessageW(hPage, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hRed));
        Draw();
        EXPECT_PX(IconPixel(), RGB(200, 0, 0));

        HICON hBlue = Keep(SquareIcon(16, RGB(0, 0, 200)));
        SendMessageW(hPage, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hBlue));
        Draw();
        EXPECT_PX(IconPixel(), RGB(0, 0, 200));
        EXPECT_EQ("", DrawnAsAnew());

        HICON hGreen = Keep(SquareIcon(32, RGB(0, 160, 0)));
        SendMessageW(hPage, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(hGreen));
        SendMessageW(hPage, WM_SETICON, ICON_SMALL, 0);
        Draw();
        EXPECT_PX(IconPixel(), RGB(0, 160, 0));
        EXPECT_EQ("", DrawnAsAnew());

        SendMessageW(hPage, WM_SETICON, ICON_BIG, 0);
        Draw();
        EXPECT_NE(Hex(IconPixel()), Hex(RGB(0, 160, 0)));
        EXPECT_EQ("", DrawnAsAnew());
        // The other tab never had an icon of its own: only the page's
        // pictures were kept, and none once it has no icon.
        (void)hOther;
        EXPECT_EQ(Access::KeptTabIcons(*m_tabs.Get()), 0u);

        m_tabs->SetEventSink(nullptr);
        m_tabs->UserControl_Terminate();
        m_tabs.Reset();
        DestroyWindow(m_hFrame);
        m_hFrame = m_hClient = nullptr;
        PumpMessages();
    }
}

// Counted as the soak counts them: the GDI and USER objects the process can
// still make come back to what they were when the tabs that were drawn with
// their own icons go, and when the control terminates.
TEST_F(DrawPassCacheTest, NothingKeptIsLeftBehindWhenTabsGoOrTheControlTerminates) {
    CreateFrame(640, 300);
    LoadControl(4);
    auto OpenPagesWithIcons = [&](int n) {
        std::vector<HWND> hPages;
        for (int i = 0; i < n; ++i) {
            HWND h = NewChild(L"Page " + std::to_wstring(i + 1));
            // Every page an icon of its own, half of them to be scaled.
            SendMessageW(h, WM_SETICON, ICON_SMALL,
                         reinterpret_cast<LPARAM>(Keep(i % 2 ? FadingIcon(32, RGB(i * 20, 90, 200))
                                                             : SquareIcon(16, RGB(i * 20, 200, 90)))));
            hPages.push_back(h);
        }
        for (HWND h : hPages) {
            Activate(h);
            Draw();
        }
        return hPages;
    };
    auto CloseAll = [&](const std::vector<HWND>& hPages) {
        for (HWND h : hPages) SendMessageW(m_hClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(h), 0);
        PumpMessages();
        if (m_tabs) Draw();
        for (HICON h : m_hIcons) DestroyIcon(h);
        m_hIcons.clear();
    };

    // Once through, so that everything made once for good (the surfaces at
    // their size, the caption fonts) is there before counting.
    CloseAll(OpenPagesWithIcons(12));
    const long lGdi = FreeGdiHandles();
    const long lUser = FreeUserHandles();
    ASSERT_GT(lGdi, 1000);
    ASSERT_GT(lUser, 1000);

    for (int lRound = 1; lRound <= 3; ++lRound) {
        SCOPED_TRACE(testing::Message() << "round " << lRound);
        const std::vector<HWND> hPages = OpenPagesWithIcons(12);
        EXPECT_EQ(Access::KeptTabIcons(*m_tabs.Get()), hPages.size());
        CloseAll(hPages);
        EXPECT_EQ(Access::KeptTabIcons(*m_tabs.Get()), 0u);
        EXPECT_EQ(Access::KeptCaptionWidths(*m_tabs.Get()), 0u);
        EXPECT_EQ(FreeGdiHandles(), lGdi);
        EXPECT_EQ(FreeUserHandles(), lUser);
    }

    // The control's whole life, with tabs and icons still open when it
    // terminates: afterwards the process can make as many objects as before.
    const std::vector<HWND> hPages = OpenPagesWithIcons(12);
    m_tabs->SetEventSink(nullptr);
    m_tabs->UserControl_Terminate();
    m_tabs.Reset();
    m_site.reset();
    CloseAll(hPages);
    const long lGdiWithout = FreeGdiHandles();
    const long lUserWithout = FreeUserHandles();
    LoadControl(4);
    const std::vector<HWND> hMore = OpenPagesWithIcons(12);
    EXPECT_GT(Access::KeptTabIcons(*m_tabs.Get()), 0u);
    m_tabs->SetEventSink(nullptr);
    m_tabs->UserControl_Terminate();
    m_tabs.Reset();
    m_site.reset();
    CloseAll(hMore);
    EXPECT_EQ(FreeGdiHandles(), lGdiWithout);
    EXPECT_EQ(FreeUserHandles(), lUserWithout);
}
