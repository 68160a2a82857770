// Errors raised inside the control's message handling (an event handler of
// the host, a drawing surface operation) reach the program's error report
// with their number, source and description.
#include "RenderExpect.h"

#include "ErrorReport.h"
#include "Platform.h"
#include "FakeFont.h"

#include <olectl.h>

#include <vector>

namespace {

std::vector<AppError> g_reports;
void Record(const AppError& error) { g_reports.push_back(error); }

class HandlerErrorTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        g_reports.clear();
        ResetErrorReportForTesting();
        m_oldReporter = SetErrorReporter(Record);
    }
    void TearDown() override {
        RenderTest::TearDown();
        SetErrorReporter(m_oldReporter);
        ResetErrorReportForTesting();
    }
    ErrorReporter m_oldReporter = nullptr;
};

}  // namespace

TEST_F(HandlerErrorTest, AnErrorFromTheHostsHandlerInADrawIsReported) {
    CreateFrame();
    LoadControl(4);
    HWND a = NewChild(L"Alpha");
    HWND b = NewChild(L"Beta");
    Activate(b);
    Draw();
    ASSERT_TRUE(g_reports.empty());
    // Activating the other page redraws from the client's handler, which
    // raises ColorChanged for the new active page; the host's handler fails.
    m_events.m_bThrow = true;
    SendMessageW(m_hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(a), 0);
    m_events.m_bThrow = false;
    ASSERT_EQ(1u, g_reports.size());
    EXPECT_EQ(5000, g_reports[0].Number());
    EXPECT_EQ(L"test", g_reports[0].Source());
    EXPECT_EQ(L"raised by the handler", g_reports[0].Description());
}

TEST_F(HandlerErrorTest, ASurfaceFailureInADrawIsReported) {
    CreateFrame();
    LoadControl(4);
    NewChild(L"Alpha");
    Draw();
    // A font whose size cannot be read: giving it to the tab-row surface in
    // the layout fails inside the surface.
    FakeFont oBroken;
    oBroken.SetString(DISPID_FONT_NAME, L"Broken Face");
    oBroken.Fail(DISPID_FONT_SIZE, DISP_E_EXCEPTION, L"no size here");
    EXPECT_THROW(m_tabs->Font(&oBroken), AppError);  // the property write draws at once
    ASSERT_TRUE(g_reports.empty());

    // A size change of the MDI client redraws from its handler.
    RECT rc;
    GetWindowRect(m_hClient, &rc);
    SetWindowPos(m_hClient, nullptr, 0, 0, rc.right - rc.left - 10, rc.bottom - rc.top,
                 SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    ASSERT_EQ(1u, g_reports.size());
    EXPECT_EQ(5000, g_reports[0].Number());
    EXPECT_EQ(ExecutableBaseName() + L".CMemoryDC.Font", g_reports[0].Source());
    EXPECT_EQ(0u, g_reports[0].Description().find(L"CMemoryDC component failure!"));
    EXPECT_NE(std::wstring::npos, g_reports[0].Description().find(L"no size here"));

    // The control lets go of the broken font before it goes away.
    Microsoft::WRL::ComPtr<IFontDisp> oTahoma;
    FONTDESC fd = {sizeof(fd), const_cast<LPOLESTR>(L"Tahoma"), {{82500, 0}}, FW_NORMAL, 0,
                   FALSE, FALSE, FALSE};
    ASSERT_EQ(S_OK, OleCreateFontIndirect(&fd, IID_IFontDisp,
                                          reinterpret_cast<void**>(oTahoma.GetAddressOf())));
    m_tabs->Font(oTahoma.Get());
    EXPECT_EQ(1u, oBroken.m_refs);
}
