// A new page from the address box (a click in it, then Enter, on the X
// pointer and keyboard), watched as a screenshot poll sees it:
// the MDI client's window (band, border and document area) is read back
// from its window DC at every draw pass and after every message the queue
// runs, from Enter until nothing is left to do. Everything read must be
// either what was there before Enter or what is there at the end: no band
// with the new tab but the old page marked active, no page window shown in
// a state it never settles in. And the band is drawn once, after the
// system has finished making the page.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "ShellTest.h"
#include "frmWebBrowser.h"
#include "zrMDITabs.h"
#include "zrMDITabsTestAccess.h"

using Access = zrMDITabsTestAccess;

namespace {

const int kS = 25;  // the band height
const wchar_t kAddress[] = L"http://127.0.0.1:9/typed";

// Every pixel of a window's whole area as its window DC holds it, which is
// what reaches the screen.
struct WindowImage {
    int w = 0, h = 0;
    std::vector<uint32_t> px;

    static WindowImage Read(HWND hWnd) {
        WindowImage img;
        RECT rc;
        GetWindowRect(hWnd, &rc);
        img.w = rc.right - rc.left;
        img.h = rc.bottom - rc.top;
        HDC hWindowDC = GetWindowDC(hWnd);
        img.px = ReadPixels(hWindowDC, RECT{0, 0, img.w, img.h});
        ReleaseDC(hWnd, hWindowDC);
        return img;
    }

    bool operator==(const WindowImage& o) const { return w == o.w && h == o.h && px == o.px; }

    // Pixels that differ from o in rows [y0, y1).
    long Differences(const WindowImage& o, int y0, int y1) const {
        if (w != o.w || h != o.h) return -1;
        long n = 0;
        for (int y = y0; y < y1 && y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (px[static_cast<size_t>(y) * w + x] != o.px[static_cast<size_t>(y) * w + x]) ++n;
        return n;
    }
};

// What was read, each state once while it lasts: at a message boundary
// (where a state stays on the screen until the next message) or in the
// middle of one (where it shows for as long as the handling takes).
struct Read {
    WindowImage img;
    bool bBoundary;
};

void Keep(std::vector<Read>& reads, WindowImage img, bool bBoundary) {
    if (!reads.empty() && reads.back().img == img) {
        reads.back().bBoundary = reads.back().bBoundary || bBoundary;
        return;
    }
    reads.push_back(Read{std::move(img), bBoundary});
}

// Counts draw passes by watching the MDI client (every pass asks it for the
// active child with the address of a flag) and reads the window at the
// start of each pass, which shows what the handling has drawn so far.
class PassWatch {
public:
    PassWatch(HWND hClient, std::vector<Read>& reads) : m_hClient(hClient), m_reads(reads) {
        s_pThis = this;
        m_pNext = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hClient, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
    }
    ~PassWatch() {
        if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(m_hClient, GWLP_WNDPROC)) == Proc)
            SetWindowLongPtrW(m_hClient, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pNext));
        s_pThis = nullptr;
    }
    PassWatch(const PassWatch&) = delete;
    PassWatch& operator=(const PassWatch&) = delete;

    long m_lPasses = 0;

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
        if (uMsg == WM_MDIGETACTIVE && lParam != 0) {
            ++s_pThis->m_lPasses;
            Keep(s_pThis->m_reads, WindowImage::Read(hWnd), false);
        }
        return CallWindowProcW(s_pThis->m_pNext, hWnd, uMsg, wParam, lParam);
    }
    static PassWatch* s_pThis;
    HWND m_hClient;
    std::vector<Read>& m_reads;
    WNDPROC m_pNext = nullptr;
};
PassWatch* PassWatch::s_pThis = nullptr;

struct NewPageCase {
    const char* sName;
    int nPages;
    bool bTiled;  // the pages restored and tiled, not maximised
};

void PrintTo(const NewPageCase& c, std::ostream* os) { *os << c.sName; }

class NewPageBandTest : public ShellTest, public testing::WithParamInterface<NewPageCase> {
protected:
    NewPageBandTest() : ShellTest(true) {}

    // The program's pages: the first one maximised as the start-up makes
    // it, then more from the address box's path, each with a title of its
    // own (as a loaded page has), so that the band shows which is which.
    void OpenPages(int n, bool bTiled) {
        TestFrame& f = Frame();
        for (int i = 0; i < n; ++i) {
            f.NewPage(kAddress);
            if (i == 0)
                SendMessageW(f.hMDIClient(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(f.ActiveHwnd), 0);
            SetWindowTextW(f.ActiveHwnd, (L"Page " + std::to_wstring(i + 1)).c_str());
            if (i % 10 == 9) PumpMessages();
        }
        if (bTiled) {
            SendMessageW(f.hMDIClient(), WM_MDIRESTORE, reinterpret_cast<WPARAM>(f.ActiveHwnd), 0);
            SendMessageW(f.hMDIClient(), WM_MDITILE, MDITILE_VERTICAL, 0);
        }
        PumpMessages(300);
    }

    // Enter in the address box, pressed on the X keyboard (xdotool) after a
    // click in the box; the queue runs, the window read after every
    // message, until the new page is there and nothing has happened for a
    // while.
    long PressEnter(std::vector<Read>& reads) {
        TestFrame& f = Frame();
        SetWindowTextW(f.Text1, kAddress);
        RECT rc;
        GetWindowRect(f.Text1, &rc);
        {
            Xdotool click("mousemove " + std::to_string((rc.left + rc.right) / 2) + " " +
                          std::to_string((rc.top + rc.bottom) / 2) + " click 1");
            while (!click.Done()) PumpMessages(10);
        }
        PumpMessages(300);
        EXPECT_EQ(f.Text1, GetFocus()) << "the click did not put the focus in the address box";
        const size_t nPages = PageWindows(f).size();
        PassWatch watch(f.hMDIClient(), reads);
        Xdotool enter("key Return");
        const DWORD t0 = GetTickCount();
        DWORD tLast = t0;
        while (GetTickCount() - t0 < 8000 &&
               (PageWindows(f).size() == nPages || GetTickCount() - tLast < 400)) {
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
                Keep(reads, WindowImage::Read(f.hMDIClient()), true);
                tLast = GetTickCount();
            }
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        }
        return watch.m_lPasses;
    }

    // xdotool, a Unix program, run with its arguments on a thread of its
    // own while this thread goes on running its queue.
    class Xdotool {
    public:
        explicit Xdotool(const std::string& sArgs)
            : m_thread([this, sArgs] {
                  std::wstring sCmd = L"Z:\\usr\\bin\\xdotool " + std::wstring(sArgs.begin(), sArgs.end());
                  STARTUPINFOW si = {};
                  si.cb = sizeof(si);
                  PROCESS_INFORMATION pi = {};
                  if (CreateProcessW(nullptr, &sCmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                     &si, &pi)) {
                      WaitForSingleObject(pi.hProcess, 10000);
                      CloseHandle(pi.hThread);
                      CloseHandle(pi.hProcess);
                      m_bStarted = true;
                  }
                  m_bDone = true;
              }) {}
        ~Xdotool() {
            m_thread.join();
            EXPECT_TRUE(m_bStarted) << "xdotool could not be started";
        }
        bool Done() const { return m_bDone; }

    private:
        std::atomic<bool> m_bDone{false};
        std::atomic<bool> m_bStarted{false};
        std::thread m_thread;
    };
};

TEST_P(NewPageBandTest, OnlyTheOldAndTheNewStateReachTheScreenAndTheBandIsDrawnOnce) {
    const NewPageCase c = GetParam();
    OpenPages(c.nPages, c.bTiled);
    TestFrame& f = Frame();
    const HWND hClient = f.hMDIClient();
    const HWND hOldActive = f.ActiveHwnd;
    ASSERT_EQ(static_cast<size_t>(c.nPages), PageWindows(f).size());
    const WindowImage before = WindowImage::Read(hClient);

    std::vector<Read> reads;
    const long lPasses = PressEnter(reads);
    const WindowImage after = WindowImage::Read(hClient);
    ASSERT_EQ(static_cast<size_t>(c.nPages + 1), PageWindows(f).size());
    ASSERT_NE(hOldActive, f.ActiveHwnd);
    zrMDITabs& oTabs = *f.zrMDITabs1.Get();
    EXPECT_EQ(f.ActiveHwnd, Access::LastActive(oTabs)) << "the band does not mark the new page active";
    EXPECT_EQ(c.nPages + 1, Access::TabCount(oTabs));
    ASSERT_GT(before.Differences(after, 0, kS), 0) << "the band looks the same before and after";

    // A state at a message boundary is the old or the new one as a whole;
    // in the middle of a message the band and the document area are each
    // the old or the new one.
    for (size_t i = 0; i < reads.size(); ++i) {
        const WindowImage& r = reads[i].img;
        const long lBandOld = r.Differences(before, 0, kS), lBandNew = r.Differences(after, 0, kS);
        const long lDocOld = r.Differences(before, kS, r.h), lDocNew = r.Differences(after, kS, r.h);
        const bool bOld = lBandOld == 0 && lDocOld == 0, bNew = lBandNew == 0 && lDocNew == 0;
        const bool bRight = reads[i].bBoundary
                                ? (bOld || bNew)
                                : ((lBandOld == 0 || lBandNew == 0) && (lDocOld == 0 || lDocNew == 0));
        EXPECT_TRUE(bRight) << "state " << i + 1 << " of " << reads.size()
                            << (reads[i].bBoundary ? " (after a message)" : " (inside a message)")
                            << ": the band differs from the old one in " << lBandOld
                            << " pixels and from the new one in " << lBandNew
                            << ", the document area from the old one in " << lDocOld
                            << " and from the new one in " << lDocNew;
    }
    EXPECT_EQ(1, lPasses) << "draw passes for the new page";
}

INSTANTIATE_TEST_SUITE_P(Pages, NewPageBandTest,
                         testing::Values(NewPageCase{"OneMaximised", 1, false},
                                         NewPageCase{"TwentyMaximised", 20, false},
                                         NewPageCase{"FiftyMaximised", 50, false},
                                         NewPageCase{"FiveTiled", 5, true}),
                         [](const testing::TestParamInfo<NewPageCase>& i) { return std::string(i.param.sName); });

}  // namespace
