// Entry point of every test executable: OLE and the common controls are
// initialised once for the whole run, as the program does at start; every
// access violation, also one the system swallows, fails the test it
// happened in.
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "ErrorReport.h"
#include "SwallowedFaults.h"

namespace {

// An error report that no test asked for is a failure of the running test,
// not a message box that would wait for a click forever.
void FailOnUnexpectedReport(const AppError& error) {
    ADD_FAILURE() << "unexpected error report: " << ToUtf8(FormatErrorReport(error));
    ResetErrorReportForTesting();
}

// An access violation inside a window procedure that the system called
// goes no further than the system's call: the test would pass over it. The
// faults noted while a test ran fail that test; this listener's end of test
// runs before the printer's, so the result shows them.
class AccessViolationListener : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { ReportOutsideTests("before this test"); }
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& s : TakeAccessViolations()) ADD_FAILURE() << s;
    }
    void OnTestProgramEnd(const testing::UnitTest&) override {
        ReportOutsideTests("after the last test");
    }
    bool m_bOutside = false;  // a fault noted outside any test

    void ReportOutsideTests(const char* sWhen) {
        for (const std::string& s : TakeAccessViolations()) {
            std::fprintf(stderr, "%s: %s\n", sWhen, s.c_str());
            m_bOutside = true;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    SetErrorReporter(FailOnUnexpectedReport);
    testing::InitGoogleTest(&argc, argv);
    WatchForAccessViolations();
    auto* pFaults = new AccessViolationListener;
    testing::UnitTest::GetInstance()->listeners().Append(pFaults);  // owned by gtest
    int result = RUN_ALL_TESTS();
    OleUninitialize();
    pFaults->ReportOutsideTests("at the end of the run");
    if (pFaults->m_bOutside && result == 0) result = 1;
    return result;
}
