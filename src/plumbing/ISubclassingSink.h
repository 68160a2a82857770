// ISubclassingSink: the callback interface through which the subclass
// thunk reports messages. The thunk calls After and Before directly through
// the method table (slots 7 and 8, after IUnknown and IDispatch) with the
// standard calling convention; their results are ignored.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <cstdint>

// {012A34BE-6FB0-418A-A94F-93B74050A680}
MIDL_INTERFACE("012A34BE-6FB0-418A-A94F-93B74050A680")
ISubclassingSink : public IDispatch {
public:
    // After the previous window procedure ran; lReturn holds its result and
    // what the sink leaves there is returned.
    virtual HRESULT STDMETHODCALLTYPE After(int32_t* lReturn, int32_t hWnd, int32_t uMsg,
                                            int32_t wParam, int32_t lParam) = 0;
    // Before the previous window procedure; a non-zero *bHandled consumes the
    // message and *lReturn is then returned. The thunk passes the addresses of
    // its own 32-bit slots, so bHandled points at a 32-bit slot that starts 0.
    virtual HRESULT STDMETHODCALLTYPE Before(VARIANT_BOOL* bHandled, int32_t* lReturn,
                                             int32_t* hWnd, int32_t* uMsg, int32_t* wParam,
                                             int32_t* lParam) = 0;
};

#ifdef __CRT_UUID_DECL
__CRT_UUID_DECL(ISubclassingSink, 0x012A34BE, 0x6FB0, 0x418A, 0xA9, 0x4F, 0x93, 0xB7, 0x40, 0x50, 0xA6, 0x80)
#endif

extern const IID IID_ISubclassingSink;
