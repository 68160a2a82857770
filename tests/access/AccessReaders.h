// What the accessibility tests read: what an accessible object says of
// itself, its children, and the MDI client's objects down to the band's
// items, all through the system's entry points; the tests run on the shared
// MDI frame fixture.
#pragma once

#include "MdiFrameTest.h"

#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>
#include <wrl/client.h>

#include <string>
#include <vector>

using Microsoft::WRL::ComPtr;
using AccessTest = MdiFrameTest;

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

// The MDI client's client object, the band's tab list in it, and the list's
// children: tabs, then the three buttons.
ComPtr<IAccessible> ClientObject(HWND hClient);
ComPtr<IAccessible> TabList(HWND hClient);
std::vector<ComPtr<IAccessible>> Items(HWND hClient);
