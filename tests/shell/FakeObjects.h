// Small fake automation objects for tests: a late-bound object with named
// properties, and a web browser that records the commands it is given.
#pragma once

#include <windows.h>
#include <exdisp.h>
#include <oleauto.h>

#include <map>
#include <string>
#include <vector>

// An IDispatch with named properties; each holds an object, an empty
// object reference, or a text. Puts are recorded; a put can be made to fail.
class FakeObject : public IDispatch {
public:
    // The count starts at 1, and that reference belongs to whoever creates the object. Release
    // deletes at zero, so an object whose last reference will be released has to come from new.
    FakeObject() = default;
    virtual ~FakeObject();

    // Both setters append a property and do not look for an existing one of the same name; a
    // lookup finds the one added first.
    void SetObject(const std::wstring& sName, FakeObject* pValue);  // nullptr: an empty reference
    void SetText(const std::wstring& sName, const std::wstring& sValue);
    // Invoke tests the value with FAILED, so a success code such as S_OK lets puts through again.
    // Reads are not affected.
    void FailPuts(HRESULT hr) { m_hrPut = hr; }

    // Text put into a property, or nothing.
    std::vector<std::pair<std::wstring, std::wstring>> m_uPuts;
    // Lets a test compare the count before and after, to see that the code under test released
    // what it took.
    LONG RefCount() const { return m_lRefs; }

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    // A plain increment, not an interlocked one: the object is meant to be used from one thread.
    STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(++m_lRefs); }
    STDMETHODIMP_(ULONG) Release() override;
    // Zero tells the caller that there is no type information, in keeping with GetTypeInfo below;
    // names have to be resolved through GetIDsOfNames.
    STDMETHODIMP GetTypeInfoCount(UINT* p) override {
        *p = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* rgszNames, UINT cNames, LCID, DISPID* rgDispId) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD wFlags, DISPPARAMS* p, VARIANT* pResult,
                        EXCEPINFO*, UINT*) override;

private:
    // bObject decides which member Invoke hands out: pObject when set, sText otherwise. It is
    // needed besides pObject because a null pObject with bObject set is an empty reference, not a
    // text.
    struct Property {
        std::wstring sName;
        bool bObject = false;
        // A counted reference when not null, released by the destructor of FakeObject.
        FakeObject* pObject = nullptr;
        std::wstring sText;
    };
    // The position of an entry gives its DISPID, so entries are only appended; removing or
    // reordering them would make ids already handed out point to other properties.
    std::vector<Property> m_uProps;
    LONG m_lRefs = 1;
    // What a put returns when it is a failure code; with S_OK puts are recorded and stored.
    HRESULT m_hrPut = S_OK;
};

// A web browser that records GoBack, GoForward, Stop and Refresh, and answers
// each with the HRESULT it is told to. Every other method is not implemented.
class FakeWebBrowser : public IWebBrowser2 {
public:
    // Names of the recorded calls in the order they came, without their arguments. It grows until
    // a test clears it, as the toolbar test does before each button.
    std::vector<std::string> m_uCalls;
    // Returned by every recorded method, and can be changed between calls.
    HRESULT m_hrResult = S_OK;

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(++m_lRefs); }
    // Only counts and does not delete at zero, so a test can keep the fake as a local variable.
    // The fake must then outlive the pointers to it, which is why tests reset ActiveWeb before
    // they end.
    STDMETHODIMP_(ULONG) Release() override { return static_cast<ULONG>(--m_lRefs); }
    // Reads 1 when nobody else holds the fake: assigning it to ActiveWeb makes it 2, and
    // ActiveWeb.Reset() brings it back to 1.
    LONG RefCount() const { return m_lRefs; }

    // IDispatch
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    // Late-bound calls fail and leave nothing in m_uCalls; a command is recorded only when it is
    // called through the interface itself.
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
    // IWebBrowser: the four commands are recorded.
    STDMETHODIMP GoBack() override { return Record("GoBack"); }
    STDMETHODIMP GoForward() override { return Record("GoForward"); }
    // Recorded as well, so that a button wired to the wrong command shows up as an unexpected name
    // in m_uCalls.
    STDMETHODIMP GoHome() override { return Record("GoHome"); }
    STDMETHODIMP GoSearch() override { return Record("GoSearch"); }
    // Only the name is kept; the address is not, so this fake cannot tell where a navigation was
    // going.
    STDMETHODIMP Navigate(BSTR, VARIANT*, VARIANT*, VARIANT*, VARIANT*) override { return Record("Navigate"); }
    STDMETHODIMP Refresh() override { return Record("Refresh"); }
    // Logged under its own name: a test that expects "Refresh" fails if the caller used Refresh2.
    STDMETHODIMP Refresh2(VARIANT*) override { return Record("Refresh2"); }
    STDMETHODIMP Stop() override { return Record("Stop"); }
    // Here and in the other methods that answer E_NOTIMPL the out parameters are not written, so a
    // caller has to check the HRESULT before it reads them.
    STDMETHODIMP get_Application(IDispatch**) override { return E_NOTIMPL; }
    STDMETHODIMP get_Parent(IDispatch**) override { return E_NOTIMPL; }
    STDMETHODIMP get_Container(IDispatch**) override { return E_NOTIMPL; }
    STDMETHODIMP get_Document(IDispatch**) override { return E_NOTIMPL; }
    STDMETHODIMP get_TopLevelContainer(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Type(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Left(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Left(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP get_Top(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Top(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP get_Width(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Width(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP get_Height(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Height(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP get_LocationName(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_LocationURL(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Busy(VARIANT_BOOL*) override { return E_NOTIMPL; }
    // IWebBrowserApp
    STDMETHODIMP Quit() override { return E_NOTIMPL; }
    STDMETHODIMP ClientToWindow(int*, int*) override { return E_NOTIMPL; }
    STDMETHODIMP PutProperty(BSTR, VARIANT) override { return E_NOTIMPL; }
    STDMETHODIMP GetProperty(BSTR, VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Name(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_HWND(SHANDLE_PTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_FullName(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Path(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Visible(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Visible(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_StatusBar(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_StatusBar(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_StatusText(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP put_StatusText(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP get_ToolBar(int*) override { return E_NOTIMPL; }
    STDMETHODIMP put_ToolBar(int) override { return E_NOTIMPL; }
    STDMETHODIMP get_MenuBar(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_MenuBar(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_FullScreen(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_FullScreen(VARIANT_BOOL) override { return E_NOTIMPL; }
    // IWebBrowser2
    STDMETHODIMP Navigate2(VARIANT*, VARIANT*, VARIANT*, VARIANT*, VARIANT*) override { return Record("Navigate2"); }
    STDMETHODIMP QueryStatusWB(OLECMDID, OLECMDF*) override { return E_NOTIMPL; }
    // A command sent this way, a stop or a refresh for example, fails and is not recorded.
    STDMETHODIMP ExecWB(OLECMDID, OLECMDEXECOPT, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP ShowBrowserBar(VARIANT*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    // A caller that waits for the page to be ready gets a failure here, not a state.
    STDMETHODIMP get_ReadyState(READYSTATE*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Offline(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Offline(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_Silent(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Silent(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_RegisterAsBrowser(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_RegisterAsBrowser(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_RegisterAsDropTarget(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_RegisterAsDropTarget(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_TheaterMode(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_TheaterMode(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_AddressBar(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_AddressBar(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_Resizable(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Resizable(VARIANT_BOOL) override { return E_NOTIMPL; }

private:
    HRESULT Record(const char* sName) {
        // Noted before the result is returned, so a call that is told to fail is recorded too:
        // with m_hrResult at E_FAIL, GoBack still leaves "GoBack" in the log.
        m_uCalls.push_back(sName);
        return m_hrResult;
    }
    // The 1 stands for the test's own hold on the fake, so balanced use by others ends at 1 and
    // not at 0.
    LONG m_lRefs = 1;
};
