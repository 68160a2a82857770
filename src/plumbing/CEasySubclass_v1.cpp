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

// The thunk reads its slots at fixed offsets behind its 400 bytes of code.
struct ThunkImageLayout {
    using T = CEasySubclass_v1::ThunkImage;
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
    static_assert(sizeof(T) == 444, "thunk block size");
};

namespace {

// The 400 bytes of SubclassThunk.S as 32-bit little-endian words. Regenerate
// with src/plumbing/thunk-text.sh; a test checks that the two agree.
// thunk text begin
const char kThunkText[] =
    "50C03160 E8E58950 00000000 84C3815B 8B000001 C985104B 738B6474 30458B0C 0874063B 4904C683 "
    "52EBF675 8520438B FF1F74C0 02F883D0 45FF0575 853FEB00 FF0F75C0 FC6A0473 FF2C75FF 63831C53 "
    "438B0008 74C08508 85108B25 8D1F7ED2 8D51384D 8D51344D 8D51304D 8D512C4D 5551044D 2052FF50 "
    "00007D83 75FF6975 3475FF38 FF3075FF 73FF2C75 1853FF04 83044589 7500007D 144B8B4E 4774C985 "
    "8B0C738B 348D1043 30458B86 0874063B 4904C683 2FEBF675 8520438B FF0774C0 02F883D0 438B2174 "
    "74C08508 85108B1A FF147ED2 75FF3875 3075FF34 8D2C75FF 5051044D 811C52FF 0082307D 0D740000 "
    "8904458B 658D2445 10C26108 00238300 8528738B 8BE974F6 75FF2C7D 57EB6A04 8B1C53FF 4D89284D "
    "307D892C EB3445C7 89FFFFFF 8B8D3845 FFFFFE70 83284D89 89002465 4B8B2075 1C4D891C 8B244B8B "
    "4D891855 8BD38918 758B087D 104D8B0C 8918658D CCCCC3CD CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC "
    "CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC";
// thunk text end

int32_t(__stdcall* g_pProbe)() = nullptr;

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
        if (!m_bDontFree) {
            HeapFree(ThunkHeap(), 0, reinterpret_cast<void*>(m_lThunkAddress));
            m_lThunkAddress = 0;
        } else {
            RetireBlock();
        }
    }

    m_uThunk.lHwnd = 0;
    bool bWindowExists = IsWindow(hWnd) != FALSE;
    if (m_lThunkAddress != 0) {
        if (bWindowExists) {
            // Another procedure calls the block (or DontFree keeps it): leave
            // it behind passing every message on; it releases itself at
            // WM_NCDESTROY.
            if (!IsWinNT() && m_bDontFree) m_uThunk.lHeap = 0;
            CopyImageToBlock();
        }
        // When the window is gone, the block released itself already.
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
        void* pBlock = HeapAlloc(ThunkHeap(), 0, sizeof(ThunkImage));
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

void CEasySubclass_v1::ReleaseRetiredBlocks() {
    for (int32_t lBlock : RetiredBlocks())
        HeapFree(ThunkHeap(), 0, reinterpret_cast<void*>(lBlock));
    RetiredBlocks().clear();
}

void CEasySubclass_v1::CopyImageToBlock() {
    if (m_lThunkAddress == 0) return;
    void* pBlock = reinterpret_cast<void*>(m_lThunkAddress);
    std::memcpy(pBlock, &m_uThunk, sizeof(m_uThunk));
    FlushInstructionCache(GetCurrentProcess(), pBlock, sizeof(m_uThunk));
}

void CEasySubclass_v1::FreeMsgBlock() {
    if (m_uThunk.lMsgBlock == 0) return;
    HeapFree(GetProcessHeap(), 0, reinterpret_cast<void*>(m_uThunk.lMsgBlock));
    m_uThunk.lMsgBlock = 0;
}
