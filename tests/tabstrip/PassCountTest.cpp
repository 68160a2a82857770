// What the held scroll arrows cost in draw passes: the press that takes the
// first step one pass, and every step of the auto-repeat one pass, so that
// at many pages a step still fits its 50 ms.
#include "MdiFrameTest.h"

#include <string>

namespace {

class PassCountTest : public MdiFrameTest {
protected:
    void SetUp() override {
        MdiFrameTest::SetUp();
        CreateFrameAt(40, 40, 700, 400);
        LoadControl(4);
        // Far more tabs than the band shows, the last one active, so that the
        // row is scrolled to its end.
        for (int i = 1; i <= 30; ++i) NewChild(L"A page with a long title " + std::to_wstring(i));
        PumpMessages(60);
        Activate(TabHandles().back());
        PumpMessages(60);
        ASSERT_GT(Access::Scroll(*m_tabs.Get()), 33 * 20);
    }
    long Passes() { return Access::PassCount(*m_tabs.Get()); }
    int32_t Scroll() { return Access::Scroll(*m_tabs.Get()); }
};

TEST_F(PassCountTest, HeldScrollArrowCostsOnePassPerStep) {
    const RECT b = Access::ScrollLeftRect(*m_tabs.Get());
    CursorToStrip((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    BandMessage(WM_MOUSEMOVE);
    ASSERT_EQ(1, Access::HotButton(*m_tabs.Get()));

    const int32_t lBefore = Scroll();
    long lPasses = Passes();
    ClientMessage(WM_LBUTTONDOWN);
    EXPECT_EQ(lBefore - 33, Scroll());
    EXPECT_EQ(1, Passes() - lPasses) << "draw passes for the press that takes the first step";

    const int32_t lPressed = Scroll();
    lPasses = Passes();
    PumpMessages(400);
    const int32_t lSteps = (lPressed - Scroll()) / 33;
    const long lHeld = Passes() - lPasses;
    ClientMessage(WM_LBUTTONUP);
    ASSERT_GE(lSteps, 3) << "the arrow did not repeat";
    EXPECT_EQ(lSteps, lHeld) << "draw passes for " << lSteps << " steps of the repeat";
}

}  // namespace
