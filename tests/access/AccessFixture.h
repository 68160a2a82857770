// Fixture of the accessibility tests: a real MDI frame at the top left of the
// screen with the tab strip control loaded on it, pages opened as a user
// opens them (each activated through the MDI client), and the band read
// only through the system's entry points and the pixels on the screen.
#pragma once

#include "WinTest.h"
#include "zrMDITabs.h"
#include "zrMDITabsSite.h"

#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>
#include <wrl/client.h>

#include <memory>
#include <string>
#include <vector>

using Microsoft::WRL::ComPtr;

// What an object says of itself.
struct AccInfo {
    LONG lRole = -1;
    LONG lState = 0;
    RECT rc = {};
    std::wstring sName;
    HRESULT hrName = E_FAIL;
};

VARIANT SelfId();
AccInfo Info(IAccessible* p, VARIANT vChild = SelfId());
// The children of an object, through AccessibleChildren: objects as they
// come (nullptr for a child that is only an id).
std::vector<ComPtr<IAccessible>> Children(IAccessible* p);
std::string Hex(COLORREF c);
#define EXPECT_PX(actual, expected) EXPECT_EQ(Hex(actual), Hex(expected))

class AccessTest : public ::testing::Test {
protected:
    static constexpr int kS = 25;

    void SetUp() override;
    void TearDown() override;

    // Frame, control in the given style, and n pages with long captions.
    void Open(int n, int32_t lStyle = 4, int w = 640);
    HWND NewPage(const std::wstring& sCaption);
    static std::wstring CaptionOf(int i);  // "Customer account 1 of the region"
    // Activation as the menu or the system does it.
    void Activate(HWND hPage);
    // A draw that changes nothing itself (the frame's non-client area is
    // painted again).
    void RepaintFrame();

    ComPtr<IAccessible> ClientObject();
    ComPtr<IAccessible> TabList();
    // The list's children: tabs, then the three buttons.
    std::vector<ComPtr<IAccessible>> Items();
    HWND ActivePage();

    COLORREF ScreenPx(int x, int y);
    // The band's rectangle on the screen.
    RECT Band();

    HWND m_hFrame = nullptr;
    HWND m_hClient = nullptr;
    std::unique_ptr<zrMDITabsSite> m_site;
    ComPtr<zrMDITabs> m_tabs;
    std::vector<HWND> m_hPages;
};
