// Reporting an error that escaped an event handler: the user is told its
// number, source and description, and the program ends.
#pragma once

#include "AppError.h"

#include <exception>

// Shows the error in a message box and ends the process with exit code 1.
[[noreturn]] void ReportErrorAndEnd(const AppError& oError);

// An AppError for a failed COM call: the HRESULT as its number and the
// system's text for it as its description.
AppError ComError(HRESULT hr, const wchar_t* sSource);

// Runs an event handler; whatever error escapes it is reported and ends the
// program.
template <typename F>
void RunEventHandler(F&& fHandler) {
    try {
        fHandler();
    } catch (const AppError& e) {
        ReportErrorAndEnd(e);
    } catch (const std::exception& e) {
        std::string s = e.what();
        ReportErrorAndEnd(AppError(-1, ExecutableBaseName(), std::wstring(s.begin(), s.end())));
    }
}
