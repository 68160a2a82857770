// CPageWatch: watches the tabbed page windows for the two changes that the
// band shows and that the MDI client itself does not hear of.
#pragma once

#include "CEasySubclass_v1.h"
#include "CNoDispatch.h"
#include "ISubclassingSink.h"

#include <windows.h>

#include <functional>
#include <map>
#include <memory>

// A page's caption changes by WM_SETTEXT to the page alone. A page is
// activated by many paths (a click on it, Ctrl+F6, WM_MDINEXT, a page
// maximised, created or closed), and on every one of them the MDI client
// sends WM_MDIACTIVATE to the page it deactivates and to the one it
// activates, but not always to itself. Each such message, once the page's
// own procedure has handled it, calls the change callback.
//
// The watch owns one subclasser per page. They hold no counted reference to
// it (the watch outlives them) and never free a block themselves while it
// may be running (DontFree): a page destroyed while watched releases its
// block at WM_NCDESTROY.
class CPageWatch final : public CNoDispatch<ISubclassingSink> {
public:
    explicit CPageWatch(std::function<void()> fnChanged);
    ~CPageWatch();
    CPageWatch(const CPageWatch&) = delete;
    CPageWatch& operator=(const CPageWatch&) = delete;

    void Watch(HWND hPage);    // a page watched already stays as it is
    void Unwatch(HWND hPage);  // a page not watched is ignored
    void UnwatchAll();
    bool IsWatching(HWND hPage) const { return m_cPages.count(hPage) != 0; }
    size_t Count() const { return m_cPages.size(); }

    // IUnknown (not counted: the owner holds the watch), ISubclassingSink
    // (IDispatch: CNoDispatch).
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE After(int32_t* lReturn, int32_t hWnd, int32_t uMsg,
                                    int32_t wParam, int32_t lParam) override;
    HRESULT STDMETHODCALLTYPE Before(VARIANT_BOOL* bHandled, int32_t* lReturn, int32_t* hWnd,
                                     int32_t* uMsg, int32_t* wParam, int32_t* lParam) override;

private:
    std::function<void()> m_fnChanged;
    std::map<HWND, std::unique_ptr<CEasySubclass_v1>> m_cPages;
};
