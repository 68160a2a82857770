// Tests of the surface's failures: the operations that wrap an inner error
// as error 5000 (number, source, description), and those that let it through.
#include "DrawingTestUtil.h"
#include "FakeFont.h"

namespace {

std::wstring Wrapped(int32_t lInner, const std::wstring& sInner) {
    return L"CMemoryDC component failure!\r\n\r\n" + std::to_wstring(lInner) + L": " + sInner +
           L"\r\nOn line: 0";
}

class ErrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        dc.Width(40);
        dc.Height(20);
        ASSERT_TRUE(dc.IsCreated());
    }
    CMemoryDC dc;
};

}  // namespace

TEST_F(ErrorTest, FontWriteWithoutObjectIsError5000) {
    try {
        dc.Font(nullptr);
        FAIL() << "no error raised";
    } catch (const AppError& e) {
        EXPECT_EQ(5000, e.Number());
        EXPECT_EQ(ExecutableBaseName() + L".CMemoryDC.Font", e.Source());
        EXPECT_EQ(Wrapped(91, L"Object variable or With block variable not set"), e.Description());
    }
}

// Every failure inside the font write is wrapped, and the font selected
// before stays selected.
TEST_F(ErrorTest, FontWriteFailuresAreWrappedAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(FakeFont&)> spoil;
        int32_t lInner;
        std::wstring sInner;
    };
    const Case cases[] = {
        {"no such property", [](FakeFont& f) { f.Fail(DISPID_FONT_WEIGHT, DISP_E_MEMBERNOTFOUND); },
         438, L"Object doesn't support this property or method"},
        {"size beyond a font height", [](FakeFont& f) { f.SetCurrency(DISPID_FONT_SIZE, int64_t(1) << 45); },
         6, L"Overflow"},
        {"a name that is no text", [](FakeFont& f) { f.SetEmptyArray(DISPID_FONT_NAME); },
         13, L"Type mismatch"},
        {"weight beyond an Integer", [](FakeFont& f) {
             f.SetCurrency(DISPID_FONT_WEIGHT, int64_t(100000) * 10000);
         },
         6, L"Overflow"},
        {"the object's own exception", [](FakeFont& f) {
             f.Fail(DISPID_FONT_ITALIC, DISP_E_EXCEPTION, L"Italic is not available");
         },
         static_cast<int32_t>(CTL_E_ILLEGALFUNCTIONCALL), L"Italic is not available"},
        {"out of memory", [](FakeFont& f) { f.Fail(DISPID_FONT_CHARSET, E_OUTOFMEMORY); },
         7, L"Out of memory"},
    };
    ComPtr<IFontDisp> good = MakeFont({L"Tahoma", 120000, 700, false, false, false, 0});
    dc.Font(good.Get());
    HGDIOBJ hSelected = GetCurrentObject(dc.hDc(), OBJ_FONT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFont fake;
        c.spoil(fake);
        try {
            dc.Font(&fake);
            ADD_FAILURE() << "no error raised";
        } catch (const AppError& e) {
            EXPECT_EQ(5000, e.Number());
            EXPECT_EQ(ExecutableBaseName() + L".CMemoryDC.Font", e.Source());
            EXPECT_EQ(Wrapped(c.lInner, c.sInner), e.Description());
        }
        EXPECT_EQ(hSelected, GetCurrentObject(dc.hDc(), OBJ_FONT));
        EXPECT_EQ(1u, fake.m_refs) << "no reference kept";
    }
}

TEST_F(ErrorTest, FontWriteReadsAnyObjectWithTheProperties) {
    FakeFont fake;
    fake.SetCurrency(DISPID_FONT_SIZE, 90000);
    fake.SetShort(DISPID_FONT_WEIGHT, 700);
    fake.SetBool(DISPID_FONT_UNDER, true);
    dc.Font(&fake);
    EXPECT_GT(fake.m_reads, 0);
    LOGFONTW lf = SelectedFont(dc.hDc());
    EXPECT_STREQ(L"Tahoma", lf.lfFaceName);
    EXPECT_EQ(700, lf.lfWeight);
    EXPECT_EQ(1, lf.lfUnderline);
    EXPECT_EQ(0, lf.lfItalic);
}

// A face name longer than LOGFONT holds is cut to 31 bytes.
TEST_F(ErrorTest, FontWriteCutsALongFaceName) {
    FakeFont fake;
    fake.SetString(DISPID_FONT_NAME, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnop");
    dc.Font(&fake);
    LOGFONTW lf = SelectedFont(dc.hDc());
    EXPECT_STREQ(L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcde", lf.lfFaceName);
}

// DrawPicture has no handler of its own: the inner error comes through.
TEST_F(ErrorTest, DrawPictureErrorsComeThroughUnwrapped) {
    try {
        dc.DrawPicture(nullptr, 0, 0);
        FAIL() << "no error raised";
    } catch (const AppError& e) {
        EXPECT_EQ(91, e.Number());
        EXPECT_EQ(ExecutableBaseName(), e.Source());
        EXPECT_EQ(L"Object variable or With block variable not set", e.Description());
    }
    FakeFont notAPicture;  // an object without the picture's properties
    notAPicture.RemoveAll();
    try {
        dc.DrawPicture(reinterpret_cast<IPictureDisp*>(static_cast<IDispatch*>(&notAPicture)), 0, 0);
        FAIL() << "no error raised";
    } catch (const AppError& e) {
        EXPECT_EQ(438, e.Number());
        EXPECT_EQ(ExecutableBaseName(), e.Source());
    }
}

// DrawGradient has no handler either: a buffer too large to count is an
// overflow, one too large to allocate is out of memory; neither draws.
TEST_F(ErrorTest, DrawGradientTooLargeComesThroughUnwrapped) {
    GdiFill(dc.hDc(), 0, 0, 40, 20, RGB(255, 255, 255));
    struct Case {
        int32_t w, h;
        int32_t lNumber;
        const wchar_t* sDescription;
    };
    const Case cases[] = {
        {100000, 100000, 6, L"Overflow"},
        {INT32_MAX, 2, 6, L"Overflow"},
        {40000, 40000, 7, L"Out of memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        try {
            dc.DrawGradient(0, 0, c.w, c.h, 0, 0xFFFFFF, 1);
            ADD_FAILURE() << "no error raised";
        } catch (const AppError& e) {
            EXPECT_EQ(c.lNumber, e.Number());
            EXPECT_EQ(c.sDescription, e.Description());
            EXPECT_EQ(ExecutableBaseName(), e.Source());
        }
    }
    EXPECT_TRUE(PixelsAre(dc.hDc(), 0, 0, 40, 20, [](int, int) { return RGB(255, 255, 255); }));
}

// The wrapped error is raised by value: the surface stays usable after one.
TEST_F(ErrorTest, SurfaceWorksAfterAnError) {
    EXPECT_THROW(dc.Font(nullptr), AppError);
    dc.Cls(static_cast<int32_t>(RGB(1, 2, 3)));
    EXPECT_EQ(static_cast<int32_t>(RGB(1, 2, 3)), dc.GetPixel(39, 19));
}
