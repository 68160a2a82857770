// The scaling rule and the system DPI, read once.
#include "Dpi.h"

#include "Owners.h"

#include <windows.h>

int DpiScale::Scale(int lPixels96) const { return MulDiv(lPixels96, m_lDpi, 96); }

int DpiScale::TwipsToPixels(int lTwips) const { return MulDiv(lTwips, m_lDpi, 1440); }

int DpiScale::PixelsToTwips(int lPixels) const { return MulDiv(lPixels, 1440, m_lDpi); }

int DpiScale::FontHeight(double dPoints) const {
    return -MulDiv(static_cast<int>(dPoints * 100 + 0.5), m_lDpi, 7200);
}

namespace {

// GetDpiForSystem is looked up at run time: the program also runs on
// Windows 7 and 8, whose user32 does not have it.
int ReadSystemDpi() {
    using GetDpiForSystemFn = UINT(WINAPI*)();
    if (HMODULE hUser = GetModuleHandleW(L"user32.dll")) {
        auto pGetDpiForSystem =
            reinterpret_cast<GetDpiForSystemFn>(GetProcAddress(hUser, "GetDpiForSystem"));
        if (pGetDpiForSystem) {
            UINT uDpi = pGetDpiForSystem();
            if (uDpi > 0) return static_cast<int>(uDpi);
        }
    }
    ClientDC screen(nullptr);
    return screen.Get() ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 96;
}

}  // namespace

int SystemDpi() { return SystemScale().Dpi(); }

const DpiScale& SystemScale() {
    static const DpiScale scale(ReadSystemDpi());
    return scale;
}

const DrawnPicture& SharpPicture(const std::vector<DrawnPicture>& uDrawn, int lWanted) {
    const DrawnPicture* pBest = &uDrawn.front();
    for (const DrawnPicture& p : uDrawn) {
        if (p.lSize <= lWanted) pBest = &p;
    }
    return *pBest;
}
