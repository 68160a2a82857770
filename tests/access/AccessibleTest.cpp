// The tab strip as a screen reader sees it, in one process: the client
// object and its children, the page tab list for one, three and twenty
// pages, scrolled and not, with the places it gives checked against the
// pixels of the band; hit tests; default actions; held objects.
#include "AccessReaders.h"

#include "CAccessibleBase.h"

#include <commctrl.h>

#include <algorithm>
#include <set>

namespace {

const COLORREF kActiveOutline = RGB(127, 157, 185);  // the default style's active tab

const wchar_t kScrollLeft[] = L"\x5411\x5DE6\x6EDA\x52A8";
const wchar_t kScrollRight[] = L"\x5411\x53F3\x6EDA\x52A8";
const wchar_t kClose[] = L"\x5173\x95ED";

POINT Middle(const RECT& rc) { return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }

}  // namespace

// --- the tree for one, three and twenty pages, scrolled and not ---

struct TreeCase {
    int lPages;
    bool bFirstActive;  // the first page activated again (row from its start)
};

void PrintTo(const TreeCase& c, std::ostream* os) {
    *os << c.lPages << " pages" << (c.bFirstActive ? ", the first active" : ", the last active");
}

class AccessTreeTest : public AccessTest, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(AccessTreeTest, ClientObjectKeepsThePagesAndPutsTheTabListFirst) {
    const TreeCase c = GetParam();
    Open(c.lPages);
    if (c.bFirstActive) Activate(m_hPages.front());
    ComPtr<IAccessible> pClient = ClientObject(m_hClient);
    ASSERT_TRUE(pClient);
    EXPECT_EQ(Info(pClient.Get()).lRole, ROLE_SYSTEM_CLIENT);
    LONG n = 0;
    ASSERT_EQ(pClient->get_accChildCount(&n), S_OK);
    EXPECT_EQ(n, c.lPages + 1);
    std::vector<ComPtr<IAccessible>> kids = Children(pClient.Get());
    ASSERT_EQ(kids.size(), static_cast<size_t>(c.lPages + 1));
    ASSERT_TRUE(kids[0]);
    EXPECT_EQ(Info(kids[0].Get()).lRole, ROLE_SYSTEM_PAGETABLIST);
    // The standard object's children follow: the page windows, all of them.
    std::set<HWND> pages(m_hPages.begin(), m_hPages.end()), found;
    for (size_t i = 1; i < kids.size(); ++i) {
        ASSERT_TRUE(kids[i]);
        HWND h = nullptr;
        EXPECT_EQ(WindowFromAccessibleObject(kids[i].Get(), &h), S_OK);
        found.insert(h);
    }
    EXPECT_EQ(found, pages);
}

TEST_P(AccessTreeTest, PageTabsAndButtonsAreNamedStatedAndPlacedAsDrawn) {
    const TreeCase c = GetParam();
    Open(c.lPages);
    if (c.bFirstActive) Activate(m_hPages.front());
    const HWND hActive = ActivePage();
    std::vector<ComPtr<IAccessible>> items = Items(m_hClient);
    ASSERT_EQ(items.size(), static_cast<size_t>(c.lPages + 3));
    const RECT rcBand = Band();
    const int W = rcBand.right - rcBand.left;
    int lOffscreen = 0;
    for (int i = 0; i < c.lPages; ++i) {
        SCOPED_TRACE("tab " + std::to_string(i + 1));
        ASSERT_TRUE(items[static_cast<size_t>(i)]);
        const AccInfo t = Info(items[static_cast<size_t>(i)].Get());
        EXPECT_EQ(t.lRole, ROLE_SYSTEM_PAGETAB);
        EXPECT_EQ(t.sName, CaptionOf(i + 1));  // the whole caption, not the 10 the tab shows
        const bool bActive = m_hPages[static_cast<size_t>(i)] == hActive;
        EXPECT_EQ((t.lState & STATE_SYSTEM_SELECTED) != 0, bActive);
        EXPECT_EQ((t.lState & STATE_SYSTEM_FOCUSED) != 0, bActive);  // the frame is active
        EXPECT_NE(t.lState & STATE_SYSTEM_SELECTABLE, 0);
        if (t.lState & STATE_SYSTEM_OFFSCREEN) {
            ++lOffscreen;
            // Out of view: entirely left of the row or under the buttons.
            EXPECT_TRUE(t.rc.right <= rcBand.left + 2 || t.rc.left >= rcBand.left + W - 47 + 2)
                << t.rc.left << ".." << t.rc.right;
            continue;
        }
        EXPECT_EQ(t.rc.top, rcBand.top + 3);
        EXPECT_EQ(t.rc.bottom, rcBand.top + kS - 2);
        // The tab's top edge runs along the top of its place, in the outline
        // colour; so does its right edge, unless the active tab to its right
        // covers it with its slant.
        const COLORREF outline = bActive ? kActiveOutline : GetSysColor(COLOR_BTNSHADOW);
        EXPECT_PX(ScreenPx(Middle(t.rc).x, t.rc.top), outline);
        EXPECT_NE(Hex(ScreenPx(Middle(t.rc).x, t.rc.top - 1)), Hex(outline));
        const bool bRightCovered =
            i + 1 < c.lPages && m_hPages[static_cast<size_t>(i + 1)] == hActive;
        if (t.rc.right <= rcBand.left + W - 47 && !bRightCovered) {
            EXPECT_PX(ScreenPx(t.rc.right - 1, t.rc.top + 6), outline);
            EXPECT_NE(Hex(ScreenPx(t.rc.right - 3, t.rc.top + 6)), Hex(outline));
        }
    }
    // Twenty pages do not fit: scrolled to the last one, the first ones are
    // out of view; from the start, the last ones.
    EXPECT_EQ(lOffscreen > 0, c.lPages == 20);
    if (c.lPages == 20) {
        const LONG lFirst = Info(items[0].Get()).lState, lLast = Info(items[19].Get()).lState;
        EXPECT_EQ((lFirst & STATE_SYSTEM_OFFSCREEN) != 0, !c.bFirstActive);
        EXPECT_EQ((lLast & STATE_SYSTEM_OFFSCREEN) != 0, c.bFirstActive);
    }

    const wchar_t* const names[3] = {kScrollLeft, kScrollRight, kClose};
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE("button " + std::to_string(b + 1));
        const AccInfo bi = Info(items[static_cast<size_t>(c.lPages + b)].Get());
        EXPECT_EQ(bi.lRole, ROLE_SYSTEM_PUSHBUTTON);
        EXPECT_EQ(bi.sName, names[b]);
        EXPECT_EQ(bi.rc.right - bi.rc.left, 14);
        EXPECT_EQ(bi.rc.top, rcBand.top + 5);
        EXPECT_EQ(bi.rc.right, rcBand.left + W - 17 + 14 - 14 * (2 - b));
        // The arrows are drawn where the buttons are: their first glyph column.
        if (b == 0) {
            EXPECT_PX(ScreenPx(bi.rc.right - 6, bi.rc.top + 6), GetSysColor(COLOR_WINDOWTEXT));
        } else if (b == 1) {
            EXPECT_PX(ScreenPx(bi.rc.left + 4, bi.rc.top + 6), GetSysColor(COLOR_WINDOWTEXT));
        }
    }
    const bool bCanLeft = c.lPages == 20 && !c.bFirstActive;
    const bool bCanRight = c.lPages == 20 && c.bFirstActive;
    EXPECT_EQ((Info(items[static_cast<size_t>(c.lPages)].Get()).lState & STATE_SYSTEM_UNAVAILABLE) == 0, bCanLeft);
    EXPECT_EQ((Info(items[static_cast<size_t>(c.lPages + 1)].Get()).lState & STATE_SYSTEM_UNAVAILABLE) == 0, bCanRight);
    EXPECT_EQ(Info(items[static_cast<size_t>(c.lPages + 2)].Get()).lState & STATE_SYSTEM_UNAVAILABLE, 0);
}

TEST_P(AccessTreeTest, ObjectsFromPointsAreTheTabsAndButtonsThere) {
    const TreeCase c = GetParam();
    Open(c.lPages);
    if (c.bFirstActive) Activate(m_hPages.front());
    std::vector<ComPtr<IAccessible>> items = Items(m_hClient);
    ASSERT_EQ(items.size(), static_cast<size_t>(c.lPages + 3));
    for (size_t i = 0; i < items.size(); ++i) {
        const AccInfo want = Info(items[i].Get());
        if (want.lState & STATE_SYSTEM_OFFSCREEN) continue;
        SCOPED_TRACE("child " + std::to_string(i + 1));
        ComPtr<IAccessible> pHit;
        VARIANT v;
        VariantInit(&v);
        ASSERT_EQ(AccessibleObjectFromPoint(Middle(want.rc), pHit.GetAddressOf(), &v), S_OK);
        ASSERT_TRUE(pHit);
        const AccInfo got = Info(pHit.Get(), v);
        EXPECT_EQ(got.lRole, want.lRole);
        EXPECT_EQ(got.sName, want.sName);
        EXPECT_TRUE(EqualRect(&got.rc, &want.rc));
    }
    // Between the last tab and the buttons: the list itself.
    if (c.lPages < 20) {
        const RECT rcBand = Band();
        ComPtr<IAccessible> pHit;
        VARIANT v;
        VariantInit(&v);
        ASSERT_EQ(AccessibleObjectFromPoint(POINT{rcBand.right - 80, rcBand.top + 12},
                                            pHit.GetAddressOf(), &v),
                  S_OK);
        EXPECT_EQ(Info(pHit.Get(), v).lRole, ROLE_SYSTEM_PAGETABLIST);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, AccessTreeTest,
                         ::testing::Values(TreeCase{1, false}, TreeCase{3, false},
                                           TreeCase{3, true}, TreeCase{20, false},
                                           TreeCase{20, true}),
                         [](const ::testing::TestParamInfo<TreeCase>& info) {
                             return std::to_string(info.param.lPages) +
                                    (info.param.bFirstActive ? "FromTheStart" : "ScrolledToTheLast");
                         });

// --- default actions ---

TEST_F(AccessTest, TabDefaultActionActivatesItsPageAndTheBandDrawsItActive) {
    Open(3);
    std::vector<ComPtr<IAccessible>> items = Items(m_hClient);
    ASSERT_EQ(items.size(), 6u);
    BSTR b = nullptr;
    ASSERT_EQ(items[0]->get_accDefaultAction(SelfId(), &b), S_OK);
    EXPECT_STREQ(b, L"\x5207\x6362");
    SysFreeString(b);
    ASSERT_EQ(items[0]->accDoDefaultAction(SelfId()), S_OK);
    EXPECT_EQ(ActivePage(), m_hPages[0]);
    PumpMessages();
    items = Items(m_hClient);
    const AccInfo t1 = Info(items[0].Get()), t3 = Info(items[2].Get());
    EXPECT_NE(t1.lState & STATE_SYSTEM_SELECTED, 0);
    EXPECT_EQ(t3.lState & STATE_SYSTEM_SELECTED, 0);
    EXPECT_PX(ScreenPx(Middle(t1.rc).x, t1.rc.top), kActiveOutline);
    EXPECT_PX(ScreenPx(Middle(t3.rc).x, t3.rc.top), GetSysColor(COLOR_BTNSHADOW));
    // Taking the selection does the same.
    ASSERT_EQ(items[1]->accSelect(SELFLAG_TAKESELECTION, SelfId()), S_OK);
    EXPECT_EQ(ActivePage(), m_hPages[1]);
}

TEST_F(AccessTest, CloseButtonDefaultActionClosesTheActivePage) {
    Open(3);
    Activate(m_hPages[1]);
    std::vector<ComPtr<IAccessible>> items = Items(m_hClient);
    ASSERT_EQ(items.size(), 6u);
    ComPtr<IAccessible> pClosedTab = items[1];
    ASSERT_EQ(items[5]->accDoDefaultAction(SelfId()), S_OK);
    PumpMessages();
    EXPECT_FALSE(IsWindow(m_hPages[1]));
    items = Items(m_hClient);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(Info(items[0].Get()).sName, CaptionOf(1));
    EXPECT_EQ(Info(items[1].Get()).sName, CaptionOf(3));
    // The tab of the closed page, still held, fails cleanly.
    BSTR b = nullptr;
    EXPECT_EQ(pClosedTab->get_accName(SelfId(), &b), E_INVALIDARG);
    EXPECT_EQ(b, nullptr);
    LONG x, y, w, h;
    EXPECT_EQ(pClosedTab->accLocation(&x, &y, &w, &h, SelfId()), E_INVALIDARG);
    EXPECT_EQ(pClosedTab->accDoDefaultAction(SelfId()), E_INVALIDARG);
}

TEST_F(AccessTest, ArrowsScrollOneStepAndADisabledArrowDoesNothing) {
    Open(20);
    std::vector<ComPtr<IAccessible>> items = Items(m_hClient);
    ASSERT_EQ(items.size(), 23u);
    const RECT rcFirst = Info(items[0].Get()).rc;
    // At the end of the row scroll-right cannot act.
    EXPECT_EQ(items[21]->accDoDefaultAction(SelfId()), DISP_E_MEMBERNOTFOUND);
    const RECT rcStill = Info(items[0].Get()).rc;
    EXPECT_TRUE(EqualRect(&rcFirst, &rcStill));
    ASSERT_EQ(items[20]->accDoDefaultAction(SelfId()), S_OK);
    EXPECT_EQ(Info(items[0].Get()).rc.left, rcFirst.left + 33);
    ASSERT_EQ(items[21]->accDoDefaultAction(SelfId()), S_OK);
    EXPECT_EQ(Info(items[0].Get()).rc.left, rcFirst.left);
}

// --- lifetime ---

TEST_F(AccessTest, HeldObjectsFailCleanlyAfterTheControlTerminates) {
    Open(3);
    ComPtr<IAccessible> pClient = ClientObject(m_hClient);
    ComPtr<IAccessible> pWindow;
    ASSERT_EQ(AccessibleObjectFromWindow(m_hClient, static_cast<DWORD>(OBJID_WINDOW), IID_IAccessible,
                                         reinterpret_cast<void**>(pWindow.GetAddressOf())),
              S_OK);
    ComPtr<IAccessible> pList = TabList(m_hClient);
    std::vector<ComPtr<IAccessible>> items = Items(m_hClient);
    ASSERT_EQ(items.size(), 6u);
    m_tabs->UserControl_Terminate();
    for (IAccessible* p : {pClient.Get(), pWindow.Get(), pList.Get(), items[0].Get(), items[5].Get()}) {
        BSTR b = nullptr;
        EXPECT_EQ(p->get_accName(SelfId(), &b), CO_E_OBJNOTCONNECTED);
        LONG n = 0, x, y, w, h;
        EXPECT_EQ(p->get_accChildCount(&n), CO_E_OBJNOTCONNECTED);
        EXPECT_EQ(p->accLocation(&x, &y, &w, &h, SelfId()), CO_E_OBJNOTCONNECTED);
        EXPECT_EQ(p->accDoDefaultAction(SelfId()), CO_E_OBJNOTCONNECTED);
        VARIANT v;
        VariantInit(&v);
        EXPECT_EQ(p->accHitTest(10, 10, &v), CO_E_OBJNOTCONNECTED);
        IDispatch* pDisp = nullptr;
        EXPECT_EQ(p->get_accParent(&pDisp), CO_E_OBJNOTCONNECTED);
        EXPECT_EQ(pDisp, nullptr);
    }
    // The windows go too; the objects still answer the same.
    m_tabs.Reset();
    DestroyWindow(m_hFrame);
    m_hFrame = nullptr;
    PumpMessages();
    LONG n = 0;
    EXPECT_EQ(items[0]->get_accChildCount(&n), CO_E_OBJNOTCONNECTED);
    EXPECT_EQ(pClient->get_accChildCount(&n), CO_E_OBJNOTCONNECTED);
}

// The object a reader's WM_GETOBJECT gets, claimed as the system's own
// entry points claim it; nullptr when the band gave none.
ComPtr<IUnknown> Claim(HWND hWnd, LONG lObject) {
    const LRESULT l = SendMessageW(hWnd, WM_GETOBJECT, 0, lObject);
    ComPtr<IUnknown> p;
    if (l <= 0 || FAILED(ObjectFromLresult(l, IID_IUnknown, 0, reinterpret_cast<void**>(p.GetAddressOf()))))
        return nullptr;
    return p;
}

// A reader that sends WM_GETOBJECT and does not claim the answer (it gave
// up waiting) leaves that answer's object held by the system. Every request
// of a kind is answered with the one object of that kind that the band
// keeps while it runs, so the live objects stay as many while 20,000
// requests are answered. The answers are left unclaimed a thousand at a
// time and claimed afterwards, which gives the system back what each one
// holds (its atom and mapping: 16,000 or so unclaimed fill the session's
// atom table).
TEST_F(AccessTest, EveryRequestGetsTheKeptObjectOfItsKind) {
    Open(3);
    for (LONG lObject : {OBJID_CLIENT, OBJID_WINDOW}) {
        ComPtr<IUnknown> pFirst = Claim(m_hClient, lObject), pSecond = Claim(m_hClient, lObject);
        ASSERT_TRUE(pFirst && pSecond);
        EXPECT_EQ(pFirst.Get(), pSecond.Get()) << "object id " << lObject;
    }
    const LONG lLive = CAccessibleBase::LiveObjects();
    for (int lBatch = 0; lBatch < 20; ++lBatch) {
        std::vector<LRESULT> uAnswers;
        for (int i = 0; i < 1000; ++i) {
            const LRESULT l = SendMessageW(m_hClient, WM_GETOBJECT, 0, i % 2 ? OBJID_CLIENT : OBJID_WINDOW);
            if (l > 0) uAnswers.push_back(l);
        }
        const LONG lLiveNow = CAccessibleBase::LiveObjects();
        for (LRESULT l : uAnswers) {
            IUnknown* p = nullptr;
            if (SUCCEEDED(ObjectFromLresult(l, IID_IUnknown, 0, reinterpret_cast<void**>(&p))) && p) p->Release();
        }
        ASSERT_EQ(uAnswers.size(), 1000u) << "requests of batch " << lBatch + 1 << " went unanswered";
        ASSERT_EQ(lLiveNow, lLive) << "with " << (lBatch + 1) * 1000 << " requests answered";
    }
    // The kept objects still answer, for the band as it is now.
    ComPtr<IAccessible> pClient = ClientObject(m_hClient);
    ASSERT_TRUE(pClient);
    LONG n = 0;
    EXPECT_EQ(pClient->get_accChildCount(&n), S_OK);
    EXPECT_EQ(n, 4);
}

TEST_F(AccessTest, AfterTerminationTheWindowGivesTheStandardObject) {
    Open(2);
    m_tabs->UserControl_Terminate();
    ComPtr<IAccessible> pClient = ClientObject(m_hClient);
    ASSERT_TRUE(pClient);
    LONG n = 0;
    ASSERT_EQ(pClient->get_accChildCount(&n), S_OK);
    EXPECT_EQ(n, 2);  // the pages only
}

namespace {

BOOL CALLBACK FindTip(HWND hWnd, LPARAM lParam) {
    wchar_t sClass[64] = {};
    GetClassNameW(hWnd, sClass, 64);
    if (_wcsicmp(sClass, TOOLTIPS_CLASSW) == 0) reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    return TRUE;
}

std::vector<HWND> ThreadToolTips() {
    std::vector<HWND> tips;
    EnumThreadWindows(GetCurrentThreadId(), FindTip, reinterpret_cast<LPARAM>(&tips));
    return tips;
}

}  // namespace

TEST_F(AccessTest, TheToolTipComesWithTheControlAndGoesAtItsTermination) {
    const size_t before = ThreadToolTips().size();
    Open(1);
    std::vector<HWND> tips = ThreadToolTips();
    ASSERT_EQ(tips.size(), before + 1);
    HWND hTip = nullptr;
    for (HWND h : tips)
        if (GetWindow(h, GW_OWNER) == m_hFrame) hTip = h;
    ASSERT_NE(hTip, nullptr);
    EXPECT_FALSE(IsWindowVisible(hTip));
    m_tabs->UserControl_Terminate();
    EXPECT_FALSE(IsWindow(hTip));
}

// --- every style: the places agree with the drawing ---

class AccessStyleTest : public AccessTest, public ::testing::WithParamInterface<int32_t> {};

// Three pages, the last one active. For the first tab (inactive, with an
// inactive neighbour) and the active last tab, edges that each style draws
// on a tab's own columns and rows lie where its location says.
TEST_P(AccessStyleTest, TabLocationsAreWhereTheStyleDrawsTheTabs) {
    const int32_t lStyle = GetParam();
    Open(3, lStyle);
    std::vector<ComPtr<IAccessible>> items = Items(m_hClient);
    ASSERT_EQ(items.size(), 6u);
    const RECT a = Info(items[0].Get()).rc;  // inactive
    const RECT z = Info(items[2].Get()).rc;  // active
    ASSERT_NE(Info(items[2].Get()).lState & STATE_SYSTEM_SELECTED, 0);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const int ya = a.top + 6, yz = z.top + 6;
    switch (lStyle) {
    case 0:
    case 1:
        // An inactive tab's separator stands just right of it; the active
        // tab has its own left and right edges.
        EXPECT_PX(ScreenPx(a.right, ya), shadow);
        EXPECT_NE(Hex(ScreenPx(a.right - 1, ya)), Hex(shadow));
        EXPECT_PX(ScreenPx(z.left, yz), GetSysColor(lStyle == 0 ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW));
        EXPECT_PX(ScreenPx(z.right - 1, yz), GetSysColor(lStyle == 0 ? COLOR_APPWORKSPACE : COLOR_BTNSHADOW));
        EXPECT_PX(ScreenPx(z.left + 5, z.top), GetSysColor(lStyle == 0 ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW));
        break;
    case 2:
        // A raised tab's two right edge columns.
        EXPECT_PX(ScreenPx(a.right - 1, ya), GetSysColor(COLOR_3DDKSHADOW));
        EXPECT_PX(ScreenPx(a.right - 2, ya), shadow);
        EXPECT_PX(ScreenPx((a.left + a.right) / 2, a.top), GetSysColor(COLOR_BTNHIGHLIGHT));
        break;
    default:
        // The slanted tabs' outline: the top row and the right column.
        EXPECT_PX(ScreenPx((a.left + a.right) / 2, a.top), shadow);
        EXPECT_PX(ScreenPx(a.right - 1, ya), shadow);
        EXPECT_PX(ScreenPx((z.left + z.right) / 2, z.top), lStyle == 4 ? kActiveOutline : shadow);
        EXPECT_PX(ScreenPx(z.right - 1, yz), lStyle == 4 ? kActiveOutline : shadow);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, AccessStyleTest, ::testing::Values(0, 1, 2, 3, 4));
