// The one path for errors that escape an event handler.
#include "ErrorReport.h"

#include "Platform.h"

#include <windows.h>

namespace {

void DefaultReporter(const AppError& error) {
    std::wstring text = FormatErrorReport(error);
    MessageBoxW(nullptr, text.c_str(), ExecutableBaseName().c_str(),
                MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
    // Posted only after the box is closed: the box runs its own message loop, which a WM_QUIT
    // already waiting would end.
    PostQuitMessage(1);
}

ErrorReporter g_reporter = DefaultReporter;
bool g_bReported = false;

}  // namespace

ErrorReporter SetErrorReporter(ErrorReporter reporter) {
    ErrorReporter old = g_reporter;
    // g_reporter is never null, so ReportUnhandledError can call it unchecked.
    g_reporter = reporter ? reporter : DefaultReporter;
    return old;
}

void ReportUnhandledError(const AppError& error) {
    if (g_bReported) return;
    // Set before the reporter runs, because a handler that fails meanwhile re-enters this
    // function.
    g_bReported = true;
    g_reporter(error);
}

void ReportCurrentException(const wchar_t* sSource) {
    // Every other exception is an internal error, its text kept.
    static const ExceptionRules kRules = {false, kErrInternal, L"Internal error: "};
    ReportUnhandledError(CurrentExceptionAsError(sSource, kRules));
}

bool ErrorWasReported() { return g_bReported; }

void ResetErrorReportForTesting() { g_bReported = false; }

// A blank line sets the description apart, as in "Error 7", "Source: X", an empty line, "Out of
// memory".
std::wstring FormatErrorReport(const AppError& error) {
    return L"Error " + std::to_wstring(error.Number()) + L"\r\nSource: " + error.Source() +
           L"\r\n\r\n" + error.Description();
}
