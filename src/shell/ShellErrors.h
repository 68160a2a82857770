// Errors in the shell: COM failures as raised errors, and running an event
// handler so that whatever escapes it goes to the one report path.
#pragma once

#include <windows.h>

#include "AppError.h"
#include "ErrorReport.h"

// An AppError for a failed COM call: the HRESULT as its number and the
// system's text for it as its description.
AppError ComError(HRESULT hr, const wchar_t* sSource);

// Runs an event handler; an error that escapes it is reported, and the
// report ends the program.
template <typename F>
void RunEventHandler(const wchar_t* sSource, F&& fHandler) {
    try {
        fHandler();
    } catch (...) {
        ReportCurrentException(sSource);
    }
}
