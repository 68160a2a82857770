// What the program asks the system about itself: the running executable's
// path, folder and base name, and whether the platform is Windows NT.
#pragma once

#include <string>

// Full path of the running executable, however long.
std::wstring ExecutablePath();

// Folder of the running executable, without a trailing backslash.
std::wstring ExecutableFolder();

// The running executable's file name without folder and extension
// ("KivoCrm" for C:\apps\KivoCrm.exe).
std::wstring ExecutableBaseName();

// True on the Windows NT platform: GetVersionExA on a zeroed structure whose
// size field is 148 reports VER_PLATFORM_WIN32_NT.
bool IsWindowsNT();
