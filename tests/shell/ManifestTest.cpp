// The program's application manifest, read back from the built executable:
// where it is, what it states, and that the system resolves it to the
// common controls of version 6. The skin library carries none.
#include <windows.h>
#include <msxml2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// IXMLDOMDocument2, which the MinGW import libraries do not define.
const IID kIID_IXMLDOMDocument2 = {0x2933bf95, 0x7b36, 0x11d2,
                                   {0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60}};

std::wstring BesideThisProgram(const wchar_t* sName) {
    wchar_t s[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, s, MAX_PATH);
    std::wstring p = s;
    return p.substr(0, p.find_last_of(L"\\/") + 1) + sName;
}

// A module loaded as data only: its resources can be read, nothing runs.
class DataModule {
public:
    explicit DataModule(const std::wstring& sPath)
        : m_h(LoadLibraryExW(sPath.c_str(), nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
    ~DataModule() {
        if (m_h) FreeLibrary(m_h);
    }
    DataModule(const DataModule&) = delete;
    DataModule& operator=(const DataModule&) = delete;
    HMODULE Get() const { return m_h; }

private:
    HMODULE m_h;
};

BOOL CALLBACK CollectName(HMODULE, LPCWSTR, LPWSTR sName, LONG_PTR lParam) {
    auto* p = reinterpret_cast<std::vector<std::wstring>*>(lParam);
    p->push_back(IS_INTRESOURCE(sName) ? L"#" + std::to_wstring(reinterpret_cast<UINT_PTR>(sName))
                                       : std::wstring(sName));
    return TRUE;
}

// The names of a module's manifest resources ("#1" for resource 1).
std::vector<std::wstring> ManifestNames(HMODULE h) {
    std::vector<std::wstring> names;
    EnumResourceNamesW(h, RT_MANIFEST, CollectName, reinterpret_cast<LONG_PTR>(&names));
    return names;
}

std::string ManifestText(HMODULE h) {
    HRSRC hRes = FindResourceW(h, MAKEINTRESOURCEW(1), RT_MANIFEST);
    if (!hRes) return std::string();
    const char* p = static_cast<const char*>(LockResource(LoadResource(h, hRes)));
    return p ? std::string(p, SizeofResource(h, hRes)) : std::string();
}

std::wstring Widen(const std::string& s) {
    int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), &w[0], n);
    return w;
}

// The manifest as the system's XML parser reads it, queried with XPath in
// the manifest's namespaces.
class ManifestDocument {
public:
    explicit ManifestDocument(const std::string& sText) {
        CLSID clsid;
        if (FAILED(CLSIDFromProgID(L"Msxml2.DOMDocument.3.0", &clsid))) return;
        if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, kIID_IXMLDOMDocument2,
                                    reinterpret_cast<void**>(&m_pDoc)))) {
            return;
        }
        m_pDoc->put_async(VARIANT_FALSE);
        BSTR bs = SysAllocString(Widen(sText).c_str());
        VARIANT_BOOL bOk = VARIANT_FALSE;
        m_pDoc->loadXML(bs, &bOk);
        SysFreeString(bs);
        m_bLoaded = bOk != VARIANT_FALSE;
        SetProperty(L"SelectionLanguage", L"XPath");
        SetProperty(L"SelectionNamespaces",
                    L"xmlns:v1='urn:schemas-microsoft-com:asm.v1' "
                    L"xmlns:v3='urn:schemas-microsoft-com:asm.v3' "
                    L"xmlns:c='urn:schemas-microsoft-com:compatibility.v1' "
                    L"xmlns:ws5='http://schemas.microsoft.com/SMI/2005/WindowsSettings' "
                    L"xmlns:ws16='http://schemas.microsoft.com/SMI/2016/WindowsSettings'");
    }
    ~ManifestDocument() {
        if (m_pDoc) m_pDoc->Release();
    }
    ManifestDocument(const ManifestDocument&) = delete;
    ManifestDocument& operator=(const ManifestDocument&) = delete;

    bool Loaded() const { return m_bLoaded; }

    // The texts of the nodes (attributes or elements) an XPath selects.
    std::vector<std::wstring> Select(const wchar_t* sPath) {
        std::vector<std::wstring> out;
        if (!m_pDoc) return out;
        BSTR bs = SysAllocString(sPath);
        IXMLDOMNodeList* pList = nullptr;
        m_pDoc->selectNodes(bs, &pList);
        SysFreeString(bs);
        if (!pList) return out;
        IXMLDOMNode* pNode = nullptr;
        while (pList->nextNode(&pNode) == S_OK && pNode) {
            BSTR bsText = nullptr;
            pNode->get_text(&bsText);
            out.push_back(bsText ? bsText : L"");
            SysFreeString(bsText);
            pNode->Release();
            pNode = nullptr;
        }
        pList->Release();
        return out;
    }

private:
    void SetProperty(const wchar_t* sName, const wchar_t* sValue) {
        if (!m_pDoc) return;
        BSTR bsName = SysAllocString(sName);
        VARIANT v;
        VariantInit(&v);
        v.vt = VT_BSTR;
        v.bstrVal = SysAllocString(sValue);
        m_pDoc->setProperty(bsName, v);
        VariantClear(&v);
        SysFreeString(bsName);
    }

    IXMLDOMDocument2* m_pDoc = nullptr;
    bool m_bLoaded = false;
};

class ComScope {
public:
    ComScope() { CoInitialize(nullptr); }
    ~ComScope() { CoUninitialize(); }
};

TEST(Manifest, TheProgramCarriesResourceOneOfTypeTwentyFour) {
    DataModule exe(BesideThisProgram(L"KivoCrm.exe"));
    ASSERT_TRUE(exe.Get());
    EXPECT_EQ(std::vector<std::wstring>{L"#1"}, ManifestNames(exe.Get()));
    std::string sText = ManifestText(exe.Get());
    EXPECT_EQ(0u, sText.find("<?xml")) << sText.substr(0, 80);
}

TEST(Manifest, TheSkinLibraryCarriesNone) {
    DataModule dll(BesideThisProgram(L"ZLV.dll"));
    ASSERT_TRUE(dll.Get());
    EXPECT_TRUE(ManifestNames(dll.Get()).empty());
}

// What the manifest states, each as the XPath that reads it and the texts
// expected there (in document order).
TEST(Manifest, StatesLevelSystemsCommonControlsAndDpi) {
    ComScope com;
    DataModule exe(BesideThisProgram(L"KivoCrm.exe"));
    ASSERT_TRUE(exe.Get());
    ManifestDocument doc(ManifestText(exe.Get()));
    ASSERT_TRUE(doc.Loaded());

    struct Row {
        std::wstring sPath;
        std::vector<std::wstring> uExpected;
    };
    const std::wstring kControls =
        L"/v1:assembly/v1:dependency/v1:dependentAssembly/v1:assemblyIdentity"
        L"[@name='Microsoft.Windows.Common-Controls']";
    const Row rows[] = {
        {L"/v1:assembly/@manifestVersion", {L"1.0"}},
        {L"/v1:assembly/v1:assemblyIdentity/@processorArchitecture", {L"x86"}},
        {L"/v1:assembly/v3:trustInfo/v3:security/v3:requestedPrivileges/"
         L"v3:requestedExecutionLevel/@level",
         {L"asInvoker"}},
        {L"/v1:assembly/v3:trustInfo/v3:security/v3:requestedPrivileges/"
         L"v3:requestedExecutionLevel/@uiAccess",
         {L"false"}},
        // Windows 7, 8, 8.1, and 10 / 11; not Vista.
        {L"/v1:assembly/c:compatibility/c:application/c:supportedOS/@Id",
         {L"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", L"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
          L"{1f676c76-80e1-4239-95bb-83d0f6d0da78}", L"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}},
        {kControls + L"/@version", {L"6.0.0.0"}},
        {kControls + L"/@type", {L"win32"}},
        {kControls + L"/@publicKeyToken", {L"6595b64144ccf1df"}},
        {kControls + L"/@processorArchitecture", {L"x86"}},
        // Aware of the system DPI (the scale read at start-up), not per
        // monitor: the system does not stretch the windows.
        {L"/v1:assembly/v3:application/v3:windowsSettings/ws5:dpiAware", {L"true"}},
        {L"/v1:assembly/v3:application/v3:windowsSettings/ws16:dpiAwareness", {L"system"}},
    };
    for (const Row& row : rows) {
        std::vector<std::wstring> got = doc.Select(row.sPath.c_str());
        EXPECT_EQ(row.uExpected, got) << std::string(row.sPath.begin(), row.sPath.end());
    }
    // Nothing else depends on another assembly.
    EXPECT_EQ(1u, doc.Select(L"//v1:dependentAssembly").size());
}

// The assembly of an activation context that serves a DLL or window class
// name, as its encoded identity ("Name,processorArchitecture=...,version=...");
// empty when the context redirects nothing of that name.
std::wstring RedirectingAssembly(HANDLE hCtx, ULONG ulSection, const wchar_t* sName) {
    ACTCTX_SECTION_KEYED_DATA data = {};
    data.cbSize = sizeof(data);
    if (!FindActCtxSectionStringW(0, nullptr, ulSection, sName, &data)) return std::wstring();
    DWORD dwIndex = data.ulAssemblyRosterIndex;
    SIZE_T cb = 0;
    QueryActCtxW(0, hCtx, &dwIndex, AssemblyDetailedInformationInActivationContext, nullptr, 0, &cb);
    std::vector<BYTE> buf(cb + sizeof(ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION));
    if (!QueryActCtxW(0, hCtx, &dwIndex, AssemblyDetailedInformationInActivationContext,
                      buf.data(), buf.size(), &cb)) {
        return L"(no assembly information)";
    }
    auto* pInfo = reinterpret_cast<ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(buf.data());
    return pInfo->lpAssemblyEncodedAssemblyIdentity ? pInfo->lpAssemblyEncodedAssemblyIdentity : L"";
}

// The system accepts the manifest, and in the program's activation context
// the common controls library and the classes of the program's controls
// come from the side-by-side common controls of version 6. This test
// program has no manifest: outside that context nothing is redirected.
TEST(Manifest, TheSystemResolvesItToTheCommonControlsSix) {
    const ULONG kDll = ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION;
    const ULONG kClass = ACTIVATION_CONTEXT_SECTION_WINDOW_CLASS_REDIRECTION;
    EXPECT_EQ(L"", RedirectingAssembly(nullptr, kDll, L"comctl32.dll"));

    std::wstring sExe = BesideThisProgram(L"KivoCrm.exe");
    ACTCTXW ctx = {};
    ctx.cbSize = sizeof(ctx);
    ctx.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    ctx.lpSource = sExe.c_str();
    ctx.lpResourceName = MAKEINTRESOURCEW(1);
    HANDLE hCtx = CreateActCtxW(&ctx);
    ASSERT_NE(INVALID_HANDLE_VALUE, hCtx) << GetLastError();
    ULONG_PTR cookie = 0;
    ASSERT_TRUE(ActivateActCtx(hCtx, &cookie));
    struct Row {
        ULONG ulSection;
        const wchar_t* sName;
    };
    const Row rows[] = {
        {kDll, L"comctl32.dll"}, {kClass, L"ToolbarWindow32"}, {kClass, L"Button"}, {kClass, L"Edit"},
    };
    for (const Row& row : rows) {
        std::wstring sAssembly = RedirectingAssembly(hCtx, row.ulSection, row.sName);
        SCOPED_TRACE(std::string(sAssembly.begin(), sAssembly.end()));
        EXPECT_EQ(0u, sAssembly.find(L"Microsoft.Windows.Common-Controls,"))
            << std::string(row.sName, row.sName + lstrlenW(row.sName));
        EXPECT_NE(std::wstring::npos, sAssembly.find(L"version=\"6.0."));
    }
    DeactivateActCtx(0, cookie);
    ReleaseActCtx(hCtx);
}

}  // namespace
