// Errors in the shell: running an event handler so that whatever escapes it
// goes to the one report path (failed COM calls raise ComError, AppError.h).
#pragma once

#include "AppError.h"
#include "ErrorReport.h"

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
