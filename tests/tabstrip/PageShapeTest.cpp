// The tests' pages are the program's: a "Form" window holding the browser
// control's "Shell Embedding" > "Shell DocObject View", answering
// WM_GETICON with the program's 48 x 48 page icon.
#include "MdiFrameTest.h"
#include "TestIcons.h"

#include <string>
#include <vector>

namespace {

std::wstring ClassOf(HWND h) {
    wchar_t s[128] = {};
    GetClassNameW(h, s, 128);
    return s;
}

}  // namespace

TEST_F(MdiFrameTest, PagesHoldTheBrowserControlsWindowsAndThePageIcon) {
    CreateFrame();
    LoadControl(4);
    HWND hPage = NewChild(L"Customers");
    std::vector<std::wstring> chain;
    for (HWND h = GetWindow(hPage, GW_CHILD); h; h = GetWindow(h, GW_CHILD)) chain.push_back(ClassOf(h));
    EXPECT_NE(ClassOf(hPage).find(L"Form"), std::wstring::npos);
    EXPECT_EQ(chain, (std::vector<std::wstring>{L"Shell Embedding", L"Shell DocObject View"}));
    for (WPARAM kind : {ICON_SMALL, ICON_BIG}) {
        HICON hIcon = reinterpret_cast<HICON>(SendMessageW(hPage, WM_GETICON, kind, 0));
        EXPECT_EQ(hIcon, TestPage::ProgramIcon()) << "kind " << kind;
        const SIZE size = IconSize(hIcon);
        EXPECT_EQ(size.cx, 48);
        EXPECT_EQ(size.cy, 48);
    }
}
