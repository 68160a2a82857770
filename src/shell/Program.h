// The program's run: the main window, the message loop and the clean-up
// after it, shared by the entry point and the tests.
#pragma once

// Creates the main window (whose Load opens the first page), runs the
// message loop until the program ends, and releases what the windows left
// behind. Returns the exit code: 0 after a normal close, 1 after a reported
// error. OLE and the common controls must be initialised by the caller.
int RunProgram();
