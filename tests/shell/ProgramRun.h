// ProgramRun: the program's own run for the end-to-end tests: the program
// on the test's thread, the scenario on a second one that drives X and
// reads the windows, and the few calls the scenario hands to the program's
// thread (in-process reads of the control, a page's event handler).
#pragma once

#include <windows.h>

#include <functional>

// Runs fn on the program's thread and waits for it; gives up after ms, or
// at once when that thread no longer answers (the program has ended).
void OnProgramThread(const std::function<void()>& fn, DWORD ms = 8000);

// Runs the program on this thread and the scenario on a second one (which
// has COM); the program's main window is closed once the scenario is over,
// whatever it found. Returns the program's exit code.
int RunProgramWithScenario(const std::function<void()>& scenario);
