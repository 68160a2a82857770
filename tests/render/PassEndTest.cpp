// Tests of a pass whose ColorChanged handler ends the control: the handler
// terminates the control, or destroys the frame as a host that terminates
// the control on its way down does; the pass stops without touching the
// surfaces that termination let go of, and draws nothing after the event.
#include "RenderExpect.h"

namespace {

enum class Ending { Terminate, TerminateAndDestroyFrame, DestroyFrameThenTerminate };

struct EndingCase {
    Ending ending;
    int32_t lStyle;
};

const COLORREF kMarker = RGB(255, 0, 255);

}  // namespace

class PassEndTest : public RenderTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(PassEndTest, PassStopsAfterAHandlerThatEndsTheControl) {
    CreateFrame();
    LoadControl(GetParam().lStyle);
    HWND a = NewChild(L"Alpha");
    HWND b = NewChild(L"Beta");
    Activate(b);
    Draw();
    const HWND hFrame = m_hFrame;
    const HWND hClient = m_hClient;
    bool bRan = false;
    m_events.m_onColorChanged = [&] {
        if (bRan) return;
        bRan = true;
        FillBand(kMarker);
        const Ending e = GetParam().ending;
        if (e == Ending::DestroyFrameThenTerminate) DestroyWindow(hFrame);
        m_tabs->UserControl_Terminate();
        if (e == Ending::TerminateAndDestroyFrame) DestroyWindow(hFrame);
    };
    // The pass that the activation runs sees another active window and
    // raises the event.
    m_events.m_items.clear();
    Activate(a);
    m_events.m_onColorChanged = nullptr;
    ASSERT_TRUE(bRan);
    // A frame destroyed before termination runs passes of its own on the way.
    if (GetParam().ending == Ending::DestroyFrameThenTerminate)
        EXPECT_GE(m_events.Colors().size(), 1u);
    else
        EXPECT_EQ(m_events.Colors().size(), 1u);
    EXPECT_FALSE(Access::HasSurfaces(*m_tabs.Get()));
    if (GetParam().ending == Ending::Terminate) {
        // Nothing was drawn after the event: the band keeps what the
        // handler painted.
        for (int x : {1, 20, W() / 2, W() - 10}) EXPECT_PX(WinPx(x, 10), kMarker);
        // The client got its edge back and a pass after termination draws nothing.
        EXPECT_NE(GetWindowLongW(hClient, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
        EXPECT_NO_THROW(Draw());
        for (int x : {1, 20, W() / 2, W() - 10}) EXPECT_PX(WinPx(x, 10), kMarker);
    } else {
        EXPECT_FALSE(IsWindow(hFrame));
        EXPECT_FALSE(IsWindow(hClient));
        m_hFrame = m_hClient = nullptr;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Endings, PassEndTest,
    ::testing::Values(EndingCase{Ending::Terminate, 4}, EndingCase{Ending::Terminate, 2},
                      EndingCase{Ending::Terminate, 0},
                      EndingCase{Ending::TerminateAndDestroyFrame, 4},
                      EndingCase{Ending::TerminateAndDestroyFrame, 3},
                      EndingCase{Ending::DestroyFrameThenTerminate, 4},
                      EndingCase{Ending::DestroyFrameThenTerminate, 1}));
