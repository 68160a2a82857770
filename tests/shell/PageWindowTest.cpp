// The page window: creation, icon, layout of its browser control, the
// address-box rule, document completion and closing.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppError.h"
#include "FakeObjects.h"
#include "ShellTest.h"
#include "frmWebBrowser.h"

namespace {

const wchar_t kTyped[] = L"typed by the user";

BOOL CALLBACK CollectClassNames(HWND hWnd, LPARAM lParam) {
    reinterpret_cast<std::vector<std::wstring>*>(lParam)->push_back(ClassNameOf(hWnd));
    return TRUE;
}

HWND ActiveChild(const frmMain& f) {
    return reinterpret_cast<HWND>(SendMessageW(f.hMDIClient(), WM_MDIGETACTIVE, 0, 0));
}

// Makes pPage the active MDI child through the MDI client, so that its
// Activation runs (going through pOther first when pPage is active already).
void Activate(const frmMain& f, frmWebBrowser* pPage, frmWebBrowser* pOther = nullptr) {
    if (pOther && ActiveChild(f) == pPage->hWnd()) {
        SendMessageW(f.hMDIClient(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pOther->hWnd()), 0);
    }
    SendMessageW(f.hMDIClient(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pPage->hWnd()), 0);
    PumpMessages();
}

using PageWindowTest = ShellTest;

TEST_F(PageWindowTest, NewPageIsAMaximisedActivePageWithItsIconAndCaption) {
    TestFrame& f = Frame();
    frmWebBrowser* pPage = f.NewPage(L"http://127.0.0.1:1/first");
    ASSERT_TRUE(pPage);
    PumpMessages();
    HWND hPage = pPage->hWnd();
    EXPECT_EQ((std::vector<HWND>{hPage}), PageWindows(f));
    EXPECT_EQ(L"KivoPageForm", ClassNameOf(hPage));
    EXPECT_NE(std::wstring::npos, ClassNameOf(hPage).find(L"Form"));
    EXPECT_EQ(L"Loading...", TextOf(hPage));
    EXPECT_TRUE(IsZoomed(hPage));
    EXPECT_EQ(hPage, ActiveChild(f));
    EXPECT_EQ(hPage, f.ActiveHwnd);
    ASSERT_TRUE(pPage->WebBrowser1());
    EXPECT_EQ(pPage->WebBrowser1(), f.ActiveWeb.Get());
    ASSERT_EQ(1u, f.m_uNavigations.size());
    EXPECT_EQ(hPage, f.m_uNavigations[0].hPage);
    EXPECT_EQ(L"http://127.0.0.1:1/first", f.m_uNavigations[0].sUrl);
    // The frame keeps its caption; standard MDI adds the maximised page's.
    EXPECT_EQ(0u, TextOf(f.hWnd()).find(L"KIVOCRM\x7CFB\x7EDF(MainFrame)"));

    // WM_GETICON answers the 48 x 48 icon, for every kind asked.
    for (WPARAM kind : {ICON_BIG, ICON_SMALL, ICON_SMALL2}) {
        HICON hIcon = reinterpret_cast<HICON>(SendMessageW(hPage, WM_GETICON, kind, 0));
        ASSERT_TRUE(hIcon);
        ICONINFO ii = {};
        ASSERT_TRUE(GetIconInfo(hIcon, &ii));
        BITMAP bm = {};
        GetObjectW(ii.hbmMask, sizeof(bm), &bm);
        EXPECT_EQ(48, bm.bmWidth);
        if (ii.hbmColor) DeleteObject(ii.hbmColor);
        DeleteObject(ii.hbmMask);
    }

    // Nothing inside the page window, the browser's own windows included,
    // has "Form" in its class name.
    std::vector<std::wstring> names;
    EnumChildWindows(hPage, CollectClassNames, reinterpret_cast<LPARAM>(&names));
    EXPECT_FALSE(names.empty());
    for (const auto& n : names) EXPECT_EQ(std::wstring::npos, n.find(L"Form")) << ToUtf8(n);
}

// A page window asked for through the MDI client without the page object
// that the program makes for it (as another process can ask: a null or any
// other creation parameter) is refused, and the page that is there stays.
TEST_F(PageWindowTest, PageWindowWithoutItsPageIsRefused) {
    TestFrame& f = Frame();
    frmWebBrowser* pPage = f.NewPage(L"http://127.0.0.1:1/first");
    ASSERT_TRUE(pPage);
    PumpMessages();
    int iSomething = 0;
    for (LPARAM lParam : {LPARAM(0), reinterpret_cast<LPARAM>(&iSomething)}) {
        SCOPED_TRACE(lParam ? "another object" : "no object");
        MDICREATESTRUCTW mcs = {};
        mcs.szClass = frmWebBrowser::kClassName;
        mcs.szTitle = L"from outside";
        mcs.x = mcs.y = mcs.cx = mcs.cy = CW_USEDEFAULT;
        mcs.lParam = lParam;
        const LRESULT lWindow =
            SendMessageW(f.hMDIClient(), WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs));
        PumpMessages();
        EXPECT_EQ(lWindow, 0);
        EXPECT_EQ(iSomething, 0);
        EXPECT_EQ((std::vector<HWND>{pPage->hWnd()}), PageWindows(f));
    }
}

TEST_F(PageWindowTest, PageIconIs256Colours) {
    HMODULE hModule = GetModuleHandleW(nullptr);
    HRSRC hRes = FindResourceW(hModule, MAKEINTRESOURCEW(2), RT_GROUP_ICON);
    ASSERT_TRUE(hRes);
    const BYTE* p = static_cast<const BYTE*>(LockResource(LoadResource(hModule, hRes)));
    ASSERT_EQ(1, *reinterpret_cast<const WORD*>(p + 4));  // one image
    EXPECT_EQ(48, p[6]);                                   // width
    EXPECT_EQ(48, p[7]);                                   // height
    EXPECT_EQ(8, *reinterpret_cast<const WORD*>(p + 6 + 6));  // bits per pixel
}

// The browser fills the client area, moved 60 twips up: its top is hidden
// and a strip stays uncovered at the bottom. The same after every resize.
TEST_F(PageWindowTest, BrowserSitsSixtyTwipsAboveTheClientArea) {
    TestFrame& f = Frame();
    frmWebBrowser* pPage = f.NewPage(L"http://127.0.0.1:1/");
    PumpMessages();
    HWND hPage = pPage->hWnd();
    HWND hBrowser = GetWindow(hPage, GW_CHILD);
    ASSERT_TRUE(hBrowser);

    auto check = [&](const char* sWhen) {
        SCOPED_TRACE(sWhen);
        RECT rcClient;
        GetClientRect(hPage, &rcClient);
        RECT rc = RectInParent(hBrowser);
        EXPECT_EQ(0, rc.left);
        EXPECT_EQ(-Px(60), rc.top);
        EXPECT_EQ(rcClient.right, rc.right);
        EXPECT_EQ(rcClient.bottom, rc.bottom - rc.top);
    };
    check("maximised");

    SendMessageW(f.hMDIClient(), WM_MDIRESTORE, reinterpret_cast<WPARAM>(hPage), 0);
    PumpMessages();
    ASSERT_FALSE(IsZoomed(hPage));
    RECT rcClient;
    GetClientRect(hPage, &rcClient);
    EXPECT_EQ(Px(8865), rcClient.right);
    EXPECT_EQ(Px(6735), rcClient.bottom);
    check("restored");

    SetWindowPos(hPage, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpMessages();
    check("smaller");
}

enum class Event { Activation, TitleChange, BeforeNavigate2 };

struct RuleRow {
    Event event;
    bool bActive;    // the page is the active one before the event
    bool bEditing;   // the user is editing the address box
    bool bWritten;   // the address box shows the page's address afterwards
};

// The address-box rule: only the active page writes the box, and never
// while the user edits it. Activation makes the page the active one first.
TEST_F(PageWindowTest, AddressBoxRuleTable) {
    const RuleRow rows[] = {
        {Event::Activation, true, false, true},       {Event::Activation, true, true, false},
        {Event::Activation, false, false, true},      {Event::Activation, false, true, false},
        {Event::TitleChange, true, false, true},      {Event::TitleChange, true, true, false},
        {Event::TitleChange, false, false, false},    {Event::TitleChange, false, true, false},
        {Event::BeforeNavigate2, true, false, true},  {Event::BeforeNavigate2, true, true, false},
        {Event::BeforeNavigate2, false, false, false}, {Event::BeforeNavigate2, false, true, false},
    };
    TestFrame& f = Frame();
    frmWebBrowser* pA = f.NewPage(L"http://127.0.0.1:1/a");
    frmWebBrowser* pB = f.NewPage(L"http://127.0.0.1:1/b");
    VARIANT_BOOL bCancel = VARIANT_FALSE;
    pA->WebBrowser1_BeforeNavigate2(nullptr, L"http://127.0.0.1:1/a", bCancel);
    pB->WebBrowser1_BeforeNavigate2(nullptr, L"http://127.0.0.1:1/b", bCancel);

    int n = 0;
    for (const RuleRow& row : rows) {
        SCOPED_TRACE(n++);
        Activate(f, row.bActive ? pA : pB, row.bActive ? pB : pA);
        ASSERT_EQ(row.bActive ? pA->hWnd() : pB->hWnd(), f.ActiveHwnd);
        f.isEditUrl = row.bEditing;
        SetWindowTextW(f.Text1, kTyped);

        switch (row.event) {
        case Event::Activation:
            pA->Form_Activate();
            EXPECT_EQ(pA->hWnd(), f.ActiveHwnd);
            EXPECT_EQ(pA->WebBrowser1(), f.ActiveWeb.Get());
            break;
        case Event::TitleChange:
            pA->WebBrowser1_TitleChange(L"Title of A");
            EXPECT_EQ(L"Title of A", TextOf(pA->hWnd()));
            break;
        case Event::BeforeNavigate2: {
            VARIANT_BOOL bCancelIn = VARIANT_FALSE;
            pA->WebBrowser1_BeforeNavigate2(nullptr, L"http://127.0.0.1:1/a/next", bCancelIn);
            EXPECT_EQ(L"http://127.0.0.1:1/a/next", pA->URL());
            EXPECT_EQ(VARIANT_FALSE, bCancelIn);
            break;
        }
        }
        EXPECT_EQ(row.bWritten ? pA->URL() : std::wstring(kTyped), TextOf(f.Text1));
        f.isEditUrl = false;
    }
}

// Title change reads the address back from the browser control.
TEST_F(PageWindowTest, TitleChangeTakesTheControlsAddress) {
    TestFrame& f = Frame();
    frmWebBrowser* pPage = f.NewPage(L"http://127.0.0.1:1/");
    VARIANT_BOOL bCancel = VARIANT_FALSE;
    pPage->WebBrowser1_BeforeNavigate2(nullptr, L"http://127.0.0.1:1/frame.html", bCancel);
    EXPECT_EQ(L"http://127.0.0.1:1/frame.html", TextOf(f.Text1));

    BSTR bs = nullptr;
    ASSERT_TRUE(SUCCEEDED(pPage->WebBrowser1()->get_LocationURL(&bs)));
    std::wstring sLocation(bs ? bs : L"", SysStringLen(bs));
    SysFreeString(bs);
    pPage->WebBrowser1_TitleChange(L"The page");
    EXPECT_EQ(sLocation, pPage->URL());
    EXPECT_EQ(sLocation, TextOf(f.Text1));
    EXPECT_EQ(L"The page", TextOf(pPage->hWnd()));
}

// Navigation is never cancelled: Cancel stays as it came.
TEST_F(PageWindowTest, BeforeNavigate2LeavesCancelAlone) {
    frmWebBrowser* pPage = Frame().NewPage(L"http://127.0.0.1:1/");
    for (VARIANT_BOOL b : {VARIANT_FALSE, VARIANT_TRUE}) {
        VARIANT_BOOL bCancel = b;
        pPage->WebBrowser1_BeforeNavigate2(nullptr, L"http://127.0.0.1:1/x", bCancel);
        EXPECT_EQ(b, bCancel);
    }
}

// A request for a new window is left to the browser control: neither the
// new window's object nor Cancel is touched.
TEST_F(PageWindowTest, NewWindow2LeavesBothArgumentsAlone) {
    frmWebBrowser* pPage = Frame().NewPage(L"http://127.0.0.1:1/");
    IDispatch* pSome = pPage->WebBrowser1();
    ASSERT_TRUE(pSome);
    for (VARIANT_BOOL b : {VARIANT_FALSE, VARIANT_TRUE}) {
        for (IDispatch* pDisp : {static_cast<IDispatch*>(nullptr), pSome}) {
            VARIANT_BOOL bCancel = b;
            IDispatch* pNew = pDisp;
            pPage->WebBrowser1_NewWindow2(&pNew, bCancel);
            EXPECT_EQ(b, bCancel);
            EXPECT_EQ(pDisp, pNew);
        }
    }
    EXPECT_EQ(1u, PageWindows(Frame()).size());
}

// A page that is not the active one keeps its own address and caption;
// activating it later shows its address.
TEST_F(PageWindowTest, InactivePageShowsItsAddressWhenActivated) {
    TestFrame& f = Frame();
    frmWebBrowser* pA = f.NewPage(L"http://127.0.0.1:1/a");
    frmWebBrowser* pB = f.NewPage(L"http://127.0.0.1:1/b");
    VARIANT_BOOL bCancel = VARIANT_FALSE;
    pB->WebBrowser1_BeforeNavigate2(nullptr, L"http://127.0.0.1:1/b", bCancel);
    ASSERT_EQ(pB->hWnd(), f.ActiveHwnd);
    ASSERT_EQ(L"http://127.0.0.1:1/b", TextOf(f.Text1));

    pA->WebBrowser1_BeforeNavigate2(nullptr, L"http://127.0.0.1:1/a/2", bCancel);
    pA->WebBrowser1_TitleChange(L"Page A");
    EXPECT_EQ(L"Page A", TextOf(pA->hWnd()));
    EXPECT_EQ(L"http://127.0.0.1:1/b", TextOf(f.Text1));

    pA->WebBrowser1_BeforeNavigate2(nullptr, L"http://127.0.0.1:1/a/3", bCancel);
    Activate(f, pA);
    EXPECT_EQ(pA->hWnd(), f.ActiveHwnd);
    EXPECT_EQ(pA->WebBrowser1(), f.ActiveWeb.Get());
    EXPECT_EQ(L"http://127.0.0.1:1/a/3", TextOf(f.Text1));
}

// While the box has the focus, navigation does not overwrite what is typed;
// after it loses the focus the text stays until the next page event.
TEST_F(PageWindowTest, FocusInTheAddressBoxProtectsTheTypedText) {
    TestFrame& f = Frame();
    frmWebBrowser* pPage = f.NewPage(L"http://127.0.0.1:1/");
    SetForegroundWindow(f.hWnd());
    SetFocus(f.Text1);
    PumpMessages();
    ASSERT_EQ(f.Text1, GetFocus());
    EXPECT_TRUE(f.isEditUrl);
    SetWindowTextW(f.Text1, kTyped);

    VARIANT_BOOL bCancel = VARIANT_FALSE;
    pPage->WebBrowser1_BeforeNavigate2(nullptr, L"http://127.0.0.1:1/1", bCancel);
    EXPECT_EQ(kTyped, TextOf(f.Text1));

    SetFocus(f.Command1);
    PumpMessages();
    EXPECT_FALSE(f.isEditUrl);
    EXPECT_EQ(kTyped, TextOf(f.Text1));

    pPage->WebBrowser1_BeforeNavigate2(nullptr, L"http://127.0.0.1:1/2", bCancel);
    EXPECT_EQ(L"http://127.0.0.1:1/2", TextOf(f.Text1));
}

struct DocumentRow {
    const char* sName;
    int nShape;    // what the document is made of, see MakeDocument
    bool bPut;     // the border is set to "none"
};

// 0: no document; 1: no body member; 2: an empty body; 3: a body without a
// style member; 4: an empty style; 5: document, body and style.
FakeObject* MakeDocument(int nShape, FakeObject** ppStyle) {
    *ppStyle = nullptr;
    if (nShape == 0) return nullptr;
    auto* pDoc = new FakeObject;
    pDoc->SetText(L"title", L"t");
    if (nShape == 1) return pDoc;
    if (nShape == 2) {
        pDoc->SetObject(L"body", nullptr);
        return pDoc;
    }
    auto* pBody = new FakeObject;
    pDoc->SetObject(L"body", pBody);
    pBody->Release();
    if (nShape == 3) return pDoc;
    if (nShape == 4) {
        pBody->SetObject(L"style", nullptr);
        return pDoc;
    }
    auto* pStyle = new FakeObject;
    pStyle->SetText(L"border", L"1px solid");
    pBody->SetObject(L"style", pStyle);
    pStyle->Release();
    *ppStyle = pStyle;
    return pDoc;
}

TEST(DocumentComplete, BodyBorderSetToNoneOrSkippedSilently) {
    const DocumentRow rows[] = {
        {"no document", 0, false}, {"no body member", 1, false}, {"empty body", 2, false},
        {"no style member", 3, false}, {"empty style", 4, false}, {"html", 5, true},
    };
    for (const DocumentRow& row : rows) {
        SCOPED_TRACE(row.sName);
        FakeObject* pStyle = nullptr;
        FakeObject* pDoc = MakeDocument(row.nShape, &pStyle);
        EXPECT_NO_THROW(SetBodyBorderNone(pDoc));
        if (row.bPut) {
            ASSERT_TRUE(pStyle);
            ASSERT_EQ(1u, pStyle->m_uPuts.size());
            EXPECT_EQ(L"border", pStyle->m_uPuts[0].first);
            EXPECT_EQ(L"none", pStyle->m_uPuts[0].second);
        }
        if (pDoc) {
            EXPECT_EQ(1, pDoc->RefCount());  // no reference is kept
            pDoc->Release();
        }
    }
}

TEST(DocumentComplete, AStyleThatRefusesTheBorderRaisesAnError) {
    FakeObject* pStyle = nullptr;
    FakeObject* pDoc = MakeDocument(5, &pStyle);
    pStyle->FailPuts(E_ACCESSDENIED);
    try {
        SetBodyBorderNone(pDoc);
        ADD_FAILURE() << "no error raised";
    } catch (const AppError& e) {
        EXPECT_EQ(static_cast<int32_t>(E_ACCESSDENIED), e.Number());
    }
    pDoc->Release();
}

// The real control under this system has no document: nothing is done.
TEST_F(PageWindowTest, DocumentCompleteWithoutADocumentDoesNothing) {
    frmWebBrowser* pPage = Frame().NewPage(L"http://127.0.0.1:1/");
    std::wstring sCaption = TextOf(pPage->hWnd());
    EXPECT_NO_THROW(pPage->WebBrowser1_DocumentComplete(nullptr, L"http://127.0.0.1:1/"));
    EXPECT_EQ(sCaption, TextOf(pPage->hWnd()));
}

// Closing any page window, by any means, closes the frame and every page:
// the program ends (its message loop gets WM_QUIT with exit code 0).
TEST_F(PageWindowTest, ClosingAPageEndsTheProgram) {
    struct Way {
        const char* sName;
        UINT uMsg;
        WPARAM wParam;
    };
    const Way ways[] = {
        {"close box", WM_SYSCOMMAND, SC_CLOSE},
        {"WM_CLOSE", WM_CLOSE, 0},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.sName);
        TearDown();
        SetUp();
        TestFrame& f = Frame();
        HWND hFrame = f.hWnd();
        frmWebBrowser* pFirst = f.NewPage(L"http://127.0.0.1:1/1");
        HWND hFirst = pFirst->hWnd();
        frmWebBrowser* pSecond = f.NewPage(L"http://127.0.0.1:1/2");
        HWND hSecond = pSecond->hWnd();
        PumpMessages();
        TakeQuitMessage();

        SendMessageW(hFirst, way.uMsg, way.wParam, 0);
        int nCode = PumpAndTakeQuit();
        EXPECT_FALSE(IsWindow(hFirst));
        EXPECT_FALSE(IsWindow(hSecond));
        EXPECT_FALSE(IsWindow(hFrame));
        EXPECT_EQ(nullptr, f.hWnd());
        EXPECT_EQ(0, nCode) << "the program's loop gets WM_QUIT with exit code 0";
    }
}

TEST_F(PageWindowTest, ClosingTheFrameClosesEveryPage) {
    TestFrame& f = Frame();
    HWND hFrame = f.hWnd();
    HWND hA = f.NewPage(L"http://127.0.0.1:1/1")->hWnd();
    HWND hB = f.NewPage(L"http://127.0.0.1:1/2")->hWnd();
    SendMessageW(hFrame, WM_CLOSE, 0, 0);
    int nCode = PumpAndTakeQuit();
    EXPECT_FALSE(IsWindow(hA));
    EXPECT_FALSE(IsWindow(hB));
    EXPECT_FALSE(IsWindow(hFrame));
    EXPECT_EQ(0, nCode) << "the program's loop gets WM_QUIT with exit code 0";
}

}  // namespace
