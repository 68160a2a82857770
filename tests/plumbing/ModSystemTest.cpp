// Tests of the tab strip's window functions in modSystem: GetWindowCaption
// and EnumChildProc on real windows.
#include "modSystem.h"

#include "WinTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Answers WM_GETTEXT with a text of its own: GetWindowCaption must not ask.
LRESULT CALLBACK LyingTextProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // wParam is the size of the buffer in characters, terminator included, so lstrcpynW cannot
    // write past it. With a size of zero there is no room even for the terminator.
    if (uMsg == WM_GETTEXT && wParam > 0) {
        lstrcpynW(reinterpret_cast<wchar_t*>(lParam), L"lie", static_cast<int>(wParam));
        return 3;
    }
    // The length agrees with the false text, so asking for the length first gives a wrong answer
    // as well.
    if (uMsg == WM_GETTEXTLENGTH) return 3;
    // The default procedure stores the real title when the window is created; that stored text is
    // what the test expects back.
    return DefWindowProcW(hWnd, uMsg, wParam, lParam);
}

// The limit is ten UTF-16 units, and a surrogate pair is not split. Nine digits and a pair make
// eleven units: a cut at ten would keep half of the pair, so nine units are expected. Eight digits
// and a pair are exactly ten and stay whole.
TEST(GetWindowCaption, CutsTheStoredTextAtTenWholeCharacters) {
    RegisterTestClass(L"CaptionTestWindow", LyingTextProc);
    struct Case {
        const char* sName;
        std::wstring sText, sExpected;
    } cases[] = {
        {"empty", L"", L""},
        {"short", L"CRM", L"CRM"},
        {"exactly ten", L"0123456789", L"0123456789"},
        {"fourteen", L"Customer list!", L"Customer l"},
        {"Chinese", L"\x5BA2\x6237\x5173\x7CFB\x7BA1\x7406\x7CFB\x7EDF\x9996\x9875\x5217\x8868",
         L"\x5BA2\x6237\x5173\x7CFB\x7BA1\x7406\x7CFB\x7EDF\x9996\x9875"},
        {"pair at units 9 and 10: cut before it", L"123456789\xD83D\xDE00xyz", L"123456789"},
        {"pair at units 8 and 9: kept whole", L"12345678\xD83D\xDE00xyz", L"12345678\xD83D\xDE00"},
        {"ten units ending in a pair", L"12345678\xD83D\xDE00", L"12345678\xD83D\xDE00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        HWND hWnd = CreateWindowExW(0, L"CaptionTestWindow", c.sText.c_str(), WS_OVERLAPPEDWINDOW,
                                    0, 0, 100, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(nullptr, hWnd);
        EXPECT_TRUE(modSystem::GetWindowCaption(hWnd) == c.sExpected);
        DestroyWindow(hWnd);
    }
}

// Keeps the handles as they are reported, duplicates included, so a window reported twice would
// make the comparison fail.
class FoundWindows : public modSystem::IFoundWindowSink {
public:
    void AddFoundWindow(HWND hWnd) override { m_hFound.push_back(hWnd); }
    std::vector<HWND> m_hFound;
};

TEST(EnumChildProc, ReportsDescendantsWhoseClassNameContainsForm) {
    RegisterTestClass(L"PageForm", DefWindowProcW);
    RegisterTestClass(L"ThunderFormDC", DefWindowProcW);
    RegisterTestClass(L"UpperFORMWindow", DefWindowProcW);  // class names ignore case,
    RegisterTestClass(L"lowerformwindow", DefWindowProcW);  // so each must differ
    RegisterTestClass(L"Plain", DefWindowProcW);
    HWND hParent = CreateWindowExW(0, L"Plain", L"", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, nullptr,
                                   nullptr, GetModuleHandleW(nullptr), nullptr);
    // The children are created without WS_VISIBLE; the enumeration finds hidden windows too.
    auto child = [&](const wchar_t* sClass, HWND hParentOf) {
        return CreateWindowExW(0, sClass, L"", WS_CHILD, 0, 0, 10, 10, hParentOf, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    };
    HWND hPage = child(L"PageForm", hParent);
    HWND hUpper = child(L"UpperFORMWindow", hParent);
    HWND hLower = child(L"lowerformwindow", hParent);
    HWND hPlain = child(L"Plain", hParent);
    // Its parent does not match, so this also shows that a window that is not reported does not
    // hide its descendants.
    HWND hNested = child(L"ThunderFormDC", hPlain);  // a grandchild counts too
    ASSERT_TRUE(hPage && hUpper && hLower && hPlain && hNested);

    FoundWindows found;
    // EnumChildWindows returns after the last callback, so a sink on the stack lives long enough.
    EnumChildWindows(hParent, modSystem::EnumChildProc, reinterpret_cast<LPARAM>(&found));
    // The upper and lower case classes are left out: the search for "Form" respects case.
    std::vector<HWND> expected = {hPage, hNested};
    // Both lists are sorted because the order of enumeration is not part of the check.
    std::sort(found.m_hFound.begin(), found.m_hFound.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, found.m_hFound);

    EXPECT_FALSE(modSystem::EnumChildProc(hPage, 0));  // no control: stop
    // A window that does not match must still return TRUE, since FALSE would end the enumeration
    // before the remaining windows.
    EXPECT_TRUE(modSystem::EnumChildProc(hPlain, reinterpret_cast<LPARAM>(&found)));
    // Destroying the parent destroys its descendants as well.
    DestroyWindow(hParent);
}

}  // namespace
