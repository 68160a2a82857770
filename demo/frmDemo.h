// frmDemo: the demo's MDI frame, hosting the tab strip control over its MDI
// client with a number of document windows, and logging what the control
// raises and how its layout and mouse state change.
#pragma once

#include "zrMDITabs.h"
#include "zrMDITabsSite.h"

#include <windows.h>
#include <wrl/client.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct DemoOptions {
    int lStyle = 4;       // a style of the look table
    int lChildren = 3;    // document windows to open
    bool bIcons = true;   // DrawIcons, and icons on some of the windows
    bool bMaximize = false;
    int x = 0, y = 0, w = 800, h = 400;
};

class frmDemo : public IzrMDITabsEvents {
public:
    // Registers the window classes once.
    static void RegisterClasses(HINSTANCE hInst);

    frmDemo(const DemoOptions& options, FILE* pLog, int lFrame);
    ~frmDemo();
    frmDemo(const frmDemo&) = delete;
    frmDemo& operator=(const frmDemo&) = delete;

    bool Create(HINSTANCE hInst);
    HWND hWnd() const { return m_hWnd; }

    // --- events of the control ---
    void TabBarClick(int16_t& Button, int32_t& X, int32_t& Y) override;
    void TabClick(int32_t& hWnd, int16_t& Button, int32_t& X, int32_t& Y) override;
    void ColorChanged(int32_t& Color) override;

private:
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);
    void OnCreate();
    void OnSize();
    void OnTimer();
    void OnDestroy();
    void OpenPages();
    void SetPageIcon(HWND hPage, int i);
    // The number of a document window (1 for the first opened), 0 if unknown.
    int PageNumber(HWND hPage) const;
    // A line describing the layout and mouse state; logged when it changes.
    std::string StateLine();
    void Log(const char* sFormat, ...);

    DemoOptions m_options;
    FILE* m_pLog;
    int m_lFrame;
    HWND m_hWnd = nullptr;
    HWND m_hClient = nullptr;
    std::unique_ptr<zrMDITabsSite> m_site;
    Microsoft::WRL::ComPtr<zrMDITabs> zrMDITabs1;
    std::vector<HWND> m_hPages;
    std::vector<HICON> m_hIcons;
    std::string m_sLastState;
};
