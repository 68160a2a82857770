// The skin library "ZLV.dll": found beside the program and attached once.
#pragma once

#include <string>

// Full path of the skin library: ZLV.dll in the executable's own folder.
// Only this path is ever loaded: never a ZLV.dll from the current folder or
// the DLL search path.
std::wstring SkinLibraryPath();

// Loads the library at sPath and calls its SkinH_Attach once, with no
// arguments; its result is ignored. Raises an AppError when the library or
// the export cannot be loaded (53: file not found, 453: no entry point).
// The library stays loaded for the life of the process.
void AttachSkin(const std::wstring& sPath);
