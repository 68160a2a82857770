// CPageWatch: one subclasser per tabbed page, reporting caption changes and
// activation to the tab strip.
#include "CPageWatch.h"

#include "ErrorReport.h"

#include <utility>

CPageWatch::CPageWatch(std::function<void()> fnChanged) : m_fnChanged(std::move(fnChanged)) {}

CPageWatch::~CPageWatch() { UnwatchAll(); }

void CPageWatch::Watch(HWND hPage) {
    if (!hPage || IsWatching(hPage)) return;
    auto oSubclass = std::make_unique<CEasySubclass_v1>();
    const int32_t h = static_cast<int32_t>(reinterpret_cast<intptr_t>(hPage));
    if (!oSubclass->Subclass(h, this, true, true)) return;
    oSubclass->AddAfterMsgs({WM_SETTEXT, WM_MDIACTIVATE});
    m_cPages.emplace(hPage, std::move(oSubclass));
}

void CPageWatch::Unwatch(HWND hPage) { m_cPages.erase(hPage); }

void CPageWatch::UnwatchAll() { m_cPages.clear(); }

// Called by the thunk after the page's own procedure: nothing may leave it
// by an exception.
HRESULT STDMETHODCALLTYPE CPageWatch::After(int32_t*, int32_t, int32_t, int32_t, int32_t) {
    try {
        if (m_fnChanged) m_fnChanged();
    } catch (...) {
        ReportCurrentException(L"zrMDITabs");
        return E_FAIL;
    }
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CPageWatch::Before(VARIANT_BOOL*, int32_t*, int32_t*, int32_t*,
                                             int32_t*, int32_t*) {
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CPageWatch::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_ISubclassingSink) {
        *ppv = static_cast<ISubclassingSink*>(this);
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}
