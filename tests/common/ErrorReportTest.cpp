// The reporting path for errors that escape a handler.
#include "ErrorReport.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <vector>

namespace {

// The reporter is a plain function with no context argument, so what it receives has to go into a
// global.
std::vector<AppError> g_seen;
void Record(const AppError& e) { g_seen.push_back(e); }

class ErrorReportTest : public ::testing::Test {
protected:
    // The reset matters as much as the clearing: only the first error is reported, so one left
    // over from an earlier test would keep this test's error from reaching Record. The previous
    // reporter is kept so that TearDown can put it back.
    void SetUp() override {
        g_seen.clear();
        ResetErrorReportForTesting();
        m_old = SetErrorReporter(Record);
    }
    void TearDown() override {
        SetErrorReporter(m_old);
        ResetErrorReportForTesting();
    }
    ErrorReporter m_old = nullptr;
};

// ReportCurrentException reads the exception being handled, so it has to be called from inside the
// catch block.
void Report(std::exception_ptr p) {
    try {
        std::rethrow_exception(p);
    } catch (...) {
        ReportCurrentException(L"Test.Handler");
    }
}

}  // namespace

TEST_F(ErrorReportTest, TurnsEachKindOfExceptionIntoOneError) {
    // An AppError keeps the source it was raised with; the other kinds get the name of the handler
    // that caught them. The out_of_range case comes out as 51 with a prefixed text, and the int as
    // 51 with no detail.
    struct Case {
        std::exception_ptr error;
        int32_t number;
        std::wstring source;
        std::wstring description;
    } cases[] = {
        {std::make_exception_ptr(AppError(5000, L"App.CMemoryDC.BitBlt", L"CMemoryDC component failure!")),
         5000, L"App.CMemoryDC.BitBlt", L"CMemoryDC component failure!"},
        {std::make_exception_ptr(std::bad_alloc()), 7, L"Test.Handler", L"Out of memory"},
        {std::make_exception_ptr(std::out_of_range("no such position")), 51, L"Test.Handler",
         L"Internal error: no such position"},
        {std::make_exception_ptr(42), 51, L"Test.Handler", L"Internal error"},
    };
    for (const Case& c : cases) {
        g_seen.clear();
        // Without a reset in each round the second case would be held back as a later error, and
        // g_seen would be empty at the size check.
        ResetErrorReportForTesting();
        Report(c.error);
        ASSERT_EQ(1u, g_seen.size());
        EXPECT_EQ(c.number, g_seen[0].Number());
        EXPECT_EQ(c.source, g_seen[0].Source());
        EXPECT_EQ(c.description, g_seen[0].Description());
        EXPECT_TRUE(ErrorWasReported());
    }
}

TEST_F(ErrorReportTest, OnlyTheFirstErrorIsReported) {
    ReportUnhandledError(AppError(1, L"first", L"one"));
    // Dropped without replacing the first: the list still holds one error, with number 1.
    ReportUnhandledError(AppError(2, L"second", L"two"));
    ASSERT_EQ(1u, g_seen.size());
    EXPECT_EQ(1, g_seen[0].Number());
}

TEST_F(ErrorReportTest, ReportTextNamesNumberSourceAndDescription) {
    // Only the presence of the three parts is checked, so their order and the wording around them
    // may change.
    std::wstring text = FormatErrorReport(AppError(5000, L"KivoCrm.CMemoryDC.pCreateMemDC", L"CMemoryDC component failure!"));
    EXPECT_NE(std::wstring::npos, text.find(L"5000"));
    EXPECT_NE(std::wstring::npos, text.find(L"KivoCrm.CMemoryDC.pCreateMemDC"));
    EXPECT_NE(std::wstring::npos, text.find(L"CMemoryDC component failure!"));
}
