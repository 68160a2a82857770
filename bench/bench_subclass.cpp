// bench_subclass: the cost of one message sent to a window, side by side in
// one run: not subclassed; through the thunk with the message on neither
// list; through the thunk with it on a list and a sink that does nothing;
// the subclass a Win32 programmer writes by hand (a static window procedure
// that finds its object through GWLP_USERDATA, a virtual call and
// CallWindowProc); a minimal thunk (this into ECX, a jump to the member, in
// an executable private heap as our thunk is); and the common controls'
// SetWindowSubclass with a procedure that calls DefSubclassProc. Each round
// sends a batch through every window in turn; the figures are the medians
// of the rounds, and the ratios the medians of the rounds' ratios of the
// costs that each subclass adds to the window without one.
#include "CEasySubclass_v1.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const UINT kMsg = WM_APP + 7;
const double kRoundNs = 4e6;  // each round of each variant lasts about 4 ms
const int kRounds = 151;

LRESULT CALLBACK PlainProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == kMsg) return static_cast<LRESULT>(wParam) + 1;
    return DefWindowProcW(hWnd, uMsg, wParam, lParam);
}

LRESULT CALLBACK ComctlSubclassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR, DWORD_PTR) {
    return DefSubclassProc(hWnd, uMsg, wParam, lParam);
}

// A sink that does nothing.
class NullSink : public ISubclassingSink {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** ppv) override {
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*,
                                     EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE After(int32_t*, int32_t, int32_t, int32_t, int32_t) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Before(VARIANT_BOOL*, int32_t*, int32_t*, int32_t*, int32_t*,
                                     int32_t*) override {
        return S_OK;
    }
};

// What both hand-made subclasses do with a message: the tab strip's ten
// messages would go to their handlers (here they only count); every other
// message goes to the previous procedure.
class SubclassBase {
public:
    virtual ~SubclassBase() = default;

protected:
    LRESULT Filter(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
        switch (uMsg) {
        case WM_NCCALCSIZE:
        case WM_WINDOWPOSCHANGING:
        case WM_WINDOWPOSCHANGED:
        case WM_MDIACTIVATE:
        case WM_SETCURSOR:
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_SYSCOLORCHANGE:
            ++m_lListed;
            break;
        default:
            break;
        }
        return CallWindowProcW(m_pPrevProc, hWnd, uMsg, wParam, lParam);
    }

    WNDPROC m_pPrevProc = nullptr;
    long m_lListed = 0;
};

// The subclass written by hand: the object in the window's user data, one
// virtual call to it.
class HandWrittenSubclass : public SubclassBase {
public:
    void Attach(HWND hWnd) {
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        m_pPrevProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StaticProc)));
    }
    void Detach(HWND hWnd) {
        SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pPrevProc));
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, 0);
    }

    virtual LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
        return Filter(hWnd, uMsg, wParam, lParam);
    }

private:
    static LRESULT CALLBACK StaticProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<HandWrittenSubclass*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
        return self->WindowProc(hWnd, uMsg, wParam, lParam);
    }
};

// The least a thunk can do: mov ecx, this; jmp to the member, which runs as
// a __thiscall procedure (it removes the four arguments itself, as the
// system's __stdcall call expects). The block lives in an executable heap of
// its own.
class MinimalThunkSubclass : public SubclassBase {
public:
    MinimalThunkSubclass() {
        m_hHeap = HeapCreate(HEAP_CREATE_ENABLE_EXECUTE, 0, 0);
        m_pCode = m_hHeap ? static_cast<unsigned char*>(HeapAlloc(m_hHeap, 0, 10)) : nullptr;
        if (!m_pCode) return;
        auto member = &MinimalThunkSubclass::WindowProc;
        uintptr_t target = 0;
        static_assert(sizeof(member) >= sizeof(target), "member pointer holds an address");
        std::memcpy(&target, &member, sizeof(target));  // a non-virtual member: its address
        const uint32_t self = reinterpret_cast<uint32_t>(this);
        const int32_t rel = static_cast<int32_t>(target - (reinterpret_cast<uintptr_t>(m_pCode) + 10));
        m_pCode[0] = 0xB9;  // mov ecx, imm32
        std::memcpy(m_pCode + 1, &self, 4);
        m_pCode[5] = 0xE9;  // jmp rel32
        std::memcpy(m_pCode + 6, &rel, 4);
        FlushInstructionCache(GetCurrentProcess(), m_pCode, 10);
    }
    ~MinimalThunkSubclass() override {
        if (m_hHeap) HeapDestroy(m_hHeap);
    }
    MinimalThunkSubclass(const MinimalThunkSubclass&) = delete;
    MinimalThunkSubclass& operator=(const MinimalThunkSubclass&) = delete;

    bool Attach(HWND hWnd) {
        if (!m_pCode) return false;
        m_pPrevProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pCode)));
        return true;
    }
    void Detach(HWND hWnd) {
        SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pPrevProc));
    }

    LRESULT __thiscall WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
        return Filter(hWnd, uMsg, wParam, lParam);
    }

private:
    HANDLE m_hHeap = nullptr;
    unsigned char* m_pCode = nullptr;
};

HWND CreateBenchWindow() {
    return CreateWindowExW(0, L"BenchSubclassWindow", L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                           nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

double NanosecondsPerMessage(HWND hWnd, int lMessages, double dTicksPerNs) {
    LARGE_INTEGER t0, t1;
    LRESULT lSum = 0;
    QueryPerformanceCounter(&t0);
    for (int i = 0; i < lMessages; ++i) lSum += SendMessageW(hWnd, kMsg, 1, 0);
    QueryPerformanceCounter(&t1);
    if (lSum != 2 * lMessages) std::printf("wrong results: %ld\n", static_cast<long>(lSum));
    return static_cast<double>(t1.QuadPart - t0.QuadPart) / dTicksPerNs / lMessages;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The middle half of the sorted rounds, as a spread.
void Quartiles(std::vector<double> v, double& dLow, double& dHigh) {
    std::sort(v.begin(), v.end());
    dLow = v[v.size() / 4];
    dHigh = v[(v.size() * 3) / 4];
}

}  // namespace

int main() {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = PlainProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"BenchSubclassWindow";
    RegisterClassExW(&wc);

    enum { kPlain, kThunk, kThunkSink, kHand, kMinimal, kComctl, kVariants };
    struct Variant {
        const char* sName;
        HWND hWnd;
        int lMessages;  // per round, calibrated
        std::vector<double> ns;
    };
    Variant variants[kVariants] = {
        {"not subclassed", CreateBenchWindow(), 0, {}},
        {"thunk, message on neither list", CreateBenchWindow(), 0, {}},
        {"thunk, message on a list, empty sink", CreateBenchWindow(), 0, {}},
        {"hand-written subclass (GWLP_USERDATA, virtual)", CreateBenchWindow(), 0, {}},
        {"minimal thunk (mov ecx, this; jmp member)", CreateBenchWindow(), 0, {}},
        {"comctl32 SetWindowSubclass + DefSubclassProc", CreateBenchWindow(), 0, {}},
    };

    // The tab strip's MDI client lists: the message on neither list is
    // compared with all ten entries; on a list, it is the last After entry.
    NullSink sink;
    CEasySubclass_v1 passThrough, withSink;
    const std::vector<int32_t> before = {0x83, 0x46, 0x47};
    const std::vector<int32_t> after = {0x222, 0x20, 0x200, 0x201, 0x202, 0x205, 0x15};
    passThrough.AddBeforeMsgs(before);
    passThrough.AddAfterMsgs(after);
    passThrough.Subclass(reinterpret_cast<int32_t>(variants[kThunk].hWnd), &sink);
    withSink.AddBeforeMsgs(before);
    withSink.AddAfterMsgs(after);
    withSink.AddAfterMsgs({static_cast<int32_t>(kMsg)});
    withSink.Subclass(reinterpret_cast<int32_t>(variants[kThunkSink].hWnd), &sink);
    HandWrittenSubclass handWritten;
    handWritten.Attach(variants[kHand].hWnd);
    MinimalThunkSubclass minimal;
    if (!minimal.Attach(variants[kMinimal].hWnd)) {
        std::printf("no executable block for the minimal thunk\n");
        return 0;
    }
    SetWindowSubclass(variants[kComctl].hWnd, ComctlSubclassProc, 1, 0);

    LARGE_INTEGER freq;
    QueryPerformanceFrequency(&freq);
    double dTicksPerNs = static_cast<double>(freq.QuadPart) / 1e9;

    // Warm up and calibrate: every round of every variant lasts about as long.
    for (Variant& v : variants) {
        double ns = NanosecondsPerMessage(v.hWnd, 200, dTicksPerNs);
        v.lMessages = std::max(20, std::min(200000, static_cast<int>(kRoundNs / ns)));
    }
    for (int r = 0; r < kRounds; ++r) {
        for (Variant& v : variants) {
            v.ns.push_back(NanosecondsPerMessage(v.hWnd, v.lMessages, dTicksPerNs));
        }
    }

    std::printf("one message sent to a window (median of %d interleaved rounds of about 4 ms\n"
                "each; in brackets the middle half of the rounds):\n", kRounds);
    double dMedian[kVariants];
    for (int i = 0; i < kVariants; ++i) {
        dMedian[i] = Median(variants[i].ns);
        double dLow, dHigh;
        Quartiles(variants[i].ns, dLow, dHigh);
        std::printf("  %-48s %9.1f ns [%.1f, %.1f]", variants[i].sName, dMedian[i], dLow, dHigh);
        if (i > 0) std::printf("   (+%.1f ns)", dMedian[i] - dMedian[kPlain]);
        std::printf("\n");
    }

    RemoveWindowSubclass(variants[kComctl].hWnd, ComctlSubclassProc, 1);
    minimal.Detach(variants[kMinimal].hWnd);
    handWritten.Detach(variants[kHand].hWnd);
    passThrough.UnSubclass();
    withSink.UnSubclass();
    for (Variant& v : variants) DestroyWindow(v.hWnd);

    // The cost each subclass adds to the window without one, compared round
    // by round (the rounds of one pass through the variants run back to
    // back, so a slower spell of the machine weighs on both sides alike);
    // the median of the rounds' ratios.
    auto ratios = [&](int i, int j) {
        std::vector<double> q;
        for (int r = 0; r < kRounds; ++r) {
            const double a = variants[i].ns[r] - variants[kPlain].ns[r];
            const double b = variants[j].ns[r] - variants[kPlain].ns[r];
            if (b > 0) q.push_back(a / b);
        }
        return q;
    };
    auto ratio = [&](int i, int j) {
        std::vector<double> q = ratios(i, j);
        return q.empty() ? 0.0 : Median(q);
    };
    std::printf("added cost of the thunk passing a message through, per round, middle half of\n"
                "the rounds:");
    for (int j : {kHand, kMinimal}) {
        std::vector<double> q = ratios(kThunk, j);
        double dLow = 0, dHigh = 0;
        if (!q.empty()) Quartiles(q, dLow, dHigh);
        std::printf(" %.2f to %.2f of the %s", dLow, dHigh, j == kHand ? "hand-written one," : "minimal thunk's\n");
    }
    std::printf("thunk with sink vs comctl32 subclass: %.2f\n", ratio(kThunkSink, kComctl));
    std::printf("thunk pass-through vs comctl32 subclass: %.2f\n", ratio(kThunk, kComctl));
    std::printf("thunk pass-through vs hand-written subclass: %.2f\n", ratio(kThunk, kHand));
    std::printf("thunk pass-through vs minimal thunk: %.2f\n", ratio(kThunk, kMinimal));
    return 0;
}
