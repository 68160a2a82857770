// The real browser control in its container: made and in place, its
// requests on the wire, and its events reaching the page window.
#include "LocalHttpServer.h"  // winsock2.h before windows.h

#include <windows.h>
#include <exdispid.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CWebBrowserHost.h"
#include "ErrorReport.h"
#include "ShellTest.h"
#include "frmWebBrowser.h"

using Microsoft::WRL::ComPtr;

namespace {

std::vector<AppError> g_uReports;
void RecordReport(const AppError& e) { g_uReports.push_back(e); }

// Shell tests whose pages really navigate, watching the report path.
class BrowserControlTest : public ShellTest {
protected:
    BrowserControlTest() : ShellTest(true) {}
    void SetUp() override {
        g_uReports.clear();
        ResetErrorReportForTesting();
        m_pOld = SetErrorReporter(RecordReport);
        ShellTest::SetUp();
    }
    void TearDown() override {
        ShellTest::TearDown();
        SetErrorReporter(m_pOld);
        ResetErrorReportForTesting();
    }
    ErrorReporter m_pOld = nullptr;
};

std::string Narrow(const std::wstring& s) { return std::string(s.begin(), s.end()); }

// The start page's request goes out with SID and SNumber exactly as given,
// and BeforeNavigate2 hands that address to the page and the address box.
TEST_F(BrowserControlTest, NavigateSendsTheRequestAndReportsTheAddress) {
    LocalHttpServer oServer;
    ASSERT_TRUE(oServer.Start());
    std::wstring sUrl = L"http://127.0.0.1:" + std::to_wstring(oServer.Port()) +
                        L"/?SID=7A3F09C2E41B5D86&SNumber=5D8E21B07FA4C3E9";
    TestFrame& f = Frame();
    frmWebBrowser* pPage = f.NewPage(sUrl);
    ASSERT_TRUE(pPage);
    HWND hPage = pPage->hWnd();

    // The control is in place: its window is a visible child of the page.
    HWND hBrowser = GetWindow(hPage, GW_CHILD);
    ASSERT_TRUE(hBrowser);
    EXPECT_TRUE(IsWindowVisible(hBrowser));
    ComPtr<IOleInPlaceObject> oInPlace;
    ASSERT_TRUE(SUCCEEDED(pPage->WebBrowser1()->QueryInterface(
        IID_IOleInPlaceObject, reinterpret_cast<void**>(oInPlace.ReleaseAndGetAddressOf()))));
    HWND hInPlace = nullptr;
    EXPECT_TRUE(SUCCEEDED(oInPlace->GetWindow(&hInPlace)));
    EXPECT_EQ(hBrowser, hInPlace);

    // BeforeNavigate2 came while Navigate ran or soon after.
    DWORD start = GetTickCount();
    while (pPage->URL().empty() && GetTickCount() - start < 5000) PumpMessages(20);
    EXPECT_EQ(sUrl, pPage->URL());
    EXPECT_EQ(sUrl, TextOf(f.Text1));

    start = GetTickCount();
    while (oServer.RequestLine().empty() && GetTickCount() - start < 15000) PumpMessages(20);
    EXPECT_EQ("GET /?SID=7A3F09C2E41B5D86&SNumber=5D8E21B07FA4C3E9 HTTP/1.1", oServer.RequestLine());
    PumpMessages(200);
    ASSERT_TRUE(IsWindow(hPage));
    EXPECT_TRUE(g_uReports.empty());
}

// Addresses a user may type: none of them upsets the control or the shell.
TEST_F(BrowserControlTest, OddAddressesReachTheControlWithoutHarm) {
    const std::wstring addresses[] = {
        L"http://\x4F8B\x5B50.\x6D4B\x8BD5/\x8DEF\x5F84",
        L"http://127.0.0.1:1/\x01\x1f\x7f",
        L"ftp://127.0.0.1:1/file.txt",
        L"crm",
        L"about:blank",
        L"http://127.0.0.1:1/" + std::wstring(100000 - 19, L'a'),
    };
    TestFrame& f = Frame();
    for (const std::wstring& s : addresses) {
        SCOPED_TRACE(Narrow(s.substr(0, 40)));
        SetWindowTextW(f.Text1, s.c_str());
        SendMessageW(f.Command1, BM_CLICK, 0, 0);
        PumpMessages(100);
        ASSERT_FALSE(f.m_uNavigations.empty());
        EXPECT_EQ(s, f.m_uNavigations.back().sUrl);
        EXPECT_TRUE(IsWindow(f.m_uNavigations.back().hPage));
        EXPECT_EQ(s.size(), static_cast<size_t>(GetWindowTextLengthW(f.Text1)));
    }
    EXPECT_EQ(6u, PageWindows(f).size());
    EXPECT_TRUE(g_uReports.empty());
}

// What the control hands over, decoded: arguments come in reverse order,
// strings by value or by reference, Cancel by reference and left alone.
class RecordingEvents : public IWebBrowserEvents {
public:
    std::vector<std::wstring> m_uLog;
    void WebBrowser1_StatusTextChange(const std::wstring& s) override { m_uLog.push_back(L"status " + s); }
    void WebBrowser1_TitleChange(const std::wstring& s) override { m_uLog.push_back(L"title " + s); }
    void WebBrowser1_BeforeNavigate2(IDispatch*, const std::wstring& s, VARIANT_BOOL& b) override {
        m_uLog.push_back(L"before " + s + (b ? L" cancel" : L""));
    }
    void WebBrowser1_NewWindow2(IDispatch** pp, VARIANT_BOOL& b) override {
        m_uLog.push_back(std::wstring(L"newwindow") + (pp ? L" ppdisp" : L"") + (b ? L" cancel" : L""));
    }
    void WebBrowser1_DocumentComplete(IDispatch*, const std::wstring& s) override {
        m_uLog.push_back(L"complete " + s);
    }
};

TEST(BrowserEvents, ArgumentsAreDecoded) {
    RecordingEvents oEvents;
    ComPtr<CWebBrowserHost> oHost;
    oHost = AdoptNew(new CWebBrowserHost(nullptr, &oEvents));

    BSTR bsUrl = SysAllocString(L"http://127.0.0.1:1/?SID=1&SNumber=2");
    VARIANT vUrl;
    V_VT(&vUrl) = VT_BSTR;
    V_BSTR(&vUrl) = bsUrl;
    VARIANT_BOOL bCancel = VARIANT_TRUE;
    VARIANT args[7];
    for (auto& v : args) VariantInit(&v);
    V_VT(&args[0]) = VT_BYREF | VT_BOOL;  // Cancel
    V_BOOLREF(&args[0]) = &bCancel;
    V_VT(&args[5]) = VT_BYREF | VT_VARIANT;  // URL
    V_VARIANTREF(&args[5]) = &vUrl;
    DISPPARAMS params = {args, nullptr, 7, 0};
    EXPECT_EQ(S_OK, oHost->DispatchEvent(DISPID_BEFORENAVIGATE2, &params));
    EXPECT_EQ(VARIANT_TRUE, bCancel);

    VARIANT title;
    V_VT(&title) = VT_BSTR;
    V_BSTR(&title) = SysAllocString(L"The title");
    DISPPARAMS one = {&title, nullptr, 1, 0};
    EXPECT_EQ(S_OK, oHost->DispatchEvent(DISPID_TITLECHANGE, &one));

    VARIANT complete[2];
    VariantInit(&complete[1]);
    V_VT(&complete[0]) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&complete[0]) = &vUrl;
    DISPPARAMS two = {complete, nullptr, 2, 0};
    EXPECT_EQ(S_OK, oHost->DispatchEvent(DISPID_DOCUMENTCOMPLETE, &two));

    IDispatch* pNew = nullptr;
    VARIANT_BOOL bCancelNew = VARIANT_FALSE;
    VARIANT nw[2];
    V_VT(&nw[0]) = VT_BYREF | VT_BOOL;
    V_BOOLREF(&nw[0]) = &bCancelNew;
    V_VT(&nw[1]) = VT_BYREF | VT_DISPATCH;
    V_DISPATCHREF(&nw[1]) = &pNew;
    DISPPARAMS two2 = {nw, nullptr, 2, 0};
    EXPECT_EQ(S_OK, oHost->DispatchEvent(DISPID_NEWWINDOW2, &two2));
    EXPECT_EQ(nullptr, pNew);
    EXPECT_EQ(VARIANT_FALSE, bCancelNew);

    EXPECT_EQ(DISP_E_MEMBERNOTFOUND, oHost->DispatchEvent(DISPID_NAVIGATECOMPLETE2, &two));

    EXPECT_EQ((std::vector<std::wstring>{
                  L"before http://127.0.0.1:1/?SID=1&SNumber=2 cancel", L"title The title",
                  L"complete http://127.0.0.1:1/?SID=1&SNumber=2", L"newwindow ppdisp"}),
              oEvents.m_uLog);

    // Closed, the host hands nothing on.
    oHost->Close();
    EXPECT_EQ(S_OK, oHost->DispatchEvent(DISPID_TITLECHANGE, &one));
    EXPECT_EQ(4u, oEvents.m_uLog.size());
    VariantClear(&title);
    SysFreeString(bsUrl);
}

// The address of BeforeNavigate2 in each form a control may pass it: Wine
// sends a VARIANT by reference holding the string, Windows may send the
// string by reference itself.
TEST(BrowserEvents, BeforeNavigate2AddressInEveryForm) {
    const std::wstring sUrl = L"http://127.0.0.1:1/?SID=5&SNumber=6";
    BSTR bsUrl = SysAllocString(sUrl.c_str());
    VARIANT vByValue;
    V_VT(&vByValue) = VT_BSTR;
    V_BSTR(&vByValue) = bsUrl;
    VARIANT vStringRef;
    V_VT(&vStringRef) = VT_BYREF | VT_BSTR;
    V_BSTRREF(&vStringRef) = &bsUrl;
    struct Row {
        const char* sName;
        VARTYPE vt;
        const VARIANT* pInner;  // for VT_BYREF | VT_VARIANT
    } rows[] = {
        {"VT_BSTR", VT_BSTR, nullptr},
        {"VT_BYREF | VT_BSTR", VT_BYREF | VT_BSTR, nullptr},
        {"VT_BYREF | VT_VARIANT holding VT_BSTR", VT_BYREF | VT_VARIANT, &vByValue},
        {"VT_BYREF | VT_VARIANT holding VT_BYREF | VT_BSTR", VT_BYREF | VT_VARIANT, &vStringRef},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sName);
        RecordingEvents oEvents;
        ComPtr<CWebBrowserHost> oHost = AdoptNew(new CWebBrowserHost(nullptr, &oEvents));
        VARIANT_BOOL bCancel = VARIANT_FALSE;
        VARIANT args[7];
        for (auto& v : args) VariantInit(&v);
        V_VT(&args[0]) = VT_BYREF | VT_BOOL;  // Cancel
        V_BOOLREF(&args[0]) = &bCancel;
        VARIANT& vUrl = args[5];  // URL, the second argument
        V_VT(&vUrl) = row.vt;
        if (row.vt == VT_BSTR) V_BSTR(&vUrl) = bsUrl;
        else if (row.vt == (VT_BYREF | VT_BSTR)) V_BSTRREF(&vUrl) = &bsUrl;
        else V_VARIANTREF(&vUrl) = const_cast<VARIANT*>(row.pInner);
        DISPPARAMS params = {args, nullptr, 7, 0};
        EXPECT_EQ(S_OK, oHost->DispatchEvent(DISPID_BEFORENAVIGATE2, &params));
        EXPECT_EQ((std::vector<std::wstring>{L"before " + sUrl}), oEvents.m_uLog);
        EXPECT_EQ(VARIANT_FALSE, bCancel);
        oHost->Close();
    }
    SysFreeString(bsUrl);
}

}  // namespace
