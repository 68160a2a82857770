// Tests of the scroll offset kept within what the row needs: once the row
// gets narrower or the band changes its width, a pass applies the right arrow's rule
// (the last tab no further left than the buttons' edge at W - 49, no offset
// at all when the whole row fits) and the active tab stays in view.
#include "RenderExpect.h"

#include <vector>

namespace {

// How the row or the band changes after the row was scrolled to its end.
enum class Change { WidenFrame, NarrowFrame, DestroyBackgroundPages, ShortenCaptions };

struct RowCase {
    int32_t lStyle;
    Change change;
};

const int kButtonsEdge = 49;  // the row ends this far left of the window's right edge

// Style 2 draws its active tab two pixels wider on each side than laid out.
int ActiveWidening(int32_t lStyle) { return lStyle == 2 ? 2 : 0; }

}  // namespace

class RowInViewTest : public RenderTest, public ::testing::WithParamInterface<RowCase> {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        CreateFrame(420, 220);
        LoadControl(GetParam().lStyle);
        for (int i = 1; i <= 30; ++i) {
            wchar_t s[16];
            wsprintfW(s, L"Page %02d", i);
            m_hPages.push_back(NewChild(s));
        }
        Activate(m_hPages.back());
        Draw();
        ASSERT_GT(Scroll(), 0);
        ASSERT_EQ(Tab(TabCount()).right - Scroll(), W() - kButtonsEdge + Widening());
    }

    int Scroll() { return Access::Scroll(*m_tabs.Get()); }
    int Widening() { return ActiveWidening(GetParam().lStyle); }

    void ApplyChange() {
        switch (GetParam().change) {
        case Change::WidenFrame:
            // Wider than the whole row: every tab fits.
            MoveWindow(m_hFrame, 0, 0, Tab(TabCount()).right + 200, 220, TRUE);
            break;
        case Change::NarrowFrame:
            // The active tab, shown at the buttons' edge, would be under them.
            MoveWindow(m_hFrame, 0, 0, 300, 220, TRUE);
            break;
        case Change::DestroyBackgroundPages:
            // 25 of the pages behind the active one go, as another program
            // could close them; the active page stays.
            for (size_t i = 0; i < 25; ++i) DestroyWindow(m_hPages[i]);
            break;
        case Change::ShortenCaptions:
            for (size_t i = 0; i + 1 < m_hPages.size(); ++i) SetWindowTextW(m_hPages[i], L"p");
            break;
        }
        PumpMessages();
        Draw();
    }

    std::vector<HWND> m_hPages;
};

TEST_P(RowInViewTest, PassKeepsTheOffsetWithinTheRowAndTheActiveTabInView) {
    ApplyChange();
    const long n = TabCount();
    ASSERT_GT(n, 0);
    const int v = W() - kButtonsEdge;
    const int r = Tab(n).right - Widening();
    // The last tab was shown at the buttons' edge and is the active one, so
    // the rule puts it there again unless the whole row fits.
    if (r < v) {
        EXPECT_EQ(Scroll(), 0);
    } else {
        EXPECT_EQ(r - Scroll(), v);
    }
    const long lActive = TabIndex(m_hPages.back());
    ASSERT_GT(lActive, 0);
    EXPECT_GE(Tab(lActive).left + Widening() - Scroll(), 0);
    EXPECT_LE(Tab(lActive).right - Widening() - Scroll(), v);
    // A second pass leaves the offset as the first one put it.
    const int lScroll = Scroll();
    Draw();
    EXPECT_EQ(Scroll(), lScroll);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RowInViewTest,
    ::testing::Values(RowCase{4, Change::WidenFrame}, RowCase{0, Change::WidenFrame},
                      RowCase{2, Change::WidenFrame}, RowCase{4, Change::NarrowFrame},
                      RowCase{2, Change::NarrowFrame}, RowCase{4, Change::DestroyBackgroundPages},
                      RowCase{3, Change::DestroyBackgroundPages},
                      RowCase{1, Change::DestroyBackgroundPages},
                      RowCase{4, Change::ShortenCaptions}, RowCase{2, Change::ShortenCaptions}));
