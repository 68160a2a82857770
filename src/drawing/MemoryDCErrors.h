// How the drawing surface reports failures: the errors raised inside an
// operation (out of memory, overflow, a failed automation call, a missing
// object) and the guard that wraps them as the surface's error 5000.
#pragma once

#include "AppError.h"

#include <windows.h>
#include <oaidl.h>

#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>

// Error numbers of the inner errors raised inside the surface's operations.
enum : int32_t {
    kErrInvalidCall = 5,      // "Invalid procedure call or argument"
    kErrOverflow = 6,         // "Overflow"
    kErrOutOfMemory = 7,      // "Out of memory"
    kErrDivisionByZero = 11,  // "Division by zero"
    kErrTypeMismatch = 13,    // "Type mismatch"
    kErrInternal = 51,        // "Internal error"
    kErrNoObject = 91,        // "Object variable or With block variable not set"
    kErrNoSuchMember = 438,   // "Object doesn't support this property or method"
    kErrMemoryDC = 5000       // every failure reported by a guarded operation
};

// Raises an inner error whose source is the executable's base name, as the
// run-time errors of the program are.
[[noreturn]] void RaiseRuntimeError(int32_t lNumber, const std::wstring& sDescription);

// Raises the error for a failed automation call (a property read, a type
// conversion, an object creation): the common HRESULTs map to their error
// numbers (7, 6, 13, 438); any other keeps the HRESULT as its number.
// An exception description from the object wins over the system's text.
[[noreturn]] void RaiseComError(HRESULT hr, const EXCEPINFO* pExcep = nullptr);

// The error a guarded operation raises for an inner error: number 5000,
// source "<exe>.CMemoryDC.<operation>", and the description
// "CMemoryDC component failure!" CR LF CR LF <number> ": " <description>
// CR LF "On line: 0".
AppError MemoryDCFailure(const wchar_t* sOperation, int32_t lInnerNumber,
                         const std::wstring& sInnerDescription);

// Runs fn and turns whatever it throws into MemoryDCFailure(sOperation, ...).
// What counts as the inner error: an AppError gives its own number and
// description; std::bad_alloc and std::length_error (a buffer too large to
// allocate) give 7 "Out of memory"; std::overflow_error gives 6 "Overflow";
// any other std::exception gives 5 and its what() text; anything else 51
// "Internal error".
template <class Fn>
auto GuardOperation(const wchar_t* sOperation, Fn&& fn) -> decltype(fn()) {
    try {
        return fn();
    } catch (const AppError& e) {
        throw MemoryDCFailure(sOperation, e.Number(), e.Description());
    } catch (const std::bad_alloc&) {
        throw MemoryDCFailure(sOperation, kErrOutOfMemory, L"Out of memory");
    } catch (const std::length_error&) {
        throw MemoryDCFailure(sOperation, kErrOutOfMemory, L"Out of memory");
    } catch (const std::overflow_error&) {
        throw MemoryDCFailure(sOperation, kErrOverflow, L"Overflow");
    } catch (const std::exception& e) {
        throw MemoryDCFailure(sOperation, kErrInvalidCall, FromUtf8(e.what()));
    } catch (...) {
        throw MemoryDCFailure(sOperation, kErrInternal, L"Internal error");
    }
}
