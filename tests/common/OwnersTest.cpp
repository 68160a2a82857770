// The common owners: each gives back what it holds, the select scopes put
// the previous object back, and a new COM object is adopted with its one
// reference.
#include "Owners.h"
#include "Platform.h"

#include <gtest/gtest.h>

namespace {

// A COM object that counts its references and notes its end.
class Counted : public IUnknown {
public:
    // pGone is not owned and must outlive the object, because the last Release writes through it.
    explicit Counted(bool* pGone) : m_pGone(pGone) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (riid != IID_IUnknown) return E_NOINTERFACE;
        *ppv = this;
        // The pointer handed out carries a reference of its own, which the caller gives back.
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++m_lRefs); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is copied first, since the member is gone after delete this and the result
        // still has to be returned.
        LONG n = --m_lRefs;
        if (n == 0) {
            *m_pGone = true;
            delete this;
        }
        return static_cast<ULONG>(n);
    }
    LONG Refs() const { return m_lRefs; }

private:
    // Private, so that code outside the class can end the object only through Release.
    virtual ~Counted() = default;
    LONG m_lRefs = 1;  // the reference it is made with
    bool* m_pGone;
};

// GetObjectType gives 0 for a handle that no longer names a GDI object, so it can be asked about a
// deleted one.
bool IsGdiObject(HGDIOBJ h) { return GetObjectType(h) != 0; }

}  // namespace

TEST(Owners, GdiObjectDeletesWhatItHolds) {
    HPEN hFirst = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    HPEN hSecond = CreatePen(PS_SOLID, 1, RGB(4, 5, 6));
    {
        OwnedPen pen(hFirst);
        EXPECT_TRUE(pen);
        // Reset has to delete the first pen as it takes the second, which the next check sees at
        // once.
        pen.Reset(hSecond);
        EXPECT_FALSE(IsGdiObject(hFirst));
        EXPECT_EQ(hSecond, pen.Get());
        // The move leaves pen empty. Both owners end at the same brace, and only moved still has a
        // handle to delete.
        OwnedPen moved(std::move(pen));
        EXPECT_FALSE(pen);
        EXPECT_EQ(hSecond, moved.Get());
        EXPECT_TRUE(IsGdiObject(hSecond));
    }
    EXPECT_FALSE(IsGdiObject(hSecond));
}

TEST(Owners, SelectScopesPutThePreviousObjectBack) {
    OwnedDC dc(CreateCompatibleDC(nullptr));
    ASSERT_TRUE(dc.Get());
    HGDIOBJ hBefore = GetCurrentObject(dc.Get(), OBJ_BRUSH);
    // Declared outside the inner scope so that it outlives its selection: a brush should not be
    // deleted while a DC still has it selected.
    OwnedBrush brush(CreateSolidBrush(RGB(10, 20, 30)));
    {
        SelectInDC selected(dc.Get(), brush.Get());
        EXPECT_EQ(brush.Get(), GetCurrentObject(dc.Get(), OBJ_BRUSH));
        SelectInDC none(dc.Get(), nullptr);  // selects nothing, restores nothing
        EXPECT_EQ(brush.Get(), GetCurrentObject(dc.Get(), OBJ_BRUSH));
    }
    EXPECT_EQ(hBefore, GetCurrentObject(dc.Get(), OBJ_BRUSH));

    // Palettes go into a DC through SelectPalette, not SelectObject, which is why they have a
    // scope type of their own.
    HGDIOBJ hPalBefore = GetCurrentObject(dc.Get(), OBJ_PAL);
    ClientDC screen(nullptr);
    OwnedPalette palette(CreateHalftonePalette(screen.Get()));
    ASSERT_TRUE(palette);
    {
        SelectPaletteInDC selected(dc.Get(), palette.Get());
        EXPECT_EQ(palette.Get(), GetCurrentObject(dc.Get(), OBJ_PAL));
    }
    EXPECT_EQ(hPalBefore, GetCurrentObject(dc.Get(), OBJ_PAL));
}

TEST(Owners, MadeDCsAreDeletedAndBorrowedOnesAreTheWindowsOwn) {
    HDC hMade = CreateCompatibleDC(nullptr);
    { OwnedDC dc(hMade); }
    // The raw handle was kept so that it can be asked about after its owner is gone.
    EXPECT_EQ(0u, GetObjectType(hMade));

    // The overlapped style has a caption and a frame, so the client origin differs from the
    // window's corner and the two DCs can be told apart. The window is never shown.
    HWND hWnd = CreateWindowExW(0, L"STATIC", L"owners", WS_OVERLAPPEDWINDOW, 100, 100, 200, 150,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(hWnd);
    RECT rcWindow;
    GetWindowRect(hWnd, &rcWindow);
    POINT ptClient = {0, 0};
    ClientToScreen(hWnd, &ptClient);
    {
        WindowDC whole(hWnd);
        ClientDC client(hWnd);
        ASSERT_TRUE(whole.Get());
        ASSERT_TRUE(client.Get());
        POINT ptWhole = {}, ptInner = {};
        // GetDCOrgEx gives a DC's origin in screen coordinates: the window's corner for the
        // whole-window DC, the client area's for the other.
        GetDCOrgEx(whole.Get(), &ptWhole);
        GetDCOrgEx(client.Get(), &ptInner);
        EXPECT_EQ(rcWindow.left, ptWhole.x);
        EXPECT_EQ(rcWindow.top, ptWhole.y);
        EXPECT_EQ(ptClient.x, ptInner.x);
        EXPECT_EQ(ptClient.y, ptInner.y);
    }
    // Both DCs went back at the end of the inner scope, while their window still existed.
    DestroyWindow(hWnd);
}

TEST(Owners, IconIsDestroyed) {
    // LoadIconW returns a shared system icon that must not be destroyed; the copy is one the owner
    // may destroy.
    HICON hIcon = CopyIcon(LoadIconW(nullptr, IDI_APPLICATION));
    ASSERT_TRUE(hIcon);
    {
        OwnedIcon icon(hIcon);
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(icon.Get(), &info));
        // GetIconInfo makes new bitmaps for its caller, who has to delete them.
        DeleteObject(info.hbmMask);
        DeleteObject(info.hbmColor);
    }
    ICONINFO info = {};
    // Failure shows that the handle is dead, and then there are no bitmaps to delete.
    EXPECT_FALSE(GetIconInfo(hIcon, &info));
}

TEST(Owners, VariantIsClearedAndBstrKept) {
    bool bGone = false;
    Counted* p = new Counted(&bGone);
    {
        VARIANT v;
        VariantInit(&v);
        V_VT(&v) = VT_UNKNOWN;
        V_UNKNOWN(&v) = p;  // the variant now holds the one reference
        // A VARIANT has no destructor, so v itself releases nothing. Clearing the owned one takes
        // the count from 1 to 0, which sets bGone.
        OwnedVariant owned(v);
        EXPECT_EQ(VT_UNKNOWN, V_VT(owned.Get()));
        EXPECT_FALSE(bGone);
    }
    EXPECT_TRUE(bGone);

    OwnedBstr bs(L"none", 4);
    EXPECT_EQ(4u, SysStringLen(bs.Get()));
    EXPECT_STREQ(L"none", bs.Get());
    *bs.Put() = SysAllocString(L"other");
    EXPECT_STREQ(L"other", bs.Get());
}

TEST(Owners, NewObjectIsAdoptedWithItsOneReference) {
    bool bGone = false;
    Counted* p = new Counted(&bGone);
    {
        // Building a ComPtr straight from p would add a reference: the count would be 2 here and 1
        // after the scope, and bGone would stay false.
        Microsoft::WRL::ComPtr<Counted> o = AdoptNew(p);
        EXPECT_EQ(p, o.Get());
        EXPECT_EQ(1, p->Refs());  // no reference added
    }
    EXPECT_TRUE(bGone);  // and so the one it was made with is given back
}

TEST(Platform, ExecutablePathFolderAndBaseNameAgree) {
    wchar_t sRaw[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, sRaw, MAX_PATH);
    const std::wstring sPath = ExecutablePath();
    EXPECT_EQ(std::wstring(sRaw), sPath);
    // Ties the test to its program: it passes only in an executable named common_tests.exe.
    EXPECT_EQ(L"common_tests", ExecutableBaseName());
    // The folder comes without a closing backslash and the base name without its extension, as in
    // C:\bin, common_tests and C:\bin\common_tests.exe.
    EXPECT_EQ(ExecutableFolder() + L"\\" + ExecutableBaseName() + L".exe", sPath);
}

TEST(Platform, IsWindowsNTAsTheVersionSays) {
    OSVERSIONINFOA vi = {};
    // GetVersionExA reads this size to know which structure it was given, and fails if it is not
    // set.
    vi.dwOSVersionInfoSize = sizeof(vi);
    ASSERT_TRUE(GetVersionExA(&vi));
    EXPECT_EQ(vi.dwPlatformId == VER_PLATFORM_WIN32_NT, IsWindowsNT());
}
