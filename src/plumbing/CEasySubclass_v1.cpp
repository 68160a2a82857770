// CEasySubclass_v1: subclasses one window with a thunk block of x86 code
// (SubclassThunk.S) that filters its messages and calls an ISubclassingSink.
#include "CEasySubclass_v1.h"

#include "Platform.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

const IID IID_ISubclassingSink = {0x012A34BE, 0x6FB0, 0x418A,
                                  {0xA9, 0x4F, 0x93, 0xB7, 0x40, 0x50, 0xA6, 0x80}};

// The thunk reads its slots at fixed offsets behind its 400 bytes of code,
// and its call count behind them (SubclassThunk.S).
struct ThunkImageLayout {
    using T = CEasySubclass_v1::ThunkImage;
    using B = CEasySubclass_v1::ThunkBlock;
    static_assert(offsetof(T, lHwnd) == 400, "window slot");
    static_assert(offsetof(T, lPrevProc) == 404, "previous procedure slot");
    static_assert(offsetof(T, lSink) == 408, "sink slot");
    static_assert(offsetof(T, lMsgBlock) == 412, "message block slot");
    static_assert(offsetof(T, lBeforeCount) == 416, "Before count slot");
    static_assert(offsetof(T, lAfterCount) == 420, "After count slot");
    static_assert(offsetof(T, lCallWindowProc) == 424, "CallWindowProc slot");
    static_assert(offsetof(T, lSetWindowLong) == 428, "SetWindowLong slot");
    static_assert(offsetof(T, lProbe) == 432, "probe slot");
    static_assert(offsetof(T, lHeapFree) == 436, "HeapFree slot");
    static_assert(offsetof(T, lHeap) == 440, "heap slot");
    static_assert(offsetof(T, lRelease) == 444, "release routine slot");
    static_assert(sizeof(T) == 448, "thunk image size");
    static_assert(offsetof(B, uImage) == 0, "the image starts the block");
    static_assert(offsetof(B, lCalls) == 448, "call count");
    static_assert(sizeof(B) == 452, "thunk block size");
};

namespace {

// The 400 bytes of SubclassThunk.S as 32-bit little-endian words. Regenerate
// with src/plumbing/thunk-text.sh; a test checks that the two agree.
// thunk text begin
const char kThunkText[] =
    "50C03160 E8E58950 00000000 84C3815B FF000001 4B8B3043 74C98510 0C738B64 3B30458B 83087406 "
    "754904C6 8B52EBF6 C0852043 D0FF1F74 7502F883 0045FF05 C0853FEB 73FF0F75 FFFC6A04 53FF2C75 "
    "0863831C 08438B00 2574C085 D285108B 4D8D1F7E 4D8D5138 4D8D5134 4D8D5130 4D8D512C 50555104 "
    "832052FF 7500007D 3875FF69 FF3475FF 75FF3075 0473FF2C 891853FF 7D830445 4E750000 85144B8B "
    "8B4774C9 438B0C73 86348D10 3B30458B 83087406 754904C6 8B2FEBF6 C0852043 D0FF0774 7402F883 "
    "08438B21 1A74C085 D285108B 75FF147E 3475FF38 FF3075FF 4D8D2C75 FF505104 7D811C52 00008230 "
    "830A7500 4B810023 00000030 304BFF80 00307B81 74800000 04458B0D 8D244589 C2610865 738B0010 "
    "74F68528 24438BEC 892C4589 838D3075 FFFFFE70 8B344589 45890445 2C438B38 8D244589 FF610865 "
    "CCCCCCE0 CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC "
    "CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC";
// thunk text end

int32_t(__stdcall* g_pProbe)() = nullptr;

// Bit 31 of a block's call count: the block is released when its last
// running call returns.
const int32_t kReleaseDue = static_cast<int32_t>(0x80000000u);

// Where a block that frees itself goes instead of returning (SubclassThunk.S,
// release): it arrives with its caller's return address on the stack and
// these four values in place of the window procedure's arguments, frees the
// block with HeapFree from the block's slot, and returns the message's result
// to the block's caller, removing the four values as the window procedure
// would have. No code of the block runs after the release.
LRESULT __stdcall ReleaseBlock(int32_t lHeapFree, HANDLE hHeap, void* pBlock, LRESULT lResult) {
    auto* pHeapFree = reinterpret_cast<BOOL(WINAPI*)(HANDLE, DWORD, LPVOID)>(lHeapFree);
    pHeapFree(hHeap, 0, pBlock);
    return lResult;
}

// The code words of the thunk text.
std::vector<uint32_t> ReadThunkText() {
    std::vector<uint32_t> uWords(100);
    const char* p = kThunkText;
    for (uint32_t& uWord : uWords) {
        char* pEnd = nullptr;
        uWord = static_cast<uint32_t>(std::strtoul(p, &pEnd, 16));
        p = (*pEnd == ' ') ? pEnd + 1 : pEnd;
    }
    return uWords;
}

// Copies the code into a thunk image; the text is read only once for the
// process.
void LoadThunkCode(uint32_t (&uCode)[100]) {
    static const std::vector<uint32_t> uWords = ReadThunkText();
    std::memcpy(uCode, uWords.data(), sizeof(uCode));
}

HWND AsHwnd(int32_t hWnd) { return reinterpret_cast<HWND>(static_cast<intptr_t>(hWnd)); }

}  // namespace

CEasySubclass_v1::CEasySubclass_v1() {
    std::memset(&m_uThunk, 0, sizeof(m_uThunk));
    LoadThunkCode(m_uThunk.uCode);
    VariantInit(&m_vTag);
}

CEasySubclass_v1::~CEasySubclass_v1() {
    UnSubclass();
    // A block that no window ever ran (allocated by ThunkAddress or by adding
    // messages while idle) and the message block belong to no one else.
    if (m_lThunkAddress != 0) HeapFree(ThunkHeap(), 0, reinterpret_cast<void*>(m_lThunkAddress));
    FreeMsgBlock();
    if (m_oSink) m_oSink->Release();
    VariantClear(&m_vTag);
}

HANDLE CEasySubclass_v1::ThunkHeap() {
    // The blocks hold code: they need memory that may be executed, which the
    // process heap is not when data execution prevention is on.
    static HANDLE hHeap = HeapCreate(HEAP_CREATE_ENABLE_EXECUTE, 0, 0);
    return hHeap;
}

void CEasySubclass_v1::SetProbeForTesting(int32_t(__stdcall* probe)()) { g_pProbe = probe; }

bool CEasySubclass_v1::Subclass(int32_t hWnd, ISubclassingSink* Sink, bool WeakReference,
                                bool DontFree) {
    if (m_uThunk.lHwnd != 0) return false;

    m_bDontFree = DontFree;
    m_uThunk.lHwnd = hWnd;
    if (m_oSink) m_oSink->Release();
    m_oSink = nullptr;
    if (!WeakReference && Sink) {
        Sink->AddRef();
        m_oSink = Sink;
    }
    m_uThunk.lSink = reinterpret_cast<int32_t>(Sink);

    // A Unicode window subclassed through the A functions would become an
    // ANSI window, and text outside the ANSI code page would be lost on its
    // way through the thunk.
    m_bUnicode = IsWindowUnicode(AsHwnd(hWnd)) != FALSE;
    m_uThunk.lCallWindowProc =
        GetExportAddress("user32", m_bUnicode ? "CallWindowProcW" : "CallWindowProcA");
    m_uThunk.lSetWindowLong =
        GetExportAddress("user32", m_bUnicode ? "SetWindowLongW" : "SetWindowLongA");
    m_uThunk.lProbe = reinterpret_cast<int32_t>(g_pProbe);
    m_uThunk.lHeapFree = GetExportAddress("kernel32", "HeapFree");
    m_uThunk.lHeap = reinterpret_cast<int32_t>(ThunkHeap());
    m_uThunk.lRelease = reinterpret_cast<int32_t>(&ReleaseBlock);

    // The block is installed before its slots are final; no message can reach
    // it before the copy below, since nothing here dispatches messages.
    int32_t lBlock = ThunkAddress();
    if (lBlock != 0) m_uThunk.lPrevProc = SetWndProc(AsHwnd(hWnd), lBlock);
    CopyImageToBlock();
    return RefreshThunk();
}

bool CEasySubclass_v1::UnSubclass() {
    if (m_uThunk.lHwnd == 0) return false;

    // The counted sink reference is dropped last: its release may run code
    // of the sink's that uses this object.
    ISubclassingSink* oSink = m_oSink;
    m_oSink = nullptr;
    m_uThunk.lSink = 0;
    m_uThunk.lBeforeCount = 0;
    m_uThunk.lAfterCount = 0;
    FreeMsgBlock();

    HWND hWnd = AsHwnd(m_uThunk.lHwnd);
    if (m_lThunkAddress != 0 && GetWndProc(hWnd) == m_lThunkAddress) {
        // Still the window's procedure: restore the chain.
        SetWndProc(hWnd, m_uThunk.lPrevProc);
        if (m_bDontFree) {
            RetireBlock();
        } else if (Block()->lCalls != 0) {
            ReleaseOnLastReturn();  // the message that called UnSubclass runs in it
        } else {
            HeapFree(ThunkHeap(), 0, reinterpret_cast<void*>(m_lThunkAddress));
            m_lThunkAddress = 0;
        }
    }

    m_uThunk.lHwnd = 0;
    bool bWindowExists = IsWindow(hWnd) != FALSE;
    if (m_lThunkAddress != 0) {
        if (bWindowExists) {
            // Another procedure calls the block: leave it behind passing
            // every message on; it releases itself once WM_NCDESTROY has
            // passed and its last running call has returned.
            if (!IsWinNT() && m_bDontFree) m_uThunk.lHeap = 0;
            CopyImageToBlock();
        }
        // When the window is gone, the block released itself already, or
        // does so when its last running call returns.
        m_lThunkAddress = 0;
    }

    if (oSink) oSink->Release();
    return true;
}

bool CEasySubclass_v1::AddBeforeMsgs(std::initializer_list<int32_t> uMsgs) {
    return AddBeforeMsgs(std::vector<int32_t>(uMsgs));
}

bool CEasySubclass_v1::AddAfterMsgs(std::initializer_list<int32_t> uMsgs) {
    return AddAfterMsgs(std::vector<int32_t>(uMsgs));
}

bool CEasySubclass_v1::AddBeforeMsgs(const std::vector<int32_t>& uMsgs) {
    bool bResult = true;
    for (int32_t uMsg : uMsgs) bResult = AddMsg(m_uBeforeMsgs, uMsg) && bResult;
    return bResult;
}

bool CEasySubclass_v1::AddAfterMsgs(const std::vector<int32_t>& uMsgs) {
    bool bResult = true;
    for (int32_t uMsg : uMsgs) bResult = AddMsg(m_uAfterMsgs, uMsg) && bResult;
    return bResult;
}

VARIANT CEasySubclass_v1::CallOrigWndProc(int32_t uMsg, int32_t wParam, int32_t lParam) {
    VARIANT vResult;
    VariantInit(&vResult);
    if (m_uThunk.lHwnd == 0) return vResult;
    auto* pCall = m_bUnicode ? CallWindowProcW : CallWindowProcA;
    vResult.vt = VT_I4;
    vResult.lVal = static_cast<LONG>(
        pCall(reinterpret_cast<WNDPROC>(m_uThunk.lPrevProc), AsHwnd(m_uThunk.lHwnd),
              static_cast<UINT>(uMsg), static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam)));
    return vResult;
}

int32_t CEasySubclass_v1::hWnd() const { return m_uThunk.lHwnd; }

VARIANT CEasySubclass_v1::Tag() const {
    VARIANT vCopy;
    VariantInit(&vCopy);
    VariantCopy(&vCopy, const_cast<VARIANT*>(&m_vTag));
    return vCopy;
}

void CEasySubclass_v1::Tag(const VARIANT& value) {
    VARIANT vCopy;
    VariantInit(&vCopy);
    if (FAILED(VariantCopy(&vCopy, const_cast<VARIANT*>(&value)))) return;
    VariantClear(&m_vTag);
    m_vTag = vCopy;
}

int32_t CEasySubclass_v1::ThunkAddress() {
    if (m_lThunkAddress == 0) {
        auto* pBlock = static_cast<ThunkBlock*>(HeapAlloc(ThunkHeap(), 0, sizeof(ThunkBlock)));
        if (pBlock) pBlock->lCalls = 0;
        m_lThunkAddress = reinterpret_cast<int32_t>(pBlock);
        CopyImageToBlock();  // the block holds the image before it can run
    }
    return m_lThunkAddress;
}

bool CEasySubclass_v1::IsWinNT() { return IsWindowsNT(); }

int32_t CEasySubclass_v1::GetExportAddress(const char* sModule, const char* sFunction) {
    HMODULE hModule = GetModuleHandleA(sModule);
    if (!hModule) return 0;
    return reinterpret_cast<int32_t>(GetProcAddress(hModule, sFunction));
}

bool CEasySubclass_v1::AddMsg(std::vector<int32_t>& uList, int32_t uMsg) {
    if (FindMsg(uList, uMsg) != -1) return false;
    uList.push_back(uMsg);
    return RefreshThunk();
}

int32_t CEasySubclass_v1::FindMsg(const std::vector<int32_t>& uList, int32_t uMsg) {
    for (size_t i = 0; i < uList.size(); ++i) {
        if (uList[i] == uMsg) return static_cast<int32_t>(i);
    }
    return -1;
}

bool CEasySubclass_v1::RefreshThunk() {
    FreeMsgBlock();
    size_t nBefore = m_uBeforeMsgs.size();
    size_t nAfter = m_uAfterMsgs.size();
    m_uThunk.lBeforeCount = 0;
    m_uThunk.lAfterCount = 0;
    if (nBefore + nAfter > 0) {
        auto* pMsgs = static_cast<int32_t*>(
            HeapAlloc(GetProcessHeap(), 0, (nBefore + nAfter) * sizeof(int32_t)));
        if (pMsgs) {
            std::memcpy(pMsgs, m_uBeforeMsgs.data(), nBefore * sizeof(int32_t));
            std::memcpy(pMsgs + nBefore, m_uAfterMsgs.data(), nAfter * sizeof(int32_t));
            m_uThunk.lMsgBlock = reinterpret_cast<int32_t>(pMsgs);
            m_uThunk.lBeforeCount = static_cast<int32_t>(nBefore);
            m_uThunk.lAfterCount = static_cast<int32_t>(nAfter);
        }
    }
    if (ThunkAddress() == 0) return false;
    CopyImageToBlock();
    return true;
}

int32_t CEasySubclass_v1::GetWndProc(HWND hWnd) const {
    return m_bUnicode ? GetWindowLongW(hWnd, GWL_WNDPROC) : GetWindowLongA(hWnd, GWL_WNDPROC);
}

int32_t CEasySubclass_v1::SetWndProc(HWND hWnd, int32_t lProc) const {
    return m_bUnicode ? SetWindowLongW(hWnd, GWL_WNDPROC, lProc)
                      : SetWindowLongA(hWnd, GWL_WNDPROC, lProc);
}

namespace {
// Blocks taken out of their window's chain while they may still be running
// (DontFree): nothing calls them any more, but the message that called
// UnSubclass may still be on its way back through one of them.
std::vector<int32_t>& RetiredBlocks() {
    static std::vector<int32_t> blocks;
    return blocks;
}
}  // namespace

// The block is out of the window's chain: it stays a pass-through for the
// message that may still be running in it, never frees itself (heap slot 0,
// so that a WM_NCDESTROY in flight cannot release it twice), and waits for
// ReleaseRetiredBlocks.
void CEasySubclass_v1::RetireBlock() {
    int32_t lHeap = m_uThunk.lHeap;
    m_uThunk.lHwnd = 0;
    m_uThunk.lHeap = 0;
    CopyImageToBlock();
    m_uThunk.lHeap = lHeap;
    RetiredBlocks().push_back(m_lThunkAddress);
    m_lThunkAddress = 0;
}

// The block is out of the window's chain but a call of it still runs (the
// message that called UnSubclass, say): it passes that call on to its end
// and releases itself when its last running call returns.
void CEasySubclass_v1::ReleaseOnLastReturn() {
    m_uThunk.lHwnd = 0;
    CopyImageToBlock();
    Block()->lCalls |= kReleaseDue;
    m_lThunkAddress = 0;
}

CEasySubclass_v1::ThunkBlock* CEasySubclass_v1::Block() const {
    return reinterpret_cast<ThunkBlock*>(m_lThunkAddress);
}

void CEasySubclass_v1::ReleaseRetiredBlocks() {
    for (int32_t lBlock : RetiredBlocks())
        HeapFree(ThunkHeap(), 0, reinterpret_cast<void*>(lBlock));
    RetiredBlocks().clear();
}

// The image only: the call count behind it belongs to the running code.
void CEasySubclass_v1::CopyImageToBlock() {
    if (m_lThunkAddress == 0) return;
    ThunkImage* pImage = &Block()->uImage;
    std::memcpy(pImage, &m_uThunk, sizeof(m_uThunk));
    FlushInstructionCache(GetCurrentProcess(), pImage, sizeof(m_uThunk));
}

void CEasySubclass_v1::FreeMsgBlock() {
    if (m_uThunk.lMsgBlock == 0) return;
    HeapFree(GetProcessHeap(), 0, reinterpret_cast<void*>(m_uThunk.lMsgBlock));
    m_uThunk.lMsgBlock = 0;
}
