// Tests of the control's creation, properties, persistence, design-mode
// host and resize.
#include "MdiFrameTest.h"

#include <ocidl.h>
#include <olectl.h>

#include <functional>

using Microsoft::WRL::ComPtr;

namespace {

// MarkBand paints the band in this colour and BandStillMarked looks for it afterwards, so a
// sampled pixel that still has it was not repainted.
const COLORREF kMarker = RGB(1, 2, 3);

// cySize is a currency value scaled by 10000: 82500 is 8.25 points, 120000 is 12. The zeroed
// description leaves charset 0 and no italics. If the font cannot be made, the returned pointer is
// null.
ComPtr<IFontDisp> MakeFont(const wchar_t* sName, int64_t cySize, short sWeight = FW_NORMAL) {
    FONTDESC fd = {};
    fd.cbSizeofstruct = sizeof(fd);
    fd.lpstrName = const_cast<LPOLESTR>(sName);
    fd.cySize.int64 = cySize;
    fd.sWeight = sWeight;
    ComPtr<IFontDisp> f;
    OleCreateFontIndirect(&fd, IID_IFontDisp, reinterpret_cast<void**>(f.GetAddressOf()));
    return f;
}

// The initial values differ from those of a plain 400-weight font with charset 0, so a font that
// could not be read is not taken for the default font.
struct FontFacts {
    std::wstring name;
    int64_t size = 0;
    short weight = 0;
    short charset = -1;
    BOOL bold = TRUE, italic = TRUE;
};

// Reads through IFont, whose getters give typed values. A null font, or one without IFont, gives
// the untouched initial facts instead of an error.
FontFacts FactsOf(IFontDisp* oFont) {
    FontFacts facts;
    ComPtr<IFont> f;
    if (!oFont || FAILED(oFont->QueryInterface(IID_IFont, reinterpret_cast<void**>(f.GetAddressOf()))))
        return facts;
    // get_Name hands over a string that the caller must free. SysFreeString accepts null, so one
    // call covers the failed read too.
    BSTR name = nullptr;
    f->get_Name(&name);
    if (name) facts.name.assign(name, SysStringLen(name));
    SysFreeString(name);
    CY cy = {};
    f->get_Size(&cy);
    facts.size = cy.int64;
    f->get_Weight(&facts.weight);
    f->get_Charset(&facts.charset);
    f->get_Bold(&facts.bold);
    f->get_Italic(&facts.italic);
    return facts;
}

// The face name a font object reports for a face it was made with (the
// system may report the face it really found).
std::wstring ReportedFace(const wchar_t* sName) { return FactsOf(MakeFont(sName, 82500).Get()).name; }

// A face whose font object reports another name than Tahoma's.
const wchar_t* OtherFace() {
    // Takes the first face whose reported name differs from Tahoma's. The names are compared as
    // reported because the system may substitute a face. The tests need a real difference, since
    // the control ignores a font with the face it already has.
    for (const wchar_t* s : {L"Arial", L"Courier New", L"Times New Roman", L"DejaVu Sans",
                             L"Liberation Serif", L"DejaVu Serif"})
        if (ReportedFace(s) != ReportedFace(L"Tahoma")) return s;
    return L"Arial";
}

// Converts the stored value in place to a 32-bit integer. An empty VARIANT converts to 0, while a
// value that cannot be converted keeps its type and comes back as -12345. A 0 therefore does not
// prove that the entry exists, which is what Exists is for.
int32_t BagLong(const CPropertyBag& bag, const wchar_t* sName) {
    VARIANT vDefault;
    VariantInit(&vDefault);
    VARIANT v = bag.ReadProperty(sName, vDefault);
    VariantChangeType(&v, &v, 0, VT_I4);
    int32_t l = v.vt == VT_I4 ? v.lVal : -12345;
    VariantClear(&v);
    return l;
}

}  // namespace

// ---------------------------------------------------------------------------
// Creation and defaults (a designer: no windows are touched)
// ---------------------------------------------------------------------------

class PropertiesTest : public MdiFrameTest {};

// The site has no host window and is not in user mode, so these are the values the constructor
// leaves before LoadControl runs. The font is still null here and the style 0; the load sets
// Tahoma and 4.
TEST_F(PropertiesTest, CreationState) {
    zrMDITabsSite site(nullptr, false);
    ComPtr<zrMDITabs> tabs = zrMDITabs::Create(&site);
    EXPECT_EQ(Access::StripHeight(*tabs.Get()), 25);
    EXPECT_TRUE(tabs->DrawIcons());
    EXPECT_EQ(tabs->Style(), 0);  // until the property load
    EXPECT_FALSE(tabs->ShowFocusRect());
    EXPECT_EQ(tabs->Font().Get(), nullptr);
    EXPECT_EQ(Access::NextColor(*tabs.Get()), 0);
    // The control keeps its colours as signed 32-bit numbers, so each COLORREF is cast before the
    // comparison.
    const COLORREF expected[8] = {RGB(138, 168, 228), RGB(255, 219, 117), RGB(189, 205, 159),
                                  RGB(240, 158, 159), RGB(186, 166, 225), RGB(154, 191, 180),
                                  RGB(247, 182, 131), RGB(216, 171, 192)};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Access::Colors(*tabs.Get())[i], static_cast<int32_t>(expected[i])) << i;
}

TEST_F(PropertiesTest, DefaultTabPictureIsA15By13Bitmap) {
    zrMDITabsSite site(nullptr, false);
    ComPtr<zrMDITabs> tabs = zrMDITabs::Create(&site);
    IPictureDisp* pic = Access::DefaultPicture(*tabs.Get());
    ASSERT_NE(pic, nullptr);
    ComPtr<IPicture> p;
    // The bitmap handle is reachable only through IPicture. It still belongs to the picture, so
    // the test does not delete it.
    ASSERT_HRESULT_SUCCEEDED(pic->QueryInterface(IID_IPicture, reinterpret_cast<void**>(p.GetAddressOf())));
    SHORT type = 0;
    p->get_Type(&type);
    EXPECT_EQ(type, PICTYPE_BITMAP);
    OLE_HANDLE h = 0;
    p->get_Handle(&h);
    BITMAP bm = {};
    // OLE_HANDLE is 32 bits wide and is widened through uintptr_t before it becomes a handle.
    // GetObjectW returns 0 for a handle that is no GDI object, which stops the test before it
    // reads bm.
    ASSERT_NE(GetObjectW(reinterpret_cast<HBITMAP>(static_cast<uintptr_t>(h)), sizeof(bm), &bm), 0);
    EXPECT_EQ(bm.bmWidth, 15);
    EXPECT_EQ(bm.bmHeight, 13);
    EXPECT_EQ(bm.bmBitsPixel, 24);
}

TEST_F(PropertiesTest, LoadWithoutSavedPropertiesGivesTheDefaults) {
    zrMDITabsSite site(nullptr, false);
    ComPtr<zrMDITabs> tabs = zrMDITabs::Create(&site);
    site.LoadControl(*tabs.Get());
    EXPECT_EQ(tabs->Style(), 4);
    EXPECT_FALSE(tabs->ShowFocusRect());
    EXPECT_TRUE(tabs->DrawIcons());
    ASSERT_NE(tabs->Font().Get(), nullptr);
    // The same object, not just an equal font. The saving below depends on this: the control's own
    // font object is not stored, while another object is.
    EXPECT_EQ(tabs->Font().Get(), Access::OwnFont(*tabs.Get()));
    FontFacts f = FactsOf(tabs->Font().Get());
    EXPECT_EQ(f.name, ReportedFace(L"Tahoma"));
    EXPECT_EQ(f.size, 82500);  // 8.25 points
    EXPECT_EQ(f.weight, 400);
    EXPECT_EQ(f.charset, 0);
    EXPECT_FALSE(f.bold);
    EXPECT_FALSE(f.italic);
    // A system font object.
    ComPtr<IFont> pFont;
    EXPECT_HRESULT_SUCCEEDED(tabs->Font()->QueryInterface(IID_IFont, reinterpret_cast<void**>(pFont.GetAddressOf())));
    // Saved again, nothing is stored: every value is its default.
    site.SaveControl(*tabs.Get());
    EXPECT_EQ(site.Design().Count(), 0);
}

// Sets all four properties away from their defaults, saves them, and loads them into a second
// control on the same site. Both controls share one design bag, so the second reads exactly what
// the first wrote.
TEST_F(PropertiesTest, PersistenceRoundTrip) {
    zrMDITabsSite site(nullptr, false);
    ComPtr<zrMDITabs> tabs = zrMDITabs::Create(&site);
    site.LoadControl(*tabs.Get());
    ComPtr<IFontDisp> arial = MakeFont(OtherFace(), 120000, FW_BOLD);
    const std::wstring face = FactsOf(arial.Get()).name;
    // The store keeps a clone; the system's clone reports the size of the
    // font it realised, which may differ from the size asked for.
    ComPtr<IFont> asFont, clone;
    // Clones the font the way the store does, to learn which size to expect after the load.
    // Comparing with 120000 directly would fail wherever the realised size is slightly different.
    ASSERT_TRUE(SUCCEEDED(arial->QueryInterface(IID_IFont, reinterpret_cast<void**>(asFont.GetAddressOf()))));
    ASSERT_TRUE(SUCCEEDED(asFont->Clone(clone.GetAddressOf())));
    CY cloneSize = {};
    clone->get_Size(&cloneSize);
    tabs->Style(1);
    tabs->ShowFocusRect(true);
    tabs->DrawIcons(false);
    tabs->Font(arial.Get());
    site.SaveControl(*tabs.Get());
    for (const wchar_t* k : {L"Style", L"Font", L"ShowFocusRect", L"DrawIcons"})
        EXPECT_TRUE(site.Design().Exists(k)) << k;
    EXPECT_EQ(BagLong(site.Design(), L"Style"), 1);

    ComPtr<zrMDITabs> again = zrMDITabs::Create(&site);
    site.LoadControl(*again.Get());
    EXPECT_EQ(again->Style(), 1);
    EXPECT_TRUE(again->ShowFocusRect());
    EXPECT_FALSE(again->DrawIcons());
    FontFacts f = FactsOf(again->Font().Get());
    EXPECT_EQ(f.name, face);
    EXPECT_EQ(f.size, cloneSize.int64);
    // Bounds the difference the clone may bring: 10000 is one point, so 11 to 13 points pass.
    EXPECT_NEAR(static_cast<double>(f.size), 120000.0, 10000.0);
    EXPECT_EQ(f.weight, FW_BOLD);
    // The loaded font is an object of its own, not the one saved.
    EXPECT_NE(again->Font().Get(), arial.Get());

    // Values back at their defaults are no longer stored.
    again->Style(4);
    again->ShowFocusRect(false);
    again->DrawIcons(true);
    // Saves into the bag that still holds the earlier entries, so the save has to remove those
    // whose values are back at their defaults and not merely skip them.
    site.SaveControl(*again.Get());
    EXPECT_FALSE(site.Design().Exists(L"Style"));
    EXPECT_FALSE(site.Design().Exists(L"ShowFocusRect"));
    EXPECT_FALSE(site.Design().Exists(L"DrawIcons"));
    EXPECT_TRUE(site.Design().Exists(L"Font"));  // not the control's own font object
}

// The property neither clamps nor refuses a style outside its range: 7 comes back from the getter,
// goes into the bag and is loaded again by a new control.
TEST_F(PropertiesTest, StyleOutsideTheRangeIsStoredAndPersisted) {
    zrMDITabsSite site(nullptr, false);
    ComPtr<zrMDITabs> tabs = zrMDITabs::Create(&site);
    site.LoadControl(*tabs.Get());
    tabs->Style(7);
    EXPECT_EQ(tabs->Style(), 7);
    site.SaveControl(*tabs.Get());
    EXPECT_EQ(BagLong(site.Design(), L"Style"), 7);
    ComPtr<zrMDITabs> again = zrMDITabs::Create(&site);
    site.LoadControl(*again.Get());
    EXPECT_EQ(again->Style(), 7);
}

// Only the face name decides whether a font is new. The 14-point bold Tahoma is dropped whole, so
// its size and weight are lost as well and the control stays at 8.25 points.
TEST_F(PropertiesTest, FontWithTheSameFaceIsIgnored) {
    zrMDITabsSite site(nullptr, false);
    ComPtr<zrMDITabs> tabs = zrMDITabs::Create(&site);
    site.LoadControl(*tabs.Get());
    IFontDisp* before = tabs->Font().Get();
    ComPtr<IFontDisp> bigger = MakeFont(L"Tahoma", 140000, FW_BOLD);
    tabs->Font(bigger.Get());
    EXPECT_EQ(tabs->Font().Get(), before);
    EXPECT_EQ(FactsOf(tabs->Font().Get()).size, 82500);
    // The face names are compared exactly as the font objects report them:
    // other capitals are another name.
    ComPtr<IFontDisp> lower = MakeFont(L"tahoma", 82500);
    tabs->Font(lower.Get());
    // Whether the font object keeps the small letters or reports the system's spelling depends on
    // the system, so the expected font is worked out from the reported names.
    const bool bOtherName = FactsOf(lower.Get()).name != FactsOf(before).name;
    EXPECT_EQ(tabs->Font().Get(), bOtherName ? lower.Get() : before);
    // One notification for each of the two assignments, including the first, which left the font
    // unchanged.
    EXPECT_EQ(site.ChangedProperties(), (std::vector<std::wstring>{L"Font", L"Font"}));
}

// The setter keeps the caller's object and makes no copy, unlike the save and load, which end in
// an object of their own.
TEST_F(PropertiesTest, FontIsStoredByReference) {
    zrMDITabsSite site(nullptr, false);
    ComPtr<zrMDITabs> tabs = zrMDITabs::Create(&site);
    site.LoadControl(*tabs.Get());
    ComPtr<IFontDisp> arial = MakeFont(OtherFace(), 82500);
    tabs->Font(arial.Get());
    EXPECT_EQ(tabs->Font().Get(), arial.Get());
    // A change made through the caller's object is the control's font too.
    ComPtr<IFont> f;
    arial->QueryInterface(IID_IFont, reinterpret_cast<void**>(f.GetAddressOf()));
    f->put_Bold(TRUE);
    EXPECT_TRUE(FactsOf(tabs->Font().Get()).bold);
}

// ---------------------------------------------------------------------------
// Design-mode host and resize
// ---------------------------------------------------------------------------

TEST_F(PropertiesTest, DesignModeHostCreatesNothing) {
    // The frame has a real MDI client, so the null handle below shows that the control left it
    // alone in design mode, not that there was none to find.
    CreateFrameAt(40, 40, 600, 440);
    LoadDesigned(false);
    EXPECT_EQ(Access::hMDIClient(*m_tabs.Get()), nullptr);
    EXPECT_FALSE(Access::HasSurfaces(*m_tabs.Get()));
    EXPECT_FALSE(Access::HasSubclassers(*m_tabs.Get()));
    EXPECT_EQ(Access::Timer(*m_tabs.Get()), nullptr);
    EXPECT_NE(GetWindowLongW(m_hClient, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
    // The client edge and the window procedure are the two things to compare on the client itself:
    // both are as they were before the control was loaded.
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(m_hClient, GWLP_WNDPROC)),
              m_pClientProcBefore);
    // Properties still work and notify; nothing is painted or raised.
    m_tabs->Style(2);
    m_tabs->DrawIcons(false);
    EXPECT_EQ(m_tabs->Style(), 2);
    EXPECT_EQ(m_site->ChangedProperties(), (std::vector<std::wstring>{L"Style", L"DrawIcons"}));
    m_site->SaveControl(*m_tabs.Get());
    EXPECT_EQ(BagLong(m_site->Design(), L"Style"), 2);
    m_tabs->UserControl_Terminate();  // nothing to undo
    EXPECT_NE(GetWindowLongW(m_hClient, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
    EXPECT_TRUE(m_events.m_items.empty());
}

// A plain STATIC window stands in as host. In user mode the control still makes its drawing
// surfaces, but both subclassers exist without a window, and setting a style must work with no
// client to paint on.
TEST_F(PropertiesTest, HostWithoutMdiClientRunsWithoutSubclassing) {
    HWND hHost = CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPED, 0, 0, 100, 100, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(hHost, nullptr);
    zrMDITabsSite site(hHost, true);
    ComPtr<zrMDITabs> tabs = zrMDITabs::Create(&site);
    site.LoadControl(*tabs.Get());
    EXPECT_EQ(Access::hMDIClient(*tabs.Get()), nullptr);
    EXPECT_TRUE(Access::HasSurfaces(*tabs.Get()));
    EXPECT_EQ(Access::ClientSubclass(*tabs.Get())->hWnd(), 0);
    EXPECT_EQ(Access::FrameSubclass(*tabs.Get())->hWnd(), 0);
    tabs->Style(3);
    EXPECT_EQ(tabs->Style(), 3);
    // Release returns the count that remains, so this pair reads the reference count. A result of
    // 1 means that the test's own pointer is the only holder, so the Reset below really ends the
    // control.
    tabs->AddRef();
    EXPECT_EQ(tabs->Release(), 1u);  // no subclasser holds it
    // The control goes before the host window it was given.
    tabs.Reset();
    DestroyWindow(hHost);
}

// A size handed to MoveControl, in the same unit as the site's Width and Height.
struct Extent {
    int32_t w, h;
};

class ResizeTest : public PropertiesTest, public ::testing::WithParamInterface<Extent> {};

TEST_P(ResizeTest, ControlSnapsBackTo32By32Pixels) {
    // The screen's twips per pixel, a whole number as the shell's layout has it.
    HDC hdc = GetDC(nullptr);
    // At 96 dots per inch this is 1440 / 96 = 15 twips per pixel, so the expected side is 32 * 15
    // = 480.
    const int twipsX = 1440 / GetDeviceCaps(hdc, LOGPIXELSX);
    const int twipsY = 1440 / GetDeviceCaps(hdc, LOGPIXELSY);
    ReleaseDC(nullptr, hdc);
    // The snap back must hold in design mode and at run time alike, and neither needs a host
    // window.
    for (bool bUserMode : {false, true}) {
        zrMDITabsSite site(nullptr, bUserMode);
        ComPtr<zrMDITabs> tabs = zrMDITabs::Create(&site);
        site.LoadControl(*tabs.Get());
        site.MoveControl(*tabs.Get(), GetParam().w, GetParam().h);
        EXPECT_EQ(site.Width(), 32 * twipsX);
        EXPECT_EQ(site.Height(), 32 * twipsY);
    }
}

// Covers sizes above and below the fixed one. At 96 dots per inch, 480 by 300 already has the
// right width, so only the height has to be corrected.
INSTANTIATE_TEST_SUITE_P(Extents, ResizeTest,
                         ::testing::Values(Extent{1000, 2000}, Extent{15, 15}, Extent{1, 1},
                                           Extent{480, 300}));

// ---------------------------------------------------------------------------
// Writes on a running control over a real MDI client: a repaint is seen as
// the band's pixels changing.
// ---------------------------------------------------------------------------

class PropertyWriteTest : public MdiFrameTest {
protected:
    // The base fixture comes first because the frame relies on it. The final pump lets paints
    // still pending from the opened page finish; a late one would wipe the marker and look like a
    // repaint caused by the property.
    void SetUp() override {
        MdiFrameTest::SetUp();
        CreateDesignedFrame();
        OpenPage(L"document");
        PumpMessages();
    }
    // Covers the band with a colour no style draws.
    void MarkBand() {
        // The band lies outside the client area, so a window DC is needed: its origin is the
        // window's corner, and the 25 rows filled are the strip's height.
        HDC hdc = GetWindowDC(m_hClient);
        HBRUSH br = CreateSolidBrush(kMarker);
        RECT rc = Rc(0, 0, WindowWidth(), 25);
        FillRect(hdc, &rc, br);
        DeleteObject(br);
        ReleaseDC(m_hClient, hdc);
    }
    // Samples 12 points, four across and three down; for a width of 600 the columns are 1, 40, 300
    // and 590. One changed point is enough to report a repaint. GetPixel gives CLR_INVALID for a
    // point outside the clipping region, which counts as changed too.
    bool BandStillMarked() {
        HDC hdc = GetWindowDC(m_hClient);
        const int W = WindowWidth();
        bool marked = true;
        for (int x : {1, 40, W / 2, W - 10})
            for (int y : {1, 12, 22})
                if (GetPixel(hdc, x, y) != kMarker) marked = false;
        ReleaseDC(m_hClient, hdc);
        return marked;
    }
};

// One property with two writes: writeSame must leave the control as it is, writeOther must change
// it. otherStored tells whether the second value is in place, so it must be false after writeSame.
// sName is both the expected notification and the test's name.
struct WriteCase {
    const wchar_t* sName;
    std::function<void(zrMDITabs&)> writeSame;
    std::function<void(zrMDITabs&)> writeOther;
    std::function<bool(zrMDITabs&)> otherStored;
};

// The "same" values are those a control has after a load without saved properties: icons on, no
// focus rectangle, style 4, Tahoma. The same-value font has another size, 12 points, because only
// the face counts.
const WriteCase kWriteCases[] = {
    {L"DrawIcons", [](zrMDITabs& t) { t.DrawIcons(true); }, [](zrMDITabs& t) { t.DrawIcons(false); },
     [](zrMDITabs& t) { return !t.DrawIcons(); }},
    {L"ShowFocusRect", [](zrMDITabs& t) { t.ShowFocusRect(false); },
     [](zrMDITabs& t) { t.ShowFocusRect(true); }, [](zrMDITabs& t) { return t.ShowFocusRect(); }},
    {L"Style", [](zrMDITabs& t) { t.Style(4); }, [](zrMDITabs& t) { t.Style(2); },
     [](zrMDITabs& t) { return t.Style() == 2; }},
    {L"Font", [](zrMDITabs& t) { t.Font(MakeFont(L"Tahoma", 120000).Get()); },
     [](zrMDITabs& t) { t.Font(MakeFont(OtherFace(), 82500).Get()); },
     [](zrMDITabs& t) { return FactsOf(t.Font().Get()).name == ReportedFace(OtherFace()); }},
};

class PropertyWriteCaseTest : public PropertyWriteTest,
                              public ::testing::WithParamInterface<WriteCase> {};

TEST_P(PropertyWriteCaseTest, SameValueNotifiesWithoutRepaint) {
    // Compared by identity at the end, so that a replacement by an equal font would be noticed.
    IFontDisp* fontBefore = m_tabs->Font().Get();
    MarkBand();
    GetParam().writeSame(*m_tabs.Get());
    EXPECT_TRUE(BandStillMarked());
    EXPECT_EQ(m_site->ChangedProperties(), (std::vector<std::wstring>{GetParam().sName}));
    EXPECT_FALSE(GetParam().otherStored(*m_tabs.Get()));
    EXPECT_EQ(m_tabs->Font().Get(), fontBefore);
}

// No messages are pumped between the write and the check, so the repaint has to happen inside the
// setter. Posting or merely invalidating would leave the marker in place.
TEST_P(PropertyWriteCaseTest, NewValueIsStoredRepaintedAndNotified) {
    MarkBand();
    GetParam().writeOther(*m_tabs.Get());
    EXPECT_FALSE(BandStillMarked());
    EXPECT_EQ(m_site->ChangedProperties(), (std::vector<std::wstring>{GetParam().sName}));
    EXPECT_TRUE(GetParam().otherStored(*m_tabs.Get()));
}

INSTANTIATE_TEST_SUITE_P(Properties, PropertyWriteCaseTest, ::testing::ValuesIn(kWriteCases),
                         [](const ::testing::TestParamInfo<WriteCase>& info) {
                             // Narrows the name character by character, which is lossless only for
                             // ASCII. Test names may hold only letters and digits, so a new case
                             // needs a name of that kind.
                             std::wstring w = info.param.sName;
                             return std::string(w.begin(), w.end());
                         });

// An unknown style leaves the old pixels standing, even on an explicit redraw, yet it is still
// saved. Setting a known style afterwards paints at once, so the control has not lost its ability
// to draw.
TEST_F(PropertyWriteTest, StyleSevenIsNotPaintedUntilAStyleIsSet) {
    MarkBand();
    m_tabs->Style(7);
    EXPECT_EQ(m_tabs->Style(), 7);
    EXPECT_TRUE(BandStillMarked());
    Access::Redraw(*m_tabs.Get());
    EXPECT_TRUE(BandStillMarked());
    m_site->SaveControl(*m_tabs.Get());
    EXPECT_EQ(BagLong(m_site->Design(), L"Style"), 7);
    m_tabs->Style(4);
    EXPECT_FALSE(BandStillMarked());
}
