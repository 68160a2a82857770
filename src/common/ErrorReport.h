// The one path for errors that escape an event handler: the user is told
// the error's number, source and description, and the program ends.
#pragma once

#include "AppError.h"

// Where a report goes. The default shows a message box and then asks the
// message loop to end (PostQuitMessage with exit code 1); tests put their
// own in to see what would have been reported.
using ErrorReporter = void (*)(const AppError& error);

// Installs a reporter (nullptr restores the default) and returns the old one.
ErrorReporter SetErrorReporter(ErrorReporter reporter);

// Reports an error. Only the first error is reported: errors raised while
// that report is on screen (its message box pumps messages, which may run
// more handlers that fail the same way) are dropped.
void ReportUnhandledError(const AppError& error);

// Call inside a catch block: turns the exception being handled into an
// AppError (an AppError as it is; std::bad_alloc as 7 "Out of memory";
// any other exception as 51 "Internal error" with its text) and reports it.
void ReportCurrentException(const wchar_t* sSource);

// True once an error has been reported (the program is ending).
bool ErrorWasReported();

// Tests: forget that an error was reported.
void ResetErrorReportForTesting();

// The text of a report: number, source and description, one per line.
std::wstring FormatErrorReport(const AppError& error);
