// A ZLV.dll without the SkinH_Attach export, for the program's start-up test.
#include <windows.h>

extern "C" __declspec(dllexport) int WINAPI SkinH_Detach() { return 0; }

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
