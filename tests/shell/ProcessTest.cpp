// The program itself, started as a child process from a folder of its own:
// the skin library missing, present without its export, planted in the
// current folder only; and shutting down by the frame's close box and by
// WM_CLOSE to a page, with exit code 0.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::wstring ThisFolder() {
    wchar_t s[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, s, MAX_PATH);
    std::wstring p = s;
    return p.substr(0, p.find_last_of(L"\\/"));
}

// A fresh folder under the temporary folder, removed with its files.
class TempFolder {
public:
    TempFolder() {
        wchar_t sTemp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, sTemp);
        static int n = 0;
        m_sPath = std::wstring(sTemp) + L"kivo_shell_" + std::to_wstring(GetCurrentProcessId()) +
                  L"_" + std::to_wstring(++n);
        CreateDirectoryW(m_sPath.c_str(), nullptr);
    }
    ~TempFolder() {
        for (const auto& f : m_uFiles) DeleteFileW(f.c_str());
        RemoveDirectoryW(m_sPath.c_str());
    }
    bool Copy(const std::wstring& sFrom, const wchar_t* sName) {
        std::wstring sTo = m_sPath + L"\\" + sName;
        m_uFiles.push_back(sTo);
        return CopyFileW(sFrom.c_str(), sTo.c_str(), FALSE) != FALSE;
    }
    const std::wstring& Path() const { return m_sPath; }

private:
    std::wstring m_sPath;
    std::vector<std::wstring> m_uFiles;
};

struct Found {
    DWORD dwPid;
    const wchar_t* sClass;
    HWND hWnd;
};

BOOL CALLBACK FindTopWindow(HWND hWnd, LPARAM lParam) {
    auto* p = reinterpret_cast<Found*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    wchar_t s[64] = {};
    GetClassNameW(hWnd, s, 64);
    if (pid == p->dwPid && lstrcmpW(s, p->sClass) == 0 && IsWindowVisible(hWnd)) {
        p->hWnd = hWnd;
        return FALSE;
    }
    return TRUE;
}

// A visible top-level window of the process with that class, waiting for it
// at most ms milliseconds.
HWND WaitForWindow(DWORD dwPid, const wchar_t* sClass, DWORD ms) {
    DWORD start = GetTickCount();
    for (;;) {
        Found f = {dwPid, sClass, nullptr};
        EnumWindows(FindTopWindow, reinterpret_cast<LPARAM>(&f));
        if (f.hWnd || GetTickCount() - start >= ms) return f.hWnd;
        Sleep(50);
    }
}

// The page window in a frame's document area, waiting at most ms.
HWND WaitForPage(HWND hFrame, DWORD ms) {
    DWORD start = GetTickCount();
    for (;;) {
        HWND hClient = FindWindowExW(hFrame, nullptr, L"MDIClient", nullptr);
        HWND hPage = hClient ? FindWindowExW(hClient, nullptr, L"KivoPageForm", nullptr) : nullptr;
        if (hPage || GetTickCount() - start >= ms) return hPage;
        Sleep(50);
    }
}

// The program maximises its first page right after it has opened it: waits
// for both to be maximised.
bool WaitForZoomed(HWND hFrame, HWND hPage, DWORD ms) {
    DWORD start = GetTickCount();
    for (;;) {
        if (IsZoomed(hFrame) && IsZoomed(hPage)) return true;
        if (GetTickCount() - start >= ms) return false;
        Sleep(50);
    }
}

BOOL CALLBACK CollectText(HWND hWnd, LPARAM lParam) {
    wchar_t s[64] = {};
    GetClassNameW(hWnd, s, 64);
    if (lstrcmpiW(s, L"Static") == 0) {
        wchar_t t[1024] = {};
        GetWindowTextW(hWnd, t, 1024);
        *reinterpret_cast<std::wstring*>(lParam) += t;
    }
    return TRUE;
}

// The program started from sFolder with sCurrent as its current folder.
class Program {
public:
    Program(const std::wstring& sFolder, const std::wstring& sCurrent) {
        std::wstring sExe = sFolder + L"\\KivoCrm.exe";
        std::wstring sCmd = L"\"" + sExe + L"\"";
        STARTUPINFOW si = {};
        si.cb = sizeof(si);
        m_bStarted = CreateProcessW(sExe.c_str(), &sCmd[0], nullptr, nullptr, FALSE, 0, nullptr,
                                    sCurrent.c_str(), &si, &m_pi) != FALSE;
    }
    ~Program() {
        if (!m_bStarted) return;
        if (WaitForSingleObject(m_pi.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(m_pi.hProcess, 99);
            WaitForSingleObject(m_pi.hProcess, 5000);
        }
        CloseHandle(m_pi.hThread);
        CloseHandle(m_pi.hProcess);
    }
    bool Started() const { return m_bStarted; }
    DWORD Pid() const { return m_pi.dwProcessId; }

    // The exit code, or STILL_ACTIVE when it has not ended within ms.
    DWORD WaitForExit(DWORD ms) {
        if (WaitForSingleObject(m_pi.hProcess, ms) != WAIT_OBJECT_0) return STILL_ACTIVE;
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(m_pi.hProcess, &code);
        return code;
    }

private:
    PROCESS_INFORMATION m_pi = {};
    bool m_bStarted = false;
};

struct StartRow {
    const char* sName;
    const wchar_t* sSkinBeside;   // ZLV.dll put beside the program (from this folder), or nullptr
    const wchar_t* sSkinCurrent;  // ZLV.dll put in the current folder only, or nullptr
    const wchar_t* sNumber;       // the error's number in the report
    const wchar_t* sText;         // part of its description
};

// The skin library missing, without its export, or only in the current
// folder (never loaded from there): the error is reported after the first
// page has opened, and the program ends.
TEST(ProgramStart, SkinLibraryErrorsAreReportedAndEndTheProgram) {
    const StartRow rows[] = {
        {"missing", nullptr, nullptr, L"53", L"ZLV.dll"},
        {"without its export", L"noexport\\ZLV.dll", nullptr, L"453", L"SkinH_Attach"},
        {"planted in the current folder", nullptr, L"ZLV.dll", L"53", L"ZLV.dll"},
    };
    std::wstring sBin = ThisFolder();
    for (const StartRow& row : rows) {
        SCOPED_TRACE(row.sName);
        TempFolder oApp;
        TempFolder oCurrent;
        ASSERT_TRUE(oApp.Copy(sBin + L"\\KivoCrm.exe", L"KivoCrm.exe"));
        if (row.sSkinBeside) {
            ASSERT_TRUE(oApp.Copy(sBin + L"\\" + row.sSkinBeside, L"ZLV.dll"));
        }
        if (row.sSkinCurrent) {
            ASSERT_TRUE(oCurrent.Copy(sBin + L"\\" + row.sSkinCurrent, L"ZLV.dll"));
        }

        Program oProgram(oApp.Path(), oCurrent.Path());
        ASSERT_TRUE(oProgram.Started());
        HWND hBox = WaitForWindow(oProgram.Pid(), L"#32770", 30000);
        ASSERT_TRUE(hBox) << "no error report";
        std::wstring sText;
        EnumChildWindows(hBox, CollectText, reinterpret_cast<LPARAM>(&sText));
        EXPECT_NE(std::wstring::npos, sText.find(row.sNumber));
        EXPECT_NE(std::wstring::npos, sText.find(row.sText));

        // The first page was open before the skin library was called.
        HWND hFrame = WaitForWindow(oProgram.Pid(), L"KivoMainFrame", 1000);
        ASSERT_TRUE(hFrame);
        EXPECT_TRUE(WaitForPage(hFrame, 0));

        PostMessageW(hBox, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(1u, oProgram.WaitForExit(20000));
    }
}

struct CloseRow {
    const char* sName;
    bool bToPage;  // sent to the page window, else to the frame
    UINT uMsg;
    WPARAM wParam;
};

// With the skin library in place the program runs until it is closed: by
// the frame's close box, WM_CLOSE to the frame, or WM_CLOSE to its page.
TEST(ProgramStart, ClosingEndsWithExitCodeZero) {
    const CloseRow rows[] = {
        {"frame close box", false, WM_SYSCOMMAND, SC_CLOSE},
        {"WM_CLOSE to the frame", false, WM_CLOSE, 0},
        {"WM_CLOSE to the page", true, WM_CLOSE, 0},
    };
    std::wstring sBin = ThisFolder();
    for (const CloseRow& row : rows) {
        SCOPED_TRACE(row.sName);
        TempFolder oApp;
        ASSERT_TRUE(oApp.Copy(sBin + L"\\KivoCrm.exe", L"KivoCrm.exe"));
        ASSERT_TRUE(oApp.Copy(sBin + L"\\ZLV.dll", L"ZLV.dll"));
        Program oProgram(oApp.Path(), oApp.Path());
        ASSERT_TRUE(oProgram.Started());
        HWND hFrame = WaitForWindow(oProgram.Pid(), L"KivoMainFrame", 30000);
        ASSERT_TRUE(hFrame);
        HWND hPage = WaitForPage(hFrame, 10000);
        ASSERT_TRUE(hPage);
        EXPECT_TRUE(WaitForZoomed(hFrame, hPage, 10000));
        EXPECT_FALSE(WaitForWindow(oProgram.Pid(), L"#32770", 500)) << "an error was reported";

        PostMessageW(row.bToPage ? hPage : hFrame, row.uMsg, row.wParam, 0);
        EXPECT_EQ(0u, oProgram.WaitForExit(20000));
        EXPECT_FALSE(IsWindow(hFrame));
    }
}

// With a skin library that subclasses the MDI client over the tab strip (the
// test's ZLV.dll, see SkinOverClient.cpp), a real click on the tab strip's
// close button closes the page from inside the tab strip's handling of the
// button release, and so destroys the MDI client while that call still runs
// through the tab strip's subclass block: the program must end with code 0.
// The skin library ends the process with its own code when the block is
// freed under a running call, and counts the calls of SkinH_Attach.
TEST(ProgramStart, SkinAttachedOnceAndTheCloseButtonUnderItEndsWithCodeZero) {
    std::wstring sBin = ThisFolder();
    TempFolder oApp;
    ASSERT_TRUE(oApp.Copy(sBin + L"\\KivoCrm.exe", L"KivoCrm.exe"));
    ASSERT_TRUE(oApp.Copy(sBin + L"\\skinoverclient\\ZLV.dll", L"ZLV.dll"));
    Program oProgram(oApp.Path(), oApp.Path());
    ASSERT_TRUE(oProgram.Started());
    HWND hFrame = WaitForWindow(oProgram.Pid(), L"KivoMainFrame", 30000);
    ASSERT_TRUE(hFrame);
    HWND hPage = WaitForPage(hFrame, 10000);
    ASSERT_TRUE(hPage);
    EXPECT_TRUE(WaitForZoomed(hFrame, hPage, 10000));
    EXPECT_FALSE(WaitForWindow(oProgram.Pid(), L"#32770", 500)) << "an error was reported";
    ASSERT_EQ(STILL_ACTIVE, oProgram.WaitForExit(0)) << "the skin library found no block to watch";

    // The program called SkinH_Attach once, after its first page opened.
    HWND hClient = FindWindowExW(hFrame, nullptr, L"MDIClient", nullptr);
    ASSERT_TRUE(hClient);
    EXPECT_EQ(1, static_cast<int>(reinterpret_cast<INT_PTR>(GetPropW(hClient, L"KivoTestSkinAttachCalls"))));

    // The close button spans x = W - 16 .. W - 2 and y = 5 .. 20 of the
    // client's window; press and release it with the mouse.
    RECT rc;
    GetWindowRect(hClient, &rc);
    ASSERT_TRUE(SetCursorPos(rc.right - 9, rc.top + 12));
    INPUT in[2] = {};
    in[0].type = INPUT_MOUSE;
    in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[1].type = INPUT_MOUSE;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ASSERT_EQ(1u, SendInput(1, &in[0], sizeof(INPUT)));
    Sleep(300);
    ASSERT_EQ(1u, SendInput(1, &in[1], sizeof(INPUT)));

    const DWORD dwExitCode = oProgram.WaitForExit(20000);
    EXPECT_EQ(0u, dwExitCode) << std::hex << "exit code 0x" << dwExitCode
                              << (dwExitCode == 0xB10CF2EE ? ": the block was freed under its call" : "");
    EXPECT_FALSE(IsWindow(hFrame));
}

}  // namespace
