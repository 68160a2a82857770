// The contract of the band's accessible objects beyond the tree: focus only
// while the frame is active, selection by focus alone, properties an item
// does not have, the children enumerators' Skip and Clone, navigation from
// the page tab list into the system's children, and the child ids of the
// buttons.
#include "AccessReaders.h"

namespace {

const wchar_t* const kButtonNames[] = {L"\x5411\x5DE6\x6EDA\x52A8", L"\x5411\x53F3\x6EDA\x52A8",
                                       L"\x5173\x95ED"};  // buttons 1, 2, 3: left, right, close

VARIANT Id(LONG l) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = l;
    return v;
}

HWND WindowOf(IAccessible* p) {
    HWND h = nullptr;
    return p && SUCCEEDED(WindowFromAccessibleObject(p, &h)) ? h : nullptr;
}

ComPtr<IAccessible> AsAccessible(const VARIANT& v) {
    ComPtr<IAccessible> p;
    if (v.vt == VT_DISPATCH && v.pdispVal) v.pdispVal->QueryInterface(IID_PPV_ARGS(&p));
    return p;
}

// The names of what an enumerator gives next, n at most.
std::vector<std::wstring> NextNames(IEnumVARIANT* pEnum, ULONG n) {
    std::vector<VARIANT> v(n);
    ULONG ulGot = 0;
    pEnum->Next(n, v.data(), &ulGot);
    std::vector<std::wstring> out;
    for (ULONG i = 0; i < ulGot; ++i) {
        ComPtr<IAccessible> p = AsAccessible(v[i]);
        out.push_back(p ? Info(p.Get()).sName : L"(id)");
        VariantClear(&v[i]);
    }
    return out;
}

}  // namespace

// The active tab is FOCUSED, and the list gives it as its focus, only while
// the frame is the active window; SELECTED it is either way.
TEST_F(AccessTest, FocusOnlyWhileTheFrameIsActive) {
    Open(3);
    for (bool bActive : {true, false, true}) {
        SCOPED_TRACE(bActive ? "frame active" : "frame inactive");
        SendFrameActivation(bActive);
        std::vector<ComPtr<IAccessible>> items = Items(m_hClient);
        ASSERT_EQ(items.size(), 6u);
        const LONG lState = Info(items[2].Get()).lState;  // the last page is active
        EXPECT_NE(lState & STATE_SYSTEM_SELECTED, 0);
        EXPECT_EQ((lState & STATE_SYSTEM_FOCUSED) != 0, bActive);
        for (int i : {0, 1}) EXPECT_EQ(Info(items[i].Get()).lState & STATE_SYSTEM_FOCUSED, 0);
        VARIANT v;
        VariantInit(&v);
        EXPECT_EQ(TabList(m_hClient)->get_accFocus(&v), bActive ? S_OK : S_FALSE);
        if (bActive) {
            ComPtr<IAccessible> pFocus = AsAccessible(v);
            ASSERT_TRUE(pFocus);
            EXPECT_EQ(Info(pFocus.Get()).sName, CaptionOf(3));
        } else {
            EXPECT_EQ(v.vt, VT_EMPTY);
        }
        VariantClear(&v);
    }
}

// Taking the focus alone, or the selection alone, activates the tab's page;
// a flag that takes neither is refused and changes nothing.
struct SelectCase {
    LONG lFlags;
    HRESULT hr;
    bool bActivates;
};

void PrintTo(const SelectCase& c, std::ostream* os) { *os << "flags " << c.lFlags; }

class AccessSelectTest : public AccessTest, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(AccessSelectTest, FocusOrSelectionAloneActivatesThePage) {
    Open(3);
    ASSERT_EQ(ActivePage(), m_hPages[2]);
    std::vector<ComPtr<IAccessible>> items = Items(m_hClient);
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0]->accSelect(GetParam().lFlags, SelfId()), GetParam().hr);
    PumpMessages();
    EXPECT_EQ(ActivePage(), GetParam().bActivates ? m_hPages[0] : m_hPages[2]);
}

INSTANTIATE_TEST_SUITE_P(Flags, AccessSelectTest,
                         ::testing::Values(SelectCase{SELFLAG_TAKEFOCUS, S_OK, true},
                                           SelectCase{SELFLAG_TAKESELECTION, S_OK, true},
                                           SelectCase{SELFLAG_ADDSELECTION, E_INVALIDARG, false}));

// A tab and a button have no value, description, help, help topic or
// keyboard shortcut: S_FALSE, and nothing given.
TEST_F(AccessTest, PropertiesAnItemDoesNotHaveGiveSFalseAndNothing) {
    Open(2);
    std::vector<ComPtr<IAccessible>> items = Items(m_hClient);
    ASSERT_EQ(items.size(), 5u);
    for (size_t i : {size_t(0), size_t(4)}) {
        SCOPED_TRACE(i == 0 ? "a tab" : "the close button");
        IAccessible* p = items[i].Get();
        using Getter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
        const Getter getters[] = {&IAccessible::get_accValue, &IAccessible::get_accDescription,
                                  &IAccessible::get_accHelp, &IAccessible::get_accKeyboardShortcut};
        for (Getter g : getters) {
            BSTR b = reinterpret_cast<BSTR>(1);
            EXPECT_EQ((p->*g)(SelfId(), &b), S_FALSE);
            EXPECT_EQ(b, nullptr);
        }
        BSTR bFile = reinterpret_cast<BSTR>(1);
        LONG lTopic = 7;
        EXPECT_EQ(p->get_accHelpTopic(&bFile, SelfId(), &lTopic), S_FALSE);
        EXPECT_EQ(bFile, nullptr);
        EXPECT_EQ(lTopic, 0);
    }
}

// The list's enumerator and the client object's: a Skip to exactly the end
// succeeds and leaves nothing to give; one further is S_FALSE; a clone goes
// on from where its original stands.
TEST_F(AccessTest, EnumeratorsSkipToTheEndAndCloneKeepsThePosition) {
    Open(3);
    struct Enumerated {
        const char* sName;
        ComPtr<IAccessible> pObject;
        ULONG ulCount;  // its children
    };
    const Enumerated objects[] = {{"page tab list", TabList(m_hClient), 6}, {"client object", ClientObject(m_hClient), 4}};
    for (const Enumerated& e : objects) {
        SCOPED_TRACE(e.sName);
        ComPtr<IEnumVARIANT> pEnum;
        ASSERT_EQ(e.pObject.As(&pEnum), S_OK);
        ASSERT_EQ(pEnum->Reset(), S_OK);
        const std::vector<std::wstring> all = NextNames(pEnum.Get(), e.ulCount);
        ASSERT_EQ(all.size(), e.ulCount);
        ASSERT_EQ(pEnum->Reset(), S_OK);
        EXPECT_EQ(pEnum->Skip(e.ulCount), S_OK);
        EXPECT_TRUE(NextNames(pEnum.Get(), 1).empty());
        ASSERT_EQ(pEnum->Reset(), S_OK);
        EXPECT_EQ(pEnum->Skip(e.ulCount + 1), S_FALSE);
        // Two along, then cloned: both give the third child next.
        ASSERT_EQ(pEnum->Reset(), S_OK);
        ASSERT_EQ(pEnum->Skip(2), S_OK);
        ComPtr<IEnumVARIANT> pClone;
        ASSERT_EQ(pEnum->Clone(&pClone), S_OK);
        ASSERT_TRUE(pClone);
        EXPECT_EQ(NextNames(pClone.Get(), 1), std::vector<std::wstring>{all[2]});
        EXPECT_EQ(NextNames(pEnum.Get(), 1), std::vector<std::wstring>{all[2]});
    }
}

// From the page tab list, NAVDIR_NEXT leads to the first child that the
// system's own object gives (a page window); the buttons' child ids name
// the buttons, each its own.
TEST_F(AccessTest, NavigationFromTheListAndTheButtonsChildIds) {
    Open(2);
    ComPtr<IAccessible> pClient = ClientObject(m_hClient);
    std::vector<ComPtr<IAccessible>> kids = Children(pClient.Get());
    ASSERT_EQ(kids.size(), 3u);
    VARIANT v;
    VariantInit(&v);
    ASSERT_EQ(pClient->accNavigate(NAVDIR_NEXT, Id(-1), &v), S_OK);
    EXPECT_EQ(WindowOf(AsAccessible(v).Get()), WindowOf(kids[1].Get()));
    EXPECT_NE(WindowOf(kids[1].Get()), m_hClient);
    VariantClear(&v);
    for (int32_t lButton = 1; lButton <= 3; ++lButton) {
        SCOPED_TRACE(testing::Message() << "button " << lButton);
        ComPtr<IDispatch> pDisp;
        ASSERT_EQ(pClient->get_accChild(Id(-1 - lButton), &pDisp), S_OK);
        ComPtr<IAccessible> pButton;
        ASSERT_EQ(pDisp.As(&pButton), S_OK);
        const AccInfo info = Info(pButton.Get());
        EXPECT_EQ(info.lRole, ROLE_SYSTEM_PUSHBUTTON);
        EXPECT_EQ(info.sName, kButtonNames[lButton - 1]);
    }
}
