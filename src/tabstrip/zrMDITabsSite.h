// zrMDITabsSite: the site a host form gives one tab strip control: its
// stored design (the saved properties), the run-mode flag, the host window,
// the property-change notifications, the control's extent and what its
// about box is.
#pragma once

#include "IzrMDITabsContainer.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class zrMDITabs;

class zrMDITabsSite : public IzrMDITabsContainer {
public:
    // hHost: the host form's window; bUserMode false makes a designer.
    zrMDITabsSite(HWND hHost, bool bUserMode) : m_hHost(hHost), m_bUserMode(bUserMode) {}

    // The control's saved properties. The main window's stored design holds
    // none, so its control runs with the defaults.
    CPropertyBag& Design() { return m_oDesign; }

    // The property load from the stored design.
    void LoadControl(zrMDITabs& oControl);
    // The property save into a fresh stored design.
    void SaveControl(zrMDITabs& oControl);
    // Gives the control a new extent (container units) and raises its resize
    // when the extent changed.
    void MoveControl(zrMDITabs& oControl, int32_t lWidth, int32_t lHeight);

    // What the control's About shows; a site without one shows nothing.
    void SetAboutBox(std::function<void()> fnShow) { m_fnShowAbout = std::move(fnShow); }

    int32_t Width() const { return m_lWidth; }
    int32_t Height() const { return m_lHeight; }
    // Every name passed to PropertyChanged, in order.
    const std::vector<std::wstring>& ChangedProperties() const { return m_sChanged; }

    // --- IzrMDITabsContainer ---
    bool UserMode() const override { return m_bUserMode; }
    HWND hWnd() const override { return m_hHost; }
    void PropertyChanged(const std::wstring& sName) override { m_sChanged.push_back(sName); }
    void SetExtent(int32_t lWidth, int32_t lHeight) override;
    void ShowAbout() override {
        if (m_fnShowAbout) m_fnShowAbout();
    }

private:
    HWND m_hHost;
    bool m_bUserMode;
    CPropertyBag m_oDesign;
    int32_t m_lWidth = 0;
    int32_t m_lHeight = 0;
    std::vector<std::wstring> m_sChanged;
    std::function<void()> m_fnShowAbout;
};
