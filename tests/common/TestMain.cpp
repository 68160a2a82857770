// Entry point of every test executable: OLE and the common controls are
// initialised once for the whole run, as the program does at start.
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "ErrorReport.h"

namespace {

// An error report that no test asked for is a failure of the running test,
// not a message box that would wait for a click forever.
void FailOnUnexpectedReport(const AppError& error) {
    ADD_FAILURE() << "unexpected error report: " << ToUtf8(FormatErrorReport(error));
    ResetErrorReportForTesting();
}

}  // namespace

int main(int argc, char** argv) {
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    SetErrorReporter(FailOnUnexpectedReport);
    testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    OleUninitialize();
    return result;
}
