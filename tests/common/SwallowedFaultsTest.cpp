// The check on swallowed access violations itself: a window procedure that
// writes through a null pointer while the system creates its window (the
// system calls it back from inside CreateWindow) leaves the process running,
// and the fault is noted with its address and module.
#include "SwallowedFaults.h"
#include "WinTest.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

// Writes through the creation parameter, which is null.
LRESULT CALLBACK WritesThroughNull(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == WM_CREATE) {
        auto* pCreate = reinterpret_cast<CREATESTRUCTW*>(lParam);
        *static_cast<volatile int*>(pCreate->lpCreateParams) = 1;
        return 0;
    }
    return DefWindowProcW(hWnd, uMsg, wParam, lParam);
}

std::string ThisModule() {
    char s[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, s, MAX_PATH);
    std::string p = s;
    return p.substr(p.find_last_of("\\/") + 1);
}

}  // namespace

TEST(SwallowedFaultsTest, FaultInAWindowProcedureIsNotedWithItsModule) {
    const wchar_t kClass[] = L"SwallowedFaultsTest";
    ASSERT_TRUE(RegisterTestClass(kClass, WritesThroughNull));
    ASSERT_TRUE(TakeAccessViolations().empty());
    // The system swallows the fault; the window may or may not be made.
    HWND hWnd = CreateWindowW(kClass, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    if (hWnd) DestroyWindow(hWnd);
    UnregisterClassW(kClass, GetModuleHandleW(nullptr));
    // This test takes the one fault it caused, so that it does not fail.
    const std::vector<std::string> uFaults = TakeAccessViolations();
    ASSERT_EQ(uFaults.size(), 1u);
    EXPECT_NE(uFaults[0].find("writing 00000000"), std::string::npos) << uFaults[0];
    EXPECT_NE(uFaults[0].find(ThisModule()), std::string::npos) << uFaults[0];
    EXPECT_TRUE(TakeAccessViolations().empty());
}
