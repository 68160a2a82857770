// bench_subclass: the cost of one message sent to a window, side by side in
// one run: not subclassed; through the thunk with the message on neither
// list; through the thunk with it on a list and a sink that does nothing;
// subclassed with the common controls' SetWindowSubclass and a procedure that
// calls DefSubclassProc. Prints the cost per message of each and, last, the
// ratio of the thunk's added cost to the common controls' added cost.
#include "CEasySubclass_v1.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const UINT kMsg = WM_APP + 7;
const double kRoundNs = 20e6;  // each round lasts about 20 ms
const int kRounds = 15;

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

}  // namespace

int main() {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = PlainProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"BenchSubclassWindow";
    RegisterClassExW(&wc);

    struct Variant {
        const char* sName;
        HWND hWnd;
        int lMessages;  // per round, calibrated
        std::vector<double> ns;
    };
    Variant variants[] = {
        {"not subclassed", CreateBenchWindow(), 0, {}},
        {"thunk, message on neither list", CreateBenchWindow(), 0, {}},
        {"thunk, message on a list, empty sink", CreateBenchWindow(), 0, {}},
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
    passThrough.Subclass(reinterpret_cast<int32_t>(variants[1].hWnd), &sink);
    withSink.AddBeforeMsgs(before);
    withSink.AddAfterMsgs(after);
    withSink.AddAfterMsgs({static_cast<int32_t>(kMsg)});
    withSink.Subclass(reinterpret_cast<int32_t>(variants[2].hWnd), &sink);
    SetWindowSubclass(variants[3].hWnd, ComctlSubclassProc, 1, 0);

    LARGE_INTEGER freq;
    QueryPerformanceFrequency(&freq);
    double dTicksPerNs = static_cast<double>(freq.QuadPart) / 1e9;

    // Warm up and calibrate: every round of every variant lasts about as long.
    for (Variant& v : variants) {
        double ns = NanosecondsPerMessage(v.hWnd, 200, dTicksPerNs);
        v.lMessages = std::max(200, std::min(200000, static_cast<int>(kRoundNs / ns)));
    }
    for (int r = 0; r < kRounds; ++r) {
        for (Variant& v : variants) {
            v.ns.push_back(NanosecondsPerMessage(v.hWnd, v.lMessages, dTicksPerNs));
        }
    }

    std::printf("one message sent to a window (median of %d rounds of about 20 ms each):\n",
                kRounds);
    double dMedian[4];
    for (int i = 0; i < 4; ++i) {
        std::vector<double>& ns = variants[i].ns;
        std::sort(ns.begin(), ns.end());
        dMedian[i] = ns[ns.size() / 2];
        std::printf("  %-46s %9.1f ns", variants[i].sName, dMedian[i]);
        if (i > 0) std::printf("   (+%.1f ns)", dMedian[i] - dMedian[0]);
        std::printf("\n");
    }

    RemoveWindowSubclass(variants[3].hWnd, ComctlSubclassProc, 1);
    passThrough.UnSubclass();
    withSink.UnSubclass();
    for (Variant& v : variants) DestroyWindow(v.hWnd);

    double dComctlAdded = dMedian[3] - dMedian[0];
    double dThunkAdded = dMedian[1] - dMedian[0];
    double dRatio = dComctlAdded > 0 ? dThunkAdded / dComctlAdded : 0.0;
    std::printf("thunk with sink vs comctl32 subclass: %.2f\n",
                dComctlAdded > 0 ? (dMedian[2] - dMedian[0]) / dComctlAdded : 0.0);
    std::printf("thunk pass-through vs comctl32 subclass: %.2f\n", dRatio);
    return 0;
}
