// How the drawing surface reports failures: the errors raised inside an
// operation (out of memory, overflow, a failed automation call, a missing
// object) and the guard that wraps them as the surface's error 5000.
#pragma once

#include "AppError.h"

#include <windows.h>
#include <oaidl.h>

#include <cstdint>
#include <string>

// Raises an inner error whose source is the executable's base name, as the
// run-time errors of the program are.
[[noreturn]] void RaiseRuntimeError(int32_t lNumber, const std::wstring& sDescription);

// Raises the error for a failed automation call (a property read, a type
// conversion, an object creation): ComError with the executable's base name
// as its source.
[[noreturn]] void RaiseComError(HRESULT hr, const EXCEPINFO* pExcep = nullptr);

// The error a guarded operation raises for an inner error: number 5000,
// source "<exe>.CMemoryDC.<operation>", and the description
// "CMemoryDC component failure!" CR LF CR LF <number> ": " <description>
// CR LF "On line: 0".
AppError MemoryDCFailure(const wchar_t* sOperation, int32_t lInnerNumber,
                         const std::wstring& sInnerDescription);

// Inside a catch block: MemoryDCFailure(sOperation, ...) for the exception
// being handled. What counts as the inner error: an AppError gives its own
// number and description; std::bad_alloc and std::length_error (a buffer too
// large to allocate) give 7 "Out of memory"; std::overflow_error gives 6
// "Overflow"; any other std::exception gives 5 and its what() text; anything
// else 51 "Internal error".
AppError CurrentMemoryDCFailure(const wchar_t* sOperation);

// Runs fn and turns whatever it throws into the surface's error.
template <class Fn>
auto GuardOperation(const wchar_t* sOperation, Fn&& fn) -> decltype(fn()) {
    try {
        return fn();
    } catch (...) {
        throw CurrentMemoryDCFailure(sOperation);
    }
}
