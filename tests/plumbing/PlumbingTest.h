// Helpers shared by the subclasser tests: a reference-counted sink whose
// Before and After a test can script, a test window whose procedure records
// what reaches it, one event log for both, and thunk-heap accounting.
#pragma once

#include "CEasySubclass_v1.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Messages the tests send (the test window answers them with 0x1000 + wParam).
const UINT M1 = WM_APP + 1;
const UINT M2 = WM_APP + 2;
const UINT M3 = WM_APP + 3;
const UINT M4 = WM_APP + 4;

// What reached the sink and the window, in order: "B M1 w5 h0 r0" (Before:
// message, wParam, the handled flag and result it found), "P M1 w5" (the
// window's own procedure), "A M1 w5 r1005" (After and the result it found).
std::vector<std::string>& Events();
std::string MsgName(UINT uMsg);
std::string Join(const std::vector<std::string>& v);

class TestSink : public ISubclassingSink {
public:
    using BeforeFn = std::function<void(VARIANT_BOOL* bHandled, int32_t* lReturn, int32_t* hWnd,
                                        int32_t* uMsg, int32_t* wParam, int32_t* lParam)>;
    using AfterFn = std::function<void(int32_t* lReturn, int32_t hWnd, int32_t uMsg,
                                       int32_t wParam, int32_t lParam)>;
    BeforeFn OnBefore;
    AfterFn OnAfter;
    int lBeforeCalls = 0;
    int lAfterCalls = 0;

    LONG RefCount() const { return m_lRefs; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++m_lRefs); }
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch: not used by the thunk
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*,
                                     EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
    // ISubclassingSink
    HRESULT STDMETHODCALLTYPE After(int32_t* lReturn, int32_t hWnd, int32_t uMsg, int32_t wParam,
                                    int32_t lParam) override;
    HRESULT STDMETHODCALLTYPE Before(VARIANT_BOOL* bHandled, int32_t* lReturn, int32_t* hWnd,
                                     int32_t* uMsg, int32_t* wParam, int32_t* lParam) override;

    static int lLiveSinks;  // sinks not yet destroyed
    TestSink() { ++lLiveSinks; }

private:
    virtual ~TestSink() { --lLiveSinks; }
    LONG m_lRefs = 1;
};

// A hidden top-level test window (or a message-only one) whose procedure
// logs M1..M4 and WM_NCDESTROY and answers M1..M4 with 0x1000 + wParam.
HWND CreateTestWindow(bool bMessageOnly = false);
LRESULT CALLBACK TestWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
// The same, as an ANSI window (class registered with RegisterClassA).
HWND CreateAnsiTestWindow();

// Size of a thunk block: 400 bytes of code, twelve slots, the call count.
const int kBlockSize = 452;

// Busy blocks in the executable thunk heap, and whether one address is one.
int CountThunkBlocks();
bool IsLiveThunkBlock(int32_t lAddress);

inline HWND AsHwnd(int32_t h) { return reinterpret_cast<HWND>(static_cast<intptr_t>(h)); }
inline int32_t AsLong(HWND h) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(h)); }
