// ZLV.dll: the skin library's stand-in. SkinH_Attach is the one export the
// program calls (no arguments, undecorated name); the program relies on
// nothing that it does or returns, so it leaves the windows of the process
// as they are and reports success.
#include <windows.h>

extern "C" int SkinH_Attach() { return 0; }

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
