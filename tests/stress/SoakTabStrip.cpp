// soak_tabstrip: 70,000 draw passes of the tab strip with 20 tabs on a real
// MDI frame, rotating through the five styles, with buttons hovered and
// pressed, the row scrolled, tabs pressed, dragged and right-clicked through
// the control's own message paths; then the band and border on screen are
// compared with what the same control drew before the soak. A pen, brush,
// font, region, bitmap or DC left behind by each pass would use up the
// process's GDI handles long before the end, and the band would no longer
// draw. The last line printed is "soak: N passes, band intact" or what broke.
//
// soak_tabstrip [passes] runs another number of passes.
#include "CBandLook.h"
#include "StressChecks.h"
#include "TestIcons.h"

#include "AppError.h"
#include "ErrorReport.h"

#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

const int kTabs = 20;
const int kStrip = 25;
const long kDefaultPasses = 70000;
const int kFrameW = 1000, kFrameH = 420;

void Pump(DWORD ms = 0) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (GetTickCount() - start >= ms) break;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

double Seconds() {
    static LARGE_INTEGER freq = {};
    if (!freq.QuadPart) QueryPerformanceFrequency(&freq);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(freq.QuadPart);
}

// What reached the program's error report (which would tell the user and
// end the program): counted, the first one kept.
long g_lReported = 0;
std::string g_sFirstReport;

void RecordReport(const AppError& error) {
    if (g_lReported++ == 0) g_sFirstReport = ToUtf8(FormatErrorReport(error));
    ResetErrorReportForTesting();
}

const wchar_t* const kCaptions[] = {
    L"Start page", L"Customers", L"Quarterly sales report", L"Tasks", L"Calendar",
    L"\x5BA2\x6237\x5173\x7CFB\x7BA1\x7406", L"Orders", L"Invoices", L"Product catalogue", L"Leads",
    L"Inbox", L"Settings", L"123456789\xD83D\xDE00", L"", L"Campaigns", L"Reports",
    L"Contracts", L"Service desk", L"Knowledge base", L"Dashboards",
};

class Soak {
public:
    explicit Soak(long lPasses) : m_lTarget(lPasses), m_rng(20240611u) {}
    ~Soak() {
        m_reader.reset();
        m_frame.TerminateControl();
        m_frame.DestroyFrame();
        Pump();
        for (HICON h : m_icons) DestroyIcon(h);
    }
    Soak(const Soak&) = delete;
    Soak& operator=(const Soak&) = delete;

    // 0 when the band is intact.
    int Run();

private:
    zrMDITabs& Tabs() { return m_frame.Tabs(); }
    long Passes() const { return m_frame.DrawPasses() - TestPage::RefusedCloses() - m_lBasePasses; }
    int Range(int lo, int hi) { return lo + static_cast<int>(m_rng() % static_cast<uint32_t>(hi - lo + 1)); }

    bool Setup();
    // The control in a known state (tab order, active tab, nothing hot or
    // held, row at its start) and drawn in the style.
    void Normalise(int32_t lStyle);
    void LetGo();
    void ScrollToStart();
    // The band in a style as a known state draws it, read from the screen
    // after it was blanked.
    std::vector<COLORREF> Snapshot(int32_t lStyle);
    void Iteration(long i);
    void Redraw();

    // --- the gestures ---
    void HoverButtons();
    void PressScroll(bool bHold);
    void PressClose();
    void ClickTab(bool bDrag);
    void RightClickTab();
    void ActivateRandom();
    // A tab whose whole rectangle is in view, 0 when none.
    long VisibleTab();
    void CursorToTab(long lTab);
    void CursorToButton(int lButton);

    long m_lTarget;
    std::mt19937 m_rng;
    CMdiFrame m_frame;  // its recorder counts what the control raises
    std::vector<HWND> m_hChildren;
    std::vector<HICON> m_icons;
    long m_lBasePasses = 0;
    long m_lDrawErrors = 0;
    std::string m_sFirstError;
    long m_lGestures[7] = {};
    std::unique_ptr<NonClientReader> m_reader;
};

bool Soak::Setup() {
    if (!m_frame.Create(0, 0, kFrameW, kFrameH)) return false;
    m_frame.LoadAtRunTime();
    for (int i = 0; i < kTabs; ++i) {
        HWND h = m_frame.OpenPage(kCaptions[i]);
        if (!h) return false;
        TestPage::RefuseClose(h, true);  // the close button runs, the page stays
        m_hChildren.push_back(h);
        SendMessageW(m_frame.hClient(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(h), 0);
        // The program's page icon, a small icon, a large one only, or none
        // (the default picture): all the ways to a tab icon. Only four pages
        // have an icon other than the page icon, one in every quarter of the
        // row: under Wine each icon drawn costs a few milliseconds (copying
        // an icon is slow there).
        if (i % 5 == 0) {
            const bool bSmall = i % 10 == 0;
            HICON hIcon = FramedSquareIcon(bSmall ? 16 : 32, RGB(0, 0, 0), RGB(40 + 9 * i, 200 - 7 * i, 120));
            m_icons.push_back(hIcon);
            TestPage::RemoveIcons(h);
            SendMessageW(h, WM_SETICON, bSmall ? ICON_SMALL : ICON_BIG, reinterpret_cast<LPARAM>(hIcon));
        } else if (i % 5 == 1) {
            TestPage::RemoveIcons(h);
        }
    }
    Pump();
    Redraw();
    m_reader = std::make_unique<NonClientReader>(m_frame.hClient());
    return m_reader->Ready() && Access::Tabs(Tabs()).Count() == kTabs;
}

void Soak::Redraw() {
    try {
        Access::Redraw(Tabs());
    } catch (const AppError& e) {
        if (m_lDrawErrors++ == 0)
            m_sFirstError = "error " + std::to_string(e.Number()) + ": " + e.what() + " after " +
                            std::to_string(Passes()) + " passes";
    } catch (const std::exception& e) {
        if (m_lDrawErrors++ == 0) m_sFirstError = e.what();
    }
}

// What a gesture left lit or held ends as a user ends it: the pointer off
// the band, moved and released there.
void Soak::LetGo() {
    m_frame.CursorToClient(10, 40);
    m_frame.ClientMessage(WM_MOUSEMOVE);
    m_frame.ClientMessage(WM_LBUTTONUP);
    ReleaseCapture();
}

// Clicks on the left arrow until the row shows from its start.
void Soak::ScrollToStart() {
    zrMDITabs& o = Tabs();
    for (int i = 0; i < 1000 && Access::CanScrollLeft(o); ++i) {
        const RECT b = Access::ScrollLeftRect(o);
        m_frame.CursorToStrip((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        m_frame.BandMessage(WM_MOUSEMOVE);
        m_frame.ClientMessage(WM_LBUTTONDOWN);
        m_frame.ClientMessage(WM_LBUTTONUP);
    }
    LetGo();
}

void Soak::Normalise(int32_t lStyle) {
    zrMDITabs& o = Tabs();
    LetGo();
    o.Style(lStyle);
    Redraw();
    for (long k = 1; k <= kTabs; ++k) {
        const auto& cTabs = Access::Tabs(o);
        const int32_t h = static_cast<int32_t>(reinterpret_cast<intptr_t>(m_hChildren[static_cast<size_t>(k - 1)]));
        for (long p = 1; p <= cTabs.Count(); ++p) {
            if (cTabs.Item(p) == h) {
                if (p != k) Access::MoveTab(o, p, k);
                break;
            }
        }
    }
    LetGo();  // the moves leave the moved tab pressed, as a drag does
    SendMessageW(m_frame.hClient(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hChildren[0]), 0);
    Redraw();
    ScrollToStart();
    Redraw();
    Pump();
    Redraw();
    GdiFlush();
}

std::vector<COLORREF> Soak::Snapshot(int32_t lStyle) {
    m_reader->Blank();
    Normalise(lStyle);
    return m_reader->Read();
}

void Soak::CursorToTab(long lTab) {
    const RECT r = Access::TabRects(Tabs())[static_cast<size_t>(lTab - 1)];
    m_frame.CursorToStrip(Range(r.left + 2, r.right - 2) - Access::Scroll(Tabs()), (r.top + r.bottom) / 2);
}

void Soak::CursorToButton(int lButton) {
    zrMDITabs& o = Tabs();
    const RECT b = lButton == 3 ? Access::CloseRect(o) : lButton == 2 ? Access::ScrollRightRect(o)
                                                                      : Access::ScrollLeftRect(o);
    m_frame.CursorToStrip(Range(b.left + 1, b.right - 1), Range(b.top + 1, b.bottom - 1));
}

long Soak::VisibleTab() {
    zrMDITabs& o = Tabs();
    const auto& rects = Access::TabRects(o);
    const int32_t s = Access::Scroll(o);
    const int32_t lRight = m_frame.ClientWindowRect().right - 49;
    std::vector<long> v;
    for (size_t i = 0; i < rects.size(); ++i)
        if (rects[i].left - s >= 0 && rects[i].right - s <= lRight) v.push_back(static_cast<long>(i) + 1);
    if (v.empty()) return 0;
    return v[static_cast<size_t>(Range(0, static_cast<int>(v.size()) - 1))];
}

// Onto a button (lit, capture taken), over to another, and off again.
void Soak::HoverButtons() {
    CursorToButton(Range(1, 3));
    m_frame.BandMessage(WM_MOUSEMOVE);
    CursorToButton(Range(1, 3));
    m_frame.ClientMessage(WM_MOUSEMOVE);
    m_frame.CursorToStrip(Range(10, 400), kStrip + 20);
    m_frame.ClientMessage(WM_MOUSEMOVE);
    ++m_lGestures[0];
}

// A scroll button pressed (one step at once) and released, or held so that
// the timer repeats it.
void Soak::PressScroll(bool bHold) {
    const int lButton = Range(1, 2);
    CursorToButton(lButton);
    m_frame.BandMessage(WM_MOUSEMOVE);
    m_frame.ClientMessage(WM_LBUTTONDOWN);
    if (bHold) Pump(static_cast<DWORD>(Range(60, 160)));
    m_frame.ClientMessage(WM_LBUTTONUP);
    m_frame.CursorToStrip(Range(10, 400), kStrip + 20);
    m_frame.ClientMessage(WM_MOUSEMOVE);
    ++m_lGestures[bHold ? 2 : 1];
}

// The close button pressed and released over itself: the active page is
// asked to close and refuses.
void Soak::PressClose() {
    CursorToButton(3);
    m_frame.BandMessage(WM_MOUSEMOVE);
    m_frame.ClientMessage(WM_LBUTTONDOWN);
    m_frame.ClientMessage(WM_LBUTTONUP);
    m_frame.CursorToStrip(Range(10, 400), kStrip + 20);
    m_frame.ClientMessage(WM_MOUSEMOVE);
    ++m_lGestures[3];
}

// A tab pressed (activated at once) and released, or dragged onto another.
void Soak::ClickTab(bool bDrag) {
    const long t = VisibleTab();
    if (!t) return Redraw();
    CursorToTab(t);
    m_frame.BandMessage(WM_LBUTTONDOWN);
    if (bDrag) {
        for (int k = 0; k < 3; ++k) {
            const long u = VisibleTab();
            if (u) CursorToTab(u);
            m_frame.ClientMessage(WM_MOUSEMOVE);
        }
    }
    m_frame.ClientMessage(WM_LBUTTONUP);
    ++m_lGestures[bDrag ? 5 : 4];
}

void Soak::RightClickTab() {
    const long t = VisibleTab();
    if (!t) return Redraw();
    CursorToTab(t);
    m_frame.BandMessage(WM_RBUTTONUP);
    ++m_lGestures[6];
}

void Soak::ActivateRandom() {
    HWND h = m_hChildren[static_cast<size_t>(Range(0, kTabs - 1))];
    SendMessageW(m_frame.hClient(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(h), 0);
}

void Soak::Iteration(long i) {
    if (i % 150 == 0) Tabs().Style((Tabs().Style() + 1) % 5);
    const int r = Range(0, 199);
    if (r < 60) Redraw();
    else if (r < 90) HoverButtons();
    else if (r < 110) PressScroll(false);
    else if (r < 112) PressScroll(true);
    else if (r < 122) PressClose();
    else if (r < 150) ClickTab(false);
    else if (r < 170) ClickTab(true);
    else if (r < 180) RightClickTab();
    else ActivateRandom();
    if (i % 64 == 0) Pump();
}

int Soak::Run() {
    if (!Setup()) {
        std::printf("soak: 0 passes, the frame and its 20 pages could not be made\n");
        return 1;
    }
    std::vector<std::vector<COLORREF>> reference;
    for (int32_t lStyle = 0; lStyle < render::LookCount(); ++lStyle) reference.push_back(Snapshot(lStyle));
    const RECT rc = m_frame.ClientWindowRect();
    std::printf("soak: %d tabs on an MDI client of %ld x %ld, %ld passes to go\n", kTabs, rc.right, rc.bottom,
                m_lTarget);

    m_lBasePasses = 0;
    m_lBasePasses = Passes();
    const double t0 = Seconds();
    long lGdiBefore = -1, lUserBefore = -1;
    long lNextReport = 10000;
    for (long i = 1; Passes() < m_lTarget; ++i) {
        Iteration(i);
        if (lGdiBefore < 0 && Passes() >= 1000) {
            // Measured once every surface has grown to its size.
            lGdiBefore = FreeGdiHandles();
            lUserBefore = FreeUserHandles();
        }
        if (Passes() >= lNextReport) {
            std::printf("soak: %ld passes, %.0f per second\n", Passes(), Passes() / (Seconds() - t0));
            std::fflush(stdout);
            lNextReport += 10000;
        }
    }
    const double dSeconds = Seconds() - t0;
    const long lPasses = Passes();
    Pump();
    const long lGdiAfter = FreeGdiHandles();
    const long lUserAfter = FreeUserHandles();

    std::printf("soak: %ld passes in %.1f s, %.0f passes per second\n", lPasses, dSeconds, lPasses / dSeconds);
    std::printf("soak: gestures: %ld hovers, %ld scroll presses, %ld held with repeat, %ld close presses "
                "(%ld refused closes), %ld tab clicks, %ld drags, %ld right clicks\n",
                m_lGestures[0], m_lGestures[1], m_lGestures[2], m_lGestures[3], TestPage::RefusedCloses(),
                m_lGestures[4], m_lGestures[5], m_lGestures[6]);
    std::printf("soak: events: %ld TabClick, %ld TabBarClick, %ld ColorChanged\n", m_frame.m_events.Count(RaisedEvent::TabClick),
                m_frame.m_events.Count(RaisedEvent::TabBarClick), m_frame.m_events.Count(RaisedEvent::ColorChanged));
    std::printf("soak: GDI objects the process can still make: %ld before, %ld after; USER objects: %ld before, "
                "%ld after\n",
                lGdiBefore, lGdiAfter, lUserBefore, lUserAfter);
    if (m_lDrawErrors) std::printf("soak: %ld draws raised an error, the first %s\n", m_lDrawErrors, m_sFirstError.c_str());

    std::string sBroken;
    const long W = m_reader->Width();
    for (int32_t lStyle = 0; lStyle < render::LookCount(); ++lStyle) {
        const std::vector<COLORREF> now = Snapshot(lStyle);
        const std::vector<COLORREF>& want = reference[static_cast<size_t>(lStyle)];
        char buf[200];
        if (now.size() != want.size() || want.empty()) {
            std::snprintf(buf, sizeof(buf), "style %d: the band could not be read; ", lStyle);
            sBroken += buf;
            continue;
        }
        long lDiffer = 0, lFirst = -1, lBand = 0;
        for (size_t k = 0; k < now.size(); ++k) {
            if (want[k] != 0xFF000000u) ++lBand;
            if (now[k] != want[k]) {
                if (lFirst < 0) lFirst = static_cast<long>(k);
                ++lDiffer;
            }
        }
        if (lDiffer) {
            std::snprintf(buf, sizeof(buf), "style %d: %ld pixels differ, the first at (%ld, %ld); ", lStyle,
                          lDiffer, lFirst % W, lFirst / W);
            sBroken += buf;
        }
        std::printf("soak: style %d: %ld of %ld band and border pixels as before\n", lStyle,
                    lBand - lDiffer, lBand);
    }
    if (m_lDrawErrors) sBroken += "draws raised errors; ";
    if (g_lReported) {
        std::printf("soak: %ld errors reached the error report, the first:\n%s\n", g_lReported, g_sFirstReport.c_str());
        sBroken += "errors reached the error report; ";
    }
    // One object left behind per pass would be tens of thousands.
    if (lGdiBefore >= 0 && lGdiAfter + 100 < lGdiBefore)
        sBroken += std::to_string(lGdiBefore - lGdiAfter) + " GDI objects fewer can be made; ";
    if (lUserBefore >= 0 && lUserAfter + 100 < lUserBefore)
        sBroken += std::to_string(lUserBefore - lUserAfter) + " USER objects fewer can be made; ";

    if (sBroken.empty()) {
        std::printf("soak: %ld passes, band intact\n", lPasses);
        return 0;
    }
    sBroken.resize(sBroken.size() - 2);
    std::printf("soak: %ld passes, band broken: %s\n", lPasses, sBroken.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    SetErrorReporter(RecordReport);
    long lPasses = kDefaultPasses;
    if (argc > 1) lPasses = std::strtol(argv[1], nullptr, 10);
    if (lPasses <= 0) lPasses = kDefaultPasses;
    int rc;
    {
        Soak soak(lPasses);
        rc = soak.Run();
    }
    std::fflush(stdout);
    OleUninitialize();
    return rc;
}
