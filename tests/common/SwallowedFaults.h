// SwallowedFaults: notes every access violation raised in the test process,
// also those that the system swallows (an exception in a window procedure
// that it called goes no further), so that the test that caused one fails.
#pragma once

#include <string>
#include <vector>

// Installs the vectored handler that notes the faults (once per process).
void WatchForAccessViolations();

// The faults noted since the last call, each described with its address,
// the faulting module and the address it read or wrote; the record is then
// empty again.
std::vector<std::string> TakeAccessViolations();
