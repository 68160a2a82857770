// accprobe: a screen reader's view of a running program's tab strip, from
// another process and through the system's own entry points only
// (AccessibleObjectFromWindow, AccessibleChildren, AccessibleObjectFromPoint,
// AccessibleObjectFromEvent, SetWinEventHook), and the program's tooltip as
// the window manager sees it. Prints UTF-8 lines for the end-to-end scripts.
//
// FRAMECLASS is the frame's window class, or =TITLE for the frame of that
// caption.
//
//   accprobe FRAMECLASS tree             the client object's children and the page tab list
//   accprobe FRAMECLASS point X Y        the object at a point of the screen
//   accprobe FRAMECLASS tooltip          the program's shown tooltip: place and text
//   accprobe FRAMECLASS do ITEM          accDoDefaultAction on a list child
//                                        (ITEM: a tab position, left, right or close)
//   accprobe FRAMECLASS events MS        the band's events for MS milliseconds
//   accprobe FRAMECLASS hold MS          holds the objects, closes the frame (WM_CLOSE,
//                                        as its close box does), waits up to MS for it
//                                        to go, then calls the objects again
//   accprobe FRAMECLASS rename OLD NEW   sets the caption of the page captioned OLD,
//                                        as a page's new title does
//   accprobe FRAMECLASS mdicreate CLASS  asks the MDI client for a child of that class
//                                        with no creation parameter; prints the window
//                                        made (0 for none) and the children of the class
#include <windows.h>
#include <oleacc.h>
#include <wrl/client.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

using Microsoft::WRL::ComPtr;

namespace {

// The line is written straight to the standard output handle, past the C runtime's buffers and its
// newline translation. A script reading the pipe sees each line at once, also while a command such
// as events is still running.
void Print(const std::wstring& s) {
    const std::wstring line = s + L"\n";
    // With the length given, the count leaves out a terminating null, so none lands in the output.
    // The appended newline keeps the line from being empty, so n is 0 only if the conversion
    // fails.
    const int n = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), &bytes[0], n,
                        nullptr, nullptr);
    DWORD dwWritten = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()),
              &dwWritten, nullptr);
}

// Used for result codes, states and window handles alike. The cast to unsigned keeps negative
// values at eight digits: -1 gives 0xFFFFFFFF. That is ten characters and a terminator, within the
// 16 of the buffer.
std::wstring Hex(LONG l) {
    wchar_t buf[16];
    swprintf(buf, 16, L"0x%08lX", static_cast<unsigned long>(l));
    return buf;
}

VARIANT Self() {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = CHILDID_SELF;
    return v;
}

// "ROLE STATE X Y W H NAME" of an object (or of its child id).
std::wstring Describe(IAccessible* p, VARIANT vChild) {
    // The results of the calls are not checked one by one. A property that fails keeps its
    // starting value and shows in the line: role -1, state 0xFFFFFFFF, place 0 0 0 0, or no name
    // at the end.
    VARIANT vRole, vState;
    VariantInit(&vRole);
    VariantInit(&vState);
    p->get_accRole(vChild, &vRole);
    p->get_accState(vChild, &vState);
    LONG x = 0, y = 0, w = 0, h = 0;
    p->accLocation(&x, &y, &w, &h, vChild);
    BSTR bstrName = nullptr;
    p->get_accName(vChild, &bstrName);
    // The name goes last because it can hold spaces; a script can split off the first six fields
    // and take the rest as the name.
    std::wstring s = std::to_wstring(vRole.vt == VT_I4 ? vRole.lVal : -1) + L" " +
                     Hex(vState.vt == VT_I4 ? vState.lVal : -1) + L" " + std::to_wstring(x) +
                     L" " + std::to_wstring(y) + L" " + std::to_wstring(w) + L" " +
                     std::to_wstring(h) + L" " + (bstrName ? bstrName : L"");
    SysFreeString(bstrName);
    VariantClear(&vRole);
    VariantClear(&vState);
    return s;
}

// The result keeps one slot for each child obtained, in the order given. TabList and ListChild
// pick children by position, so a child that is no object of its own must still take up its place.
std::vector<ComPtr<IAccessible>> Children(IAccessible* p) {
    std::vector<ComPtr<IAccessible>> out;
    LONG n = 0;
    if (FAILED(p->get_accChildCount(&n)) || n <= 0) return out;
    std::vector<VARIANT> v(static_cast<size_t>(n));
    LONG got = 0;
    // AccessibleChildren returns S_FALSE, which is no failure, when it gives fewer children than
    // asked for. The loop therefore runs to got and not to n.
    if (FAILED(AccessibleChildren(p, 0, n, v.data(), &got))) return out;
    for (LONG i = 0; i < got; ++i) {
        ComPtr<IAccessible> pChild;
        // A child given only as a number, or one without IAccessible, leaves pChild null, and the
        // null is stored.
        if (v[static_cast<size_t>(i)].vt == VT_DISPATCH && v[static_cast<size_t>(i)].pdispVal)
            v[static_cast<size_t>(i)].pdispVal->QueryInterface(IID_IAccessible,
                                                               reinterpret_cast<void**>(pChild.GetAddressOf()));
        out.push_back(pChild);
        // This drops the array's own reference; pChild holds a separate one from QueryInterface.
        VariantClear(&v[static_cast<size_t>(i)]);
    }
    return out;
}

// Both are set once in wmain, before any command runs. They are globals because the window and
// event callbacks need them too, and an event callback has no parameter for data of the caller.
HWND g_hFrame = nullptr;
HWND g_hClient = nullptr;

// On failure the error line is printed here and null returned, so callers just return 1.
ComPtr<IAccessible> ClientObject() {
    ComPtr<IAccessible> p;
    HRESULT hr = AccessibleObjectFromWindow(g_hClient, static_cast<DWORD>(OBJID_CLIENT),
                                            IID_IAccessible, reinterpret_cast<void**>(p.GetAddressOf()));
    if (FAILED(hr)) Print(L"error AccessibleObjectFromWindow " + Hex(hr));
    return p;
}

// The page tab list is taken by position: it is the client object's first child. Null means that
// there are no children or that the first is not an object.
ComPtr<IAccessible> TabList(IAccessible* pClient) {
    std::vector<ComPtr<IAccessible>> kids = Children(pClient);
    if (kids.empty() || !kids[0]) return nullptr;
    return kids[0];
}

int Tree() {
    ComPtr<IAccessible> pClient = ClientObject();
    if (!pClient) return 1;
    Print(L"client " + Describe(pClient.Get(), Self()));
    std::vector<ComPtr<IAccessible>> kids = Children(pClient.Get());
    for (size_t i = 0; i < kids.size(); ++i) {
        if (!kids[i]) {
            Print(L"child none");
            continue;
        }
        // Stays null, and prints as 0x00000000, if the child has no window to name.
        HWND h = nullptr;
        WindowFromAccessibleObject(kids[i].Get(), &h);
        // Window handles carry only 32 significant bits, so the cut to LONG loses nothing in a
        // 64-bit build.
        Print(L"child " + Hex(static_cast<LONG>(reinterpret_cast<INT_PTR>(h))) + L" " +
              Describe(kids[i].Get(), Self()));
        // Only the first child is opened up further, the same one that TabList takes; the others
        // get a single line.
        if (i == 0) {
            for (const ComPtr<IAccessible>& item : Children(kids[i].Get()))
                Print(item ? L"item " + Describe(item.Get(), Self()) : std::wstring(L"item none"));
        }
    }
    return 0;
}

int Point(LONG x, LONG y) {
    ComPtr<IAccessible> p;
    VARIANT v;
    VariantInit(&v);
    // The answer is a pair: an object and a child id within it. Describe must get v and not
    // Self(), or a hit on a simple element would be reported as its whole container.
    HRESULT hr = AccessibleObjectFromPoint(POINT{x, y}, p.GetAddressOf(), &v);
    if (FAILED(hr) || !p) {
        Print(L"error AccessibleObjectFromPoint " + Hex(hr));
        return 1;
    }
    Print(L"hit " + Describe(p.Get(), v));
    return 0;
}

// Tooltips are top-level windows, so they are told apart by process and class, and hidden ones are
// passed over. FALSE ends the enumeration with the first match stored through lParam.
BOOL CALLBACK FindTip(HWND hWnd, LPARAM lParam) {
    DWORD dwPid = 0, dwFramePid = 0;
    GetWindowThreadProcessId(hWnd, &dwPid);
    GetWindowThreadProcessId(g_hFrame, &dwFramePid);
    wchar_t sClass[64] = {};
    GetClassNameW(hWnd, sClass, 64);
    if (dwPid == dwFramePid && _wcsicmp(sClass, L"tooltips_class32") == 0 && IsWindowVisible(hWnd)) {
        *reinterpret_cast<HWND*>(lParam) = hWnd;
        return FALSE;
    }
    return TRUE;
}

int ToolTip() {
    HWND hTip = nullptr;
    // EnumWindows also returns FALSE when the callback stops it, so success is read from hTip and
    // not from the return value.
    EnumWindows(FindTip, reinterpret_cast<LPARAM>(&hTip));
    if (!hTip) {
        // No shown tooltip is a valid answer and not an error, hence the exit code 0.
        Print(L"tip none");
        return 0;
    }
    RECT rc = {};
    GetWindowRect(hTip, &rc);
    wchar_t sText[512] = {};
    // GetWindowTextW does not ask a window of another process for its text; it reads the stored
    // caption. The message reaches the tooltip's own procedure, and the system carries the text
    // back across the process boundary.
    SendMessageW(hTip, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(sText));
    Print(L"tip " + std::to_wstring(rc.left) + L" " + std::to_wstring(rc.top) + L" " +
          std::to_wstring(rc.right - rc.left) + L" " + std::to_wstring(rc.bottom - rc.top) + L" " +
          sText);
    return 0;
}

// A list child: a tab position (1-based), or left, right, close.
ComPtr<IAccessible> ListChild(IAccessible* pList, const wchar_t* sItem) {
    // The last three children are the buttons left, right and close, in this order, and the tabs
    // come before them. With two tabs there are five children, so nTabs is 2 and "close" gives k =
    // 5, which is items[4].
    std::vector<ComPtr<IAccessible>> items = Children(pList);
    // The test keeps the unsigned subtraction from wrapping round when there are fewer than three
    // children.
    const size_t nTabs = items.size() >= 3 ? items.size() - 3 : 0;
    size_t k = 0;
    if (std::wcscmp(sItem, L"left") == 0) k = nTabs + 1;
    else if (std::wcscmp(sItem, L"right") == 0) k = nTabs + 2;
    else if (std::wcscmp(sItem, L"close") == 0) k = nTabs + 3;
    else k = static_cast<size_t>(_wtoi(sItem));
    // This also catches bad input: text that is no number gives 0, and a negative number becomes a
    // huge size_t.
    if (k < 1 || k > items.size()) return nullptr;
    return items[k - 1];
}

int Do(const wchar_t* sItem) {
    ComPtr<IAccessible> pClient = ClientObject();
    if (!pClient) return 1;
    ComPtr<IAccessible> pList = TabList(pClient.Get());
    ComPtr<IAccessible> pItem = pList ? ListChild(pList.Get(), sItem) : nullptr;
    if (!pItem) {
        Print(L"error no item");
        return 1;
    }
    // The item is described before the action, because afterwards it may have moved or gone.
    Print(L"do " + Describe(pItem.Get(), Self()));
    // A failing action still ends with exit code 0; the script judges it by the printed result
    // code.
    Print(L"done " + Hex(pItem->accDoDefaultAction(Self())));
    return 0;
}

// The hook in Events takes a whole range of event numbers, and focus and state changes lie between
// the named ones. Those come out as "other".
const wchar_t* EventName(DWORD e) {
    switch (e) {
    case EVENT_OBJECT_REORDER: return L"reorder";
    case EVENT_OBJECT_NAMECHANGE: return L"name";
    case EVENT_OBJECT_SELECTION: return L"selection";
    case EVENT_OBJECT_LOCATIONCHANGE: return L"location";
    default: return L"other";
    }
}

void CALLBACK OnEvent(HWINEVENTHOOK, DWORD dwEvent, HWND hWnd, LONG idObject, LONG idChild, DWORD,
                      DWORD) {
    // The hook covers the whole process, so events of the pages, of controls and of other parts of
    // the windows arrive here too. Only those of the MDI client's client object are printed.
    if (hWnd != g_hClient || idObject != OBJID_CLIENT) return;
    ComPtr<IAccessible> p;
    VARIANT v;
    VariantInit(&v);
    // The object is fetched when the event is delivered, which is later than when it was raised,
    // so the description shows the state at that moment. If the child is gone by then, the line
    // ends after the child id.
    HRESULT hr = AccessibleObjectFromEvent(hWnd, static_cast<DWORD>(idObject),
                                           static_cast<DWORD>(idChild), p.GetAddressOf(), &v);
    std::wstring s = std::wstring(L"event ") + EventName(dwEvent) + L" " + std::to_wstring(idChild);
    if (SUCCEEDED(hr) && p) s += L" " + Describe(p.Get(), v);
    Print(s);
}

int Events(DWORD dwMs) {
    DWORD dwPid = 0;
    GetWindowThreadProcessId(g_hFrame, &dwPid);
    // Out of context means that no module is loaded into the program: the events are queued to
    // this thread and OnEvent runs here. The 0 after the process id takes in all its threads.
    HWINEVENTHOOK hHook = SetWinEventHook(EVENT_OBJECT_REORDER, EVENT_OBJECT_NAMECHANGE, nullptr,
                                          OnEvent, dwPid, 0, WINEVENT_OUTOFCONTEXT);
    if (!hHook) {
        Print(L"error SetWinEventHook");
        return 1;
    }
    // Printed only once the hook is in place, so a script that waits for this line misses no event
    // it then causes.
    Print(L"listening");
    // The signed difference keeps working when the tick count wraps: with an end of 0x00000010 and
    // a present count of 0xFFFFFFF0 it is 32, still above 0.
    const DWORD dwEnd = GetTickCount() + dwMs;
    while (static_cast<LONG>(dwEnd - GetTickCount()) > 0) {
        // The wait ends after 20 ms even without input, so that the loop sees its time run out.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        // OnEvent is called only while this thread fetches messages; without this loop nothing
        // would be printed.
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
    UnhookWinEvent(hHook);
    return 0;
}

// The references to client, list and tab are kept across the frame's end, to show what the objects
// answer once their windows are gone.
int Hold(DWORD dwMs) {
    ComPtr<IAccessible> pClient = ClientObject();
    if (!pClient) return 1;
    ComPtr<IAccessible> pList = TabList(pClient.Get());
    ComPtr<IAccessible> pTab = pList ? ListChild(pList.Get(), L"1") : nullptr;
    if (!pTab) {
        Print(L"error no tab");
        return 1;
    }
    Print(L"held " + Describe(pTab.Get(), Self()));
    // Posted and not sent, so that this process does not wait inside the program's closing, and
    // the time limit below holds.
    PostMessageW(g_hFrame, WM_CLOSE, 0, 0);
    const DWORD dwEnd = GetTickCount() + dwMs;
    while (IsWindow(g_hFrame) && static_cast<LONG>(dwEnd - GetTickCount()) > 0) Sleep(50);
    // The calls below are made in either case; this line tells the script which case their codes
    // belong to.
    Print(IsWindow(g_hFrame) ? L"frame still open" : L"frame closed");
    BSTR b = nullptr;
    // Only the result codes matter from here on. The numbers are never read, so they need no
    // starting values, while the string, variant and interface must be released.
    LONG x, y, w, h, n;
    IDispatch* pDisp = nullptr;
    VARIANT v;
    VariantInit(&v);
    Print(L"tab name " + Hex(pTab->get_accName(Self(), &b)));
    SysFreeString(b);
    Print(L"tab location " + Hex(pTab->accLocation(&x, &y, &w, &h, Self())));
    Print(L"tab action " + Hex(pTab->accDoDefaultAction(Self())));
    Print(L"list children " + Hex(pList->get_accChildCount(&n)));
    Print(L"list hittest " + Hex(pList->accHitTest(0, 0, &v)));
    VariantClear(&v);
    Print(L"client children " + Hex(pClient->get_accChildCount(&n)));
    Print(L"client parent " + Hex(pClient->get_accParent(&pDisp)));
    if (pDisp) pDisp->Release();
    return 0;
}

struct RenameSearch {
    const wchar_t* sOld;
    HWND hFound;
};

// EnumChildWindows also visits the windows inside the pages, so the parent test is what keeps a
// control with the same caption from matching. The caption must match exactly, and the first of
// several equal ones wins.
BOOL CALLBACK FindCaption(HWND hWnd, LPARAM lParam) {
    auto* p = reinterpret_cast<RenameSearch*>(lParam);
    wchar_t sText[512] = {};
    GetWindowTextW(hWnd, sText, 512);
    if (GetParent(hWnd) == g_hClient && std::wcscmp(sText, p->sOld) == 0) {
        p->hFound = hWnd;
        return FALSE;
    }
    return TRUE;
}

int Rename(const wchar_t* sOld, const wchar_t* sNew) {
    RenameSearch search = {sOld, nullptr};
    EnumChildWindows(g_hClient, FindCaption, reinterpret_cast<LPARAM>(&search));
    if (!search.hFound) {
        Print(L"error no page");
        return 1;
    }
    SetWindowTextW(search.hFound, sNew);
    Print(L"renamed");
    return 0;
}

// As in FindCaption, only direct children of the MDI client count. It always returns TRUE, since
// every child has to be seen.
BOOL CALLBACK CountOfClass(HWND hWnd, LPARAM lParam) {
    auto* p = reinterpret_cast<std::pair<const wchar_t*, int>*>(lParam);
    wchar_t sClass[128] = {};
    GetClassNameW(hWnd, sClass, 128);
    if (GetParent(hWnd) == g_hClient && std::wcscmp(sClass, p->first) == 0) ++p->second;
    return TRUE;
}

int MdiCreate(const wchar_t* sClass) {
    MDICREATESTRUCTW mcs = {};
    mcs.szClass = sClass;
    mcs.szTitle = L"from another process";
    mcs.x = mcs.y = mcs.cx = mcs.cy = CW_USEDEFAULT;
    mcs.lParam = 0;
    DWORD_PTR lResult = 0;
    // The system copies the structure and its strings into the other process for this message. The
    // limit of 10 seconds turns a program that hangs into an error line instead of a script that
    // never ends.
    if (!SendMessageTimeoutW(g_hClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs),
                             SMTO_NORMAL, 10000, &lResult)) {
        Print(L"error no answer");
        return 1;
    }
    std::pair<const wchar_t*, int> count(sClass, 0);
    EnumChildWindows(g_hClient, CountOfClass, reinterpret_cast<LPARAM>(&count));
    wchar_t sLine[96];
    // The handle is reduced to 1 or 0, so the output is the same from run to run: a window made as
    // the only one of its class gives "created 1 children 1".
    std::swprintf(sLine, 96, L"created %lu children %d", static_cast<unsigned long>(lResult != 0),
                  count.second);
    Print(sLine);
    return 0;
}

}  // namespace

// The exit code is 0 for a command carried out, 1 for a failure that has printed an error line,
// and 2 for a missing argument or an unknown command.
int wmain(int argc, wchar_t** argv) {
    if (argc < 3) return 2;
    // The accessibility calls hand out COM objects of another process, so COM must be running on
    // this thread first.
    CoInitialize(nullptr);
    g_hFrame = argv[1][0] == L'=' ? FindWindowW(nullptr, argv[1] + 1) : FindWindowW(argv[1], nullptr);
    g_hClient = g_hFrame ? FindWindowExW(g_hFrame, nullptr, L"MDIClient", nullptr) : nullptr;
    if (!g_hClient) {
        Print(L"error no frame");
        return 1;
    }
    const std::wstring sCommand = argv[2];
    int r = 2;
    if (sCommand == L"tree") r = Tree();
    else if (sCommand == L"point" && argc >= 5) r = Point(_wtoi(argv[3]), _wtoi(argv[4]));
    else if (sCommand == L"tooltip") r = ToolTip();
    else if (sCommand == L"do" && argc >= 4) r = Do(argv[3]);
    else if (sCommand == L"events" && argc >= 4) r = Events(static_cast<DWORD>(_wtoi(argv[3])));
    else if (sCommand == L"rename" && argc >= 5) r = Rename(argv[3], argv[4]);
    else if (sCommand == L"mdicreate" && argc >= 4) r = MdiCreate(argv[3]);
    else if (sCommand == L"hold" && argc >= 4) r = Hold(static_cast<DWORD>(_wtoi(argv[3])));
    // By now the commands have returned and their local ComPtrs have released the objects, which
    // has to happen before COM is shut down.
    CoUninitialize();
    return r;
}
