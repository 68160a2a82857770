// The one mapping from a caught exception to the raised error, under the
// rules of each place that catches, and the one mapping from a failed COM
// call.
#include "AppError.h"

#include <olectl.h>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// CurrentExceptionAsError takes no exception argument: it reads the one being handled. So the
// stored exception is thrown again and the call is made inside the catch block. Catching with
// (...) lets the case that throws a plain int through as well.
AppError Mapped(std::exception_ptr p, const ExceptionRules& rules) {
    try {
        std::rethrow_exception(p);
    } catch (...) {
        return CurrentExceptionAsError(L"Test.Source", rules);
    }
}

// The three parts of an AppError that a case compares. Each case holds two of these, one for each
// rule set.
struct Expected {
    int32_t lNumber;
    std::wstring sSource;
    std::wstring sDescription;
};

}  // namespace

TEST(CurrentExceptionAsError, EachKindOfExceptionUnderBothRuleSets) {
    // The first field decides whether length and overflow errors get run-time numbers of their
    // own. The second is the number for the remaining standard exceptions, and the third is put
    // before their text. So out_of_range("no such key") gives 5 and "no such key" under kSizes,
    // but 51 and "Internal error: no such key" under kPlain.
    const ExceptionRules kSizes = {true, kErrInvalidCall, L""};
    const ExceptionRules kPlain = {false, kErrInternal, L"Internal error: "};
    // An AppError passes through with its own number and source, and bad_alloc is 7 under both
    // sets. A thrown value that is no std::exception has no text to show, so it gives 51 and the
    // bare "Internal error" even under kSizes, whose own number is 5. The UTF-8 case turns six
    // bytes into two wide characters.
    struct Case {
        const char* sName;
        std::exception_ptr error;
        Expected withSizes;
        Expected plain;
    } cases[] = {
        {"AppError", std::make_exception_ptr(AppError(438, L"Inner", L"no member")),
         {438, L"Inner", L"no member"}, {438, L"Inner", L"no member"}},
        {"bad_alloc", std::make_exception_ptr(std::bad_alloc()),
         {7, L"Test.Source", L"Out of memory"}, {7, L"Test.Source", L"Out of memory"}},
        {"length_error", std::make_exception_ptr(std::length_error("vector too long")),
         {7, L"Test.Source", L"Out of memory"},
         {51, L"Test.Source", L"Internal error: vector too long"}},
        {"overflow_error", std::make_exception_ptr(std::overflow_error("too big")),
         {6, L"Test.Source", L"Overflow"}, {51, L"Test.Source", L"Internal error: too big"}},
        {"out_of_range", std::make_exception_ptr(std::out_of_range("no such key")),
         {5, L"Test.Source", L"no such key"}, {51, L"Test.Source", L"Internal error: no such key"}},
        {"UTF-8 text", std::make_exception_ptr(std::runtime_error("\xE6\xA0\x87\xE7\xAD\xBE")),
         {5, L"Test.Source", L"\x6807\x7B7E"}, {51, L"Test.Source", L"Internal error: \x6807\x7B7E"}},
        {"no std::exception", std::make_exception_ptr(42),
         {51, L"Test.Source", L"Internal error"}, {51, L"Test.Source", L"Internal error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        // An exception_ptr can be rethrown any number of times, so one stored exception serves
        // both rule sets.
        for (bool bSizes : {true, false}) {
            const Expected& want = bSizes ? c.withSizes : c.plain;
            AppError e = Mapped(c.error, bSizes ? kSizes : kPlain);
            // The trace names only the case; the added text tells which of the two rule sets
            // failed.
            EXPECT_EQ(want.lNumber, e.Number()) << "size errors " << bSizes;
            EXPECT_EQ(want.sSource, e.Source()) << "size errors " << bSizes;
            EXPECT_EQ(want.sDescription, e.Description()) << "size errors " << bSizes;
        }
    }
}

TEST(ComError, HResultsWithRunTimeErrorsMapToThem) {
    // These codes lose their HRESULT: the error carries the small run-time number and a fixed
    // text, not the system's message. Two different codes, for a missing member and for an unknown
    // name, share 438.
    struct Case {
        HRESULT hr;
        int32_t lNumber;
        const wchar_t* sDescription;
    } cases[] = {
        {E_OUTOFMEMORY, 7, L"Out of memory"},
        {DISP_E_OVERFLOW, 6, L"Overflow"},
        {DISP_E_TYPEMISMATCH, 13, L"Type mismatch"},
        {DISP_E_MEMBERNOTFOUND, 438, L"Object doesn't support this property or method"},
        {DISP_E_UNKNOWNNAME, 438, L"Object doesn't support this property or method"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << static_cast<unsigned long>(c.hr));
        AppError e = ComError(c.hr, L"Test.Source");
        EXPECT_EQ(c.lNumber, e.Number());
        EXPECT_EQ(L"Test.Source", e.Source());
        EXPECT_EQ(c.sDescription, e.Description());
    }
}

TEST(ComError, OtherHResultsKeepTheirNumberAndTheSystemsText) {
    // The cast gives the literal, which is unsigned, the type of the other two; a braced list in a
    // range-for needs one type throughout.
    for (HRESULT hr : {E_ACCESSDENIED, E_FAIL, static_cast<HRESULT>(0x8004FFFF)}) {
        SCOPED_TRACE(testing::Message() << std::hex << static_cast<unsigned long>(hr));
        AppError e = ComError(hr, L"WebBrowser1");
        // The number is the HRESULT itself read as signed, so E_FAIL (0x80004005) becomes
        // -2147467259.
        EXPECT_EQ(static_cast<int32_t>(hr), e.Number());
        EXPECT_EQ(L"WebBrowser1", e.Source());
        const std::wstring sSystem = SystemMessageText(hr);
        // A code for which the system has no text gives the bare "Automation error", with no colon
        // left hanging after it.
        EXPECT_EQ(sSystem.empty() ? L"Automation error" : L"Automation error: " + sSystem,
                  e.Description());
    }
}

// The system's message texts end in a line break; a description holds the
// text without it (read here straight from the system, not through the
// code under test). Codes of both kinds: HRESULTs and plain system errors.
TEST(ComError, SystemTextsLoseTheirTrailingLineBreak) {
    const HRESULT codes[] = {E_ACCESSDENIED, E_INVALIDARG, E_HANDLE,
                             HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND),
                             HRESULT_FROM_WIN32(ERROR_INVALID_WINDOW_HANDLE)};
    // Counts the texts that really had a line break to lose. Without the check on it at the end,
    // the test would pass on texts that never needed trimming.
    int iWithBreak = 0;
    for (HRESULT hr : codes) {
        SCOPED_TRACE(testing::Message() << std::hex << static_cast<unsigned long>(hr));
        wchar_t sRaw[512] = {};
        // No insert arguments are passed, so IGNORE_INSERTS is needed to leave placeholders such
        // as %1 in the text as they are. The returned length does not count the terminating null.
        const DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                       nullptr, static_cast<DWORD>(hr), 0, sRaw, 512, nullptr);
        ASSERT_GT(n, 0u) << "the system has no text for this code";
        std::wstring sText(sRaw, n);
        if (sText.back() == L'\n') ++iWithBreak;
        // Takes off any run of line breaks and spaces at the end, so a text ending in ".\r\n"
        // keeps its full stop and loses the two characters after it.
        while (!sText.empty() && (sText.back() == L'\n' || sText.back() == L'\r' || sText.back() == L' '))
            sText.pop_back();
        ASSERT_FALSE(sText.empty());
        EXPECT_EQ(sText, SystemMessageText(hr));
        EXPECT_EQ(L"Automation error: " + sText, ComError(hr, L"WebBrowser1").Description());
    }
    EXPECT_GT(iWithBreak, 0) << "no system text ended in a line break: the case is not exercised";
}

TEST(ComError, TheObjectsOwnExceptionWins) {
    // The test owns this string: it is passed in two of the calls and freed once at the end, so
    // ComError must not free the EXCEPINFO's strings.
    BSTR bsDescription = SysAllocString(L"Italic is not available");
    EXCEPINFO excep = {};
    excep.scode = CTL_E_ILLEGALFUNCTIONCALL;
    excep.bstrDescription = bsDescription;
    // DISP_E_EXCEPTION only says that the object filled in the EXCEPINFO, so number and text come
    // from there. The scode is kept as a whole HRESULT, not cut down to a run-time number.
    AppError e = ComError(DISP_E_EXCEPTION, L"Test.Source", &excep);
    EXPECT_EQ(static_cast<int32_t>(CTL_E_ILLEGALFUNCTIONCALL), e.Number());
    EXPECT_EQ(L"Italic is not available", e.Description());

    // Without a description the code maps as a failed call would.
    excep.scode = DISP_E_TYPEMISMATCH;
    excep.bstrDescription = nullptr;
    // With no description the scode goes through the same table as a direct failure:
    // DISP_E_TYPEMISMATCH comes out as 13, not as its HRESULT.
    e = ComError(DISP_E_EXCEPTION, L"Test.Source", &excep);
    EXPECT_EQ(13, e.Number());
    EXPECT_EQ(L"Type mismatch", e.Description());

    // A code only in wCode counts as well.
    excep.scode = 0;
    // An EXCEPINFO carries its code in either scode or wCode, with the other zero. The scode is
    // therefore cleared first, and 1234 is expected unchanged.
    excep.wCode = 1234;
    excep.bstrDescription = bsDescription;
    e = ComError(DISP_E_EXCEPTION, L"Test.Source", &excep);
    EXPECT_EQ(1234, e.Number());
    SysFreeString(bsDescription);
}
