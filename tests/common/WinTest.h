// Helpers for tests on real windows: pumping the queue, recording messages
// and comparing them with an expected sequence, reading pixels back and
// driving real X input.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// Dispatches every pending message of this thread; with ms > 0 keeps doing
// so until that many milliseconds have passed.
void PumpMessages(DWORD ms = 0);

struct RecordedMessage {
    HWND hWnd;
    UINT uMsg;
    WPARAM wParam;
    LPARAM lParam;
};

// Text of recorded messages, one a line.
std::string DumpMessages(const std::vector<RecordedMessage>& items);

// A list of messages, to be compared with a table of expected ones
// (OkSequence, MessageSequence.h).
class MessageLog {
public:
    void Add(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
        m_items.push_back({hWnd, uMsg, wParam, lParam});
    }
    void Clear() { m_items.clear(); }
    const std::vector<RecordedMessage>& Items() const { return m_items; }

    // Messages numbers only, in order.
    std::vector<UINT> Numbers() const;

    // Text of the whole log, one message a line.
    std::string Dump() const { return DumpMessages(m_items); }

private:
    std::vector<RecordedMessage> m_items;
};

// Number of allocated blocks in a heap (HeapWalk), e.g. the heap that holds
// the subclass thunks.
int CountBusyHeapBlocks(HANDLE hHeap);

// How many GDI objects (pens) and USER objects (menus) the process can
// still make; every one made is deleted again. A leak shows as fewer.
long FreeGdiHandles();
long FreeUserHandles();

// Registers a window class once (by name) with the given procedure.
ATOM RegisterTestClass(const wchar_t* name, WNDPROC proc);

// The pixels of a rectangle of a device context (the screen's too), top row
// first, each as 0x00RRGGBB.
std::vector<uint32_t> ReadPixels(HDC hFrom, const RECT& rc);

// Runs xdotool, a Unix program, with the given arguments and waits for it
// (real X input: pointer moves, clicks, keys); false when it cannot start.
bool RunXdotool(const std::string& sArgs);
