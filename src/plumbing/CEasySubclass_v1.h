// CEasySubclass_v1: subclasses one window with a block of x86 machine code
// (the thunk) that filters messages against a Before list and an After list
// and calls an ISubclassingSink around the window's previous procedure.
#pragma once

#include "ISubclassingSink.h"

#include <windows.h>
#include <oaidl.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

class CEasySubclass_v1 {
public:
    CEasySubclass_v1();
    ~CEasySubclass_v1();  // UnSubclass, ignoring any failure
    CEasySubclass_v1(const CEasySubclass_v1&) = delete;
    CEasySubclass_v1& operator=(const CEasySubclass_v1&) = delete;

    // Installs the thunk on hWnd. False when this object already subclasses
    // a window. WeakReference false keeps a counted reference to Sink.
    // The thunk is installed and calls on with the window's own character
    // set (SetWindowLongW / CallWindowProcW for a Unicode window, the A forms
    // otherwise), so that text messages pass unconverted.
    bool Subclass(int32_t hWnd, ISubclassingSink* Sink, bool WeakReference = false,
                  bool DontFree = false);
    // Detaches from the window. False when no window is subclassed.
    bool UnSubclass();

    // Add message numbers, in order. True only when every number was new.
    bool AddBeforeMsgs(std::initializer_list<int32_t> uMsgs);
    bool AddAfterMsgs(std::initializer_list<int32_t> uMsgs);
    bool AddBeforeMsgs(const std::vector<int32_t>& uMsgs);
    bool AddAfterMsgs(const std::vector<int32_t>& uMsgs);

    // Calls the previous window procedure of the subclassed window: VT_I4
    // with its result, VT_EMPTY when no window is subclassed. The caller owns
    // the VARIANT (VariantClear is harmless on both kinds).
    VARIANT CallOrigWndProc(int32_t uMsg, int32_t wParam, int32_t lParam);

    // The subclassed window, 0 when none.
    int32_t hWnd() const;

    // Anything the owner wants to keep here, object references included.
    VARIANT Tag() const;                 // a copy (VariantCopy) of what is stored
    void Tag(const VARIANT& value);      // stores a copy; objects are AddRef'd

    // Address of the thunk block; the first read allocates it.
    int32_t ThunkAddress();

    static bool IsWinNT();
    static int32_t GetExportAddress(const char* sModule, const char* sFunction);

    // The executable heap that holds every thunk block (for tests that
    // account for blocks with HeapWalk).
    static HANDLE ThunkHeap();

    // Frees the blocks that UnSubclass took out of their window's chain while
    // DontFree was set (such a block may still be running the message that
    // called UnSubclass, so it cannot be freed there). Call it only where no
    // window procedure of this thread is running: from the outermost message
    // loop, for example after it ended.
    static void ReleaseRetiredBlocks();

    // Tests only: the run-state probe that Subclass puts in the probe slot
    // (0 = none, the normal case in the program). A probe is a __stdcall
    // function without arguments returning 0, 2 or anything else.
    static void SetProbeForTesting(int32_t (__stdcall* probe)());

private:
    // The thunk image exactly as it stands in a block: the code (assembled
    // from SubclassThunk.S) followed by the twelve slots it reads.
#pragma pack(push, 1)
    struct ThunkImage {
        uint32_t uCode[100];
        int32_t lHwnd;            // 400: subclassed window, 0 when none
        int32_t lPrevProc;        // 404: the procedure the thunk replaced
        int32_t lSink;            // 408: ISubclassingSink*, not counted
        int32_t lMsgBlock;        // 412: Before entries then After entries
        int32_t lBeforeCount;     // 416
        int32_t lAfterCount;      // 420
        int32_t lCallWindowProc;  // 424: user32!CallWindowProcW (A for ANSI windows)
        int32_t lSetWindowLong;   // 428: user32!SetWindowLongW (A for ANSI windows)
        int32_t lProbe;           // 432: run-state probe, or 0
        int32_t lHeapFree;        // 436: kernel32!HeapFree
        int32_t lHeap;            // 440: heap that holds the block, or 0
        int32_t lRelease;         // 444: ReleaseBlock, the block's way out when it frees itself
    };
    // A block: the image, then the count of the block's calls now running,
    // kept by the running code (the image is copied over the block while
    // calls of it run, so the count is no part of it). Bit 31 of the count
    // marks a block to be released when its last call ends: the code sets it
    // at WM_NCDESTROY, UnSubclass for a block it takes out of a chain while
    // a call of it runs.
    struct ThunkBlock {
        ThunkImage uImage;
        int32_t lCalls;           // 448
    };
#pragma pack(pop)
    friend struct ThunkImageLayout;

    bool AddMsg(std::vector<int32_t>& uList, int32_t uMsg);
    static int32_t FindMsg(const std::vector<int32_t>& uList, int32_t uMsg);
    bool RefreshThunk();
    void CopyImageToBlock();
    void RetireBlock();
    ThunkBlock* Block() const;
    void ReleaseOnLastReturn();
    int32_t GetWndProc(HWND hWnd) const;  // with the window's character set
    int32_t SetWndProc(HWND hWnd, int32_t lProc) const;
    void FreeMsgBlock();

    ThunkImage m_uThunk;
    int32_t m_lThunkAddress = 0;          // the block, 0 until first needed
    std::vector<int32_t> m_uBeforeMsgs;
    std::vector<int32_t> m_uAfterMsgs;
    VARIANT m_vTag;
    ISubclassingSink* m_oSink = nullptr;  // counted; only without WeakReference
    bool m_bDontFree = false;
    bool m_bUnicode = true;  // the subclassed window's character set
};
