// A seeded, reproducible fuzzer of the tab strip on a real MDI frame: random
// mouse messages over the band and the client (with and without capture),
// WM_NCCALCSIZE, document windows created, destroyed, activated, maximised
// and renamed, property writes and frame sizes, with the control's
// invariants checked after every step.
//
// FUZZ_SEED=s[,s...] replays or adds seeds, FUZZ_STEPS=n runs longer and
// FUZZ_TRACE=1 prints every step before it runs (the last line printed
// before a crash names the step that crashed).
#include "StressChecks.h"
#include "TestIcons.h"

#include "AppError.h"
#include "CBandLook.h"
#include "CEasySubclass_v1.h"
#include "ErrorReport.h"
#include "WinTest.h"
#include "modSystem.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs one Fuzzer per seed: Run makes the frame, loads the control and repeats Step, which picks
// an action by weighted chance, pumps the message queue and checks the invariants, sometimes with
// a draw or a settle after that. A fault travels as text, and an empty string means that none was
// found. Two faults cannot be returned directly: event handlers leave theirs in m_sEventFault and
// the error reporter in g_sReported, and Run reads both after a step. Random choices come from one
// Rng, so an added or removed call to it changes what a seed replays from there on. ShutDown
// compares with counts that Run took at its start, so Run must come first.
const int kStrip = 25;
const long kDefaultSteps = 700;
// Counted over the direct children of the MDI client, so plain inner windows put straight into it
// take up places too. At the limit CreateChild closes a window instead of making one.
const size_t kMaxChildren = 36;
const size_t kTrail = 30;

// Seeds from FUZZ_SEED take the place of the built-in three, which serve when none was read. Base
// 0 lets strtoul take hexadecimal too, and empty items are skipped: "5,,0x10" gives the seeds 5
// and 16. An item that is no number becomes seed 0.
std::vector<uint32_t> FuzzSeeds() {
    std::vector<uint32_t> seeds;
    if (const char* s = std::getenv("FUZZ_SEED")) {
        std::stringstream in(s);
        std::string item;
        while (std::getline(in, item, ','))
            if (!item.empty()) seeds.push_back(static_cast<uint32_t>(std::strtoul(item.c_str(), nullptr, 0)));
    }
    if (seeds.empty()) seeds = {20240611u, 7u, 1234567u};
    return seeds;
}

// Zero, a negative number or text that is no number falls back to the default count.
long FuzzSteps() {
    if (const char* s = std::getenv("FUZZ_STEPS")) {
        const long n = std::strtol(s, nullptr, 0);
        if (n > 0) return n;
    }
    return kDefaultSteps;
}

// What reached the program's error report during a step (it would have
// told the user and ended the program).
std::string g_sReported;

// Keeps the first report until the next ReportCapture clears it; the text of later ones is
// dropped. Run turns it into a fault once the step is over.
void RecordReport(const AppError& error) {
    if (g_sReported.empty()) g_sReported = "error report: " + ToUtf8(FormatErrorReport(error));
    ResetErrorReportForTesting();
}

// Puts the recording reporter in for one run.
class ReportCapture {
public:
    // The constructor puts the recorder in and remembers the previous reporter, which the
    // destructor restores. Clearing the text here keeps a report from one seed out of the next
    // seed's result.
    ReportCapture() : m_previous(SetErrorReporter(RecordReport)) { g_sReported.clear(); }
    ~ReportCapture() { SetErrorReporter(m_previous); }
    ReportCapture(const ReportCapture&) = delete;
    ReportCapture& operator=(const ReportCapture&) = delete;

private:
    ErrorReporter m_previous;
};

// Only the first character counts: unset, empty or starting with 0 means off, anything else means
// on.
bool FuzzTrace() {
    const char* s = std::getenv("FUZZ_TRACE");
    return s && *s && *s != '0';
}

// The draw the renderers do for these styles (others paint nothing).
bool PaintingStyle(int32_t lStyle) { return render::LookOfStyle(lStyle) != nullptr; }

// The single source of chance for a run. The C++ standard fixes the number sequence of mt19937 for
// a given seed, while it leaves the results of its distribution classes to the library; Range
// therefore does its own arithmetic.
class Rng {
public:
    explicit Rng(uint32_t seed) : m_gen(seed) {}
    uint32_t Next() { return m_gen(); }
    // lo..hi, both included.
    int Range(int lo, int hi) {
        // Needs hi >= lo, since a span of zero would be a division by zero. Example: Range(1, 6)
        // with 20 from the generator gives 1 + 20 % 6 = 3. The modulo favours low values very
        // slightly, which does not matter here.
        return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1));
    }
    bool Chance(int num, int den) { return Range(1, den) <= num; }
    // The list must not be empty, because Range(0, -1) has no valid result. RandomChild tests for
    // that before it calls; the other callers pass fixed lists.
    template <typename T>
    const T& Pick(const std::vector<T>& v) { return v[static_cast<size_t>(Range(0, static_cast<int>(v.size()) - 1))]; }

private:
    std::mt19937 m_gen;
};

// Captions of the kinds that break text handling.
std::wstring RandomCaption(Rng& rng) {
    switch (rng.Range(0, 9)) {
        case 0: return std::wstring();
        case 1: {  // 10,000 characters
            std::wstring s(10000, L'x');
            for (auto& c : s) c = static_cast<wchar_t>(L'A' + rng.Range(0, 25));
            return s;
        }
        case 2: return L"\x5BA2\x6237\x5173\x7CFB\x7BA1\x7406\x7CFB\x7EDF\x9996\x9875\x8BBE\x7F6E";
        case 3: return L"123456789\xD83D\xDE00tail";  // the tenth unit opens a pair
        // Six surrogate pairs, twelve units: the tenth unit closes the fifth pair, so a cut at ten
        // units falls between two characters, unlike in the case above.
        case 4: return L"\xD83D\xDE00\xD83D\xDE01\xD83D\xDE02\xD83D\xDE03\xD83D\xDE04\xD83D\xDE05";
        case 5: return L"\t\r\n\x01\x02\x1B\x7F\x85\x2028 ok";
        case 6: return L"lone \xD800 and \xDC00 halves";
        case 7: return L"123456789\xDC00";  // a trailing half alone
        case 8: {  // random units from the whole range, NUL excluded
            std::wstring s(static_cast<size_t>(rng.Range(1, 40)), L' ');
            for (auto& c : s) c = static_cast<wchar_t>(rng.Range(1, 0xFFFF));
            return s;
        }
        default: {
            std::wstring s = L"Page ";
            s += std::to_wstring(rng.Range(1, 999));
            return s;
        }
    }
}

// Owns the frame with its control and the icons given to windows. The actions share the layout
// read through Access, and they write a Note before they act, so the trail ends with what was
// under way when a fault appeared.
class Fuzzer {
public:
    Fuzzer(uint32_t seed, bool bTrace) : m_seed(seed), m_rng(seed), m_bTrace(bTrace) {}
    // Also serves a run that never reached ShutDown; after ShutDown, the termination and the
    // destruction of the frame are asked for a second time. The icons go last: WM_SETICON leaves
    // ownership with the sender, and a window may use its icon until it is destroyed.
    ~Fuzzer() {
        m_frame.TerminateControl();
        m_frame.DestroyFrame();
        PumpMessages();
        for (HICON h : m_icons) DestroyIcon(h);
    }
    Fuzzer(const Fuzzer&) = delete;
    Fuzzer& operator=(const Fuzzer&) = delete;

    // Runs the steps; returns what broke, or an empty text.
    std::string Run(long lSteps);
    // Ends the run by one of the shut-down orders and checks what is left.
    std::string ShutDown();
    std::string Summary() const;
    std::string Trail() const;

    // --- events: the frame's recorder has them; each is checked, and
    // sometimes used to change things re-entrantly ---
    void OnEvent(const RaisedEvent& e) {
        // Runs inside the control's own call, so a fault is stored for Run to find after the step.
        // ColorChanged is left out of the button test; the other two kinds must name button 1
        // (left) or 2 (right).
        const char* sKind = e.kind == RaisedEvent::TabClick ? "TabClick" : "TabBarClick";
        if (e.kind != RaisedEvent::ColorChanged && e.button != 1 && e.button != 2)
            m_sEventFault = std::string(sKind) + " with button " + std::to_string(e.button);
        if (e.kind == RaisedEvent::TabClick && !IsWindow(reinterpret_cast<HWND>(static_cast<intptr_t>(e.hWnd))))
            m_sEventFault = "TabClick for a window that does not exist";
        // Must stay last: the change made here can destroy the very window that the event names,
        // and the IsWindow test above would then blame the control for it.
        Meddle();
    }

private:
    zrMDITabs& Tabs() { return m_frame.Tabs(); }
    void Note(const std::string& s);
    std::string Step();
    std::string Draw(bool bCheck);
    std::string Settle();

    // --- the actions ---
    void PlaceCursor();
    void ToggleCapture();
    std::string MouseOverBand();
    std::string ClientMouse();
    std::string DragGesture();
    std::string ButtonGesture();
    std::string NcCalcSize();
    std::string CreateChild();
    std::string DestroyChild();
    std::string ActivateChild();
    std::string MaximiseChild();
    std::string RenameChild();
    std::string InnerWindow();
    std::string WriteProperty();
    std::string SizeFrame();
    std::string FrameMessage();
    std::string Pump();
    void Meddle();

    HWND RandomChild();
    std::vector<HWND> Children() const;

    uint32_t m_seed;
    Rng m_rng;
    bool m_bTrace;
    CMdiFrame m_frame;
    std::vector<HICON> m_icons;
    std::deque<std::string> m_trail;
    long m_lStep = 0;
    // Counts taken before the frame and the control exist. ShutDown expects the thunk blocks and
    // timers to be back at these values, and Summary subtracts the draw passes.
    long m_lBaseBlocks = 0;
    long m_lBasePasses = 0;
    long m_lBaseTimers = 0;
    // Set while Meddle makes its change, so that events raised by that change do not start another
    // one inside it.
    bool m_bMeddling = false;
    // True from the end of loading to the start of ShutDown; outside that span handlers check
    // events but change nothing.
    bool m_bStarted = false;
    std::string m_sEventFault;

    long m_lDraws = 0, m_lSettles = 0, m_lCreated = 0, m_lDestroyed = 0;
    // Besides the summary, this tells Draw and WriteProperty whether a handler changed something
    // during their call: they compare the count before and after.
    long m_lMeddles = 0;
    std::map<int32_t, long> m_drawErrors;  // number -> count
};

// Called before the action it describes. The trail keeps the last kTrail entries by dropping the
// oldest after adding the new one.
void Fuzzer::Note(const std::string& s) {
    if (m_bTrace) {
        std::printf("fuzz %u step %ld: %s\n", m_seed, m_lStep, s.c_str());
        std::fflush(stdout);
    }
    m_trail.push_back(std::to_string(m_lStep) + ": " + s);
    if (m_trail.size() > kTrail) m_trail.pop_front();
}

std::string Fuzzer::Trail() const {
    std::string s;
    for (const auto& t : m_trail) s += "  " + t + "\n";
    return s;
}

std::string Fuzzer::Summary() const {
    std::string s = "seed " + std::to_string(m_seed) + ": " + std::to_string(m_lStep) + " steps, " +
                    std::to_string(m_frame.DrawPasses() - m_lBasePasses) + " draw passes with tabs (" + std::to_string(m_lDraws) +
                    " checked), " + std::to_string(m_lSettles) + " settles, " +
                    std::to_string(m_lCreated) + " windows made, " + std::to_string(m_lDestroyed) +
                    " closed or asked to close, events " + std::to_string(m_frame.m_events.Count(RaisedEvent::TabClick)) + " TabClick " +
                    std::to_string(m_frame.m_events.Count(RaisedEvent::TabBarClick)) + " TabBarClick " +
                    std::to_string(m_frame.m_events.Count(RaisedEvent::ColorChanged)) + " ColorChanged (" + std::to_string(m_lMeddles) +
                    " re-entrant changes)";
    for (const auto& e : m_drawErrors)
        s += ", draw error " + std::to_string(e.first) + " x" + std::to_string(e.second);
    return s;
}

// A snapshot of the direct children in Z order, whatever their class. RandomChild picks from it,
// so an action can also be handed a plain inner window that is not a document.
std::vector<HWND> Fuzzer::Children() const {
    std::vector<HWND> out;
    for (HWND h = GetWindow(m_frame.hClient(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        out.push_back(h);
    return out;
}

HWND Fuzzer::RandomChild() {
    std::vector<HWND> v = Children();
    if (v.empty()) return nullptr;
    return m_rng.Pick(v);
}

std::string Fuzzer::Run(long lSteps) {
    // Blocks that an earlier run retired but did not free must go before the count is taken.
    // Otherwise they would be part of the baseline, and their later release would make ShutDown
    // see a difference.
    CEasySubclass_v1::ReleaseRetiredBlocks();
    m_lBaseBlocks = ThunkHeapBlocks();
    m_lBaseTimers = modSystem::TimerCount();
    m_lBasePasses = m_frame.DrawPasses();
    if (!m_frame.Create(0, 0, m_rng.Range(300, 1200), m_rng.Range(120, 700)))
        return "the frame could not be made";
    // Set before loading, so events raised while the control loads are checked as well. m_bStarted
    // follows after the load, which keeps handlers from changing windows during it.
    m_frame.m_events.m_onEvent = [this](const RaisedEvent& e) { OnEvent(e); };
    m_frame.LoadAtRunTime();
    m_bStarted = true;
    PumpMessages();
    for (int i = m_rng.Range(0, 6); i > 0; --i) CreateChild();
    PumpMessages();
    for (m_lStep = 1; m_lStep <= lSteps; ++m_lStep) {
        std::string sFault = Step();
        // The step's own fault comes first, then one noted by an event handler, then an error
        // report. Something stored while the first windows were made shows up here after step 1.
        if (sFault.empty()) sFault = m_sEventFault;
        if (sFault.empty()) sFault = g_sReported;
        if (!sFault.empty()) return sFault;
    }
    return std::string();
}

std::string Fuzzer::Step() {
    std::string sFault;
    try {
        // One roll of 1 to 100 against rising limits, so the weight of an action is its limit less
        // the one before: 22 for the band, 34 - 22 = 12 for the client mouse, 5 for a drag.
        // Creating has 8 and destroying 5, so windows tend to pile up towards the limit. A change
        // to one limit also changes the weight of the action after it.
        const int r = m_rng.Range(1, 100);
        if (r <= 22) sFault = MouseOverBand();
        else if (r <= 34) sFault = ClientMouse();
        else if (r <= 39) sFault = DragGesture();
        else if (r <= 42) sFault = ButtonGesture();
        else if (r <= 47) sFault = NcCalcSize();
        else if (r <= 55) sFault = CreateChild();
        else if (r <= 60) sFault = DestroyChild();
        else if (r <= 66) sFault = ActivateChild();
        else if (r <= 69) sFault = MaximiseChild();
        else if (r <= 74) sFault = RenameChild();
        else if (r <= 76) sFault = InnerWindow();
        else if (r <= 84) sFault = WriteProperty();
        else if (r <= 88) sFault = SizeFrame();
        else if (r <= 92) sFault = FrameMessage();
        else if (r <= 96) sFault = Pump();
        else sFault = Draw(true);
    } catch (const AppError& e) {
        // Errors that an action expects are caught where they arise, 5000 in Draw and 91 in
        // WriteProperty; one that gets this far is a fault.
        return "step raised error " + std::to_string(e.Number()) + ": " + e.what();
    } catch (const std::exception& e) {
        return std::string("step raised ") + e.what();
    }
    if (!sFault.empty()) return sFault;
    // Lets posted messages run before the check, such as the WM_CLOSE that DestroyChild may post.
    // The check passes false because a window may have come or gone with no draw since, so the tab
    // list may lag behind.
    PumpMessages();
    sFault = CheckInvariants(m_frame, false);
    if (!sFault.empty()) return sFault;
    // A draw follows about one step in three, which leaves stretches where the control works with
    // an outdated tab list. Every 97th step settles as well: seven times in the default 700 steps.
    if (m_rng.Chance(1, 3)) sFault = Draw(true);
    if (sFault.empty() && m_lStep % 97 == 0) sFault = Settle();
    return sFault;
}

// One draw pass, and the invariants after it. A surface operation may raise
// its own error (5000) on a window too small to draw into; it is counted.
// Anything else escaping a draw is a fault.
std::string Fuzzer::Draw(bool bCheck) {
    // Taken before the pass, to see afterwards whether a handler changed something while it ran.
    const long lMeddles = m_lMeddles;
    try {
        Access::Redraw(Tabs());
    } catch (const AppError& e) {
        if (e.Number() != 5000) return "a draw raised error " + std::to_string(e.Number()) + ": " + e.what();
        ++m_drawErrors[e.Number()];
    } catch (const std::exception& e) {
        return std::string("a draw raised ") + e.what();
    }
    // Settle passes false: it needs the fresh layout and not the check.
    if (!bCheck) return std::string();
    ++m_lDraws;
    // The tab list is the windows of the pass's own enumeration: a handler
    // that made or closed a window later in that pass leaves it to the next.
    const bool bSynced = PaintingStyle(Access::StyleValue(Tabs())) && m_lMeddles == lMeddles;
    // With a style that paints nothing, or after a change by a handler during the pass, the list
    // need not match the windows. The other invariants are checked all the same.
    return CheckInvariants(m_frame, bSynced);
}

// Releases every button away from the band: the control must be idle then,
// with nothing hot, held or dragged and no capture of its own.
std::string Fuzzer::Settle() {
    // Skipped for a style that paints nothing.
    if (!PaintingStyle(Access::StyleValue(Tabs()))) return std::string();
    Note("settle");
    ++m_lSettles;
    std::string sFault = Draw(false);
    if (!sFault.empty()) return sFault;
    // The capture goes first, then the cursor leaves the band (row 40, the band having 25), then
    // the button is released and the mouse moved. The release has to end a press or drag before
    // the move can show that nothing stays hot.
    ReleaseCapture();
    m_frame.CursorToStrip(10, kStrip + 15);  // below the band: no tab and no button
    m_frame.ClientMessage(WM_LBUTTONUP);
    m_frame.ClientMessage(WM_MOUSEMOVE);
    PumpMessages();
    zrMDITabs& o = Tabs();
    if (Access::HotButton(o) || Access::PressedButton(o) || Access::PressedTab(o)) {
        return "not idle after the release: hot " + std::to_string(Access::HotButton(o)) +
               ", pressed button " + std::to_string(Access::PressedButton(o)) + ", pressed tab " +
               std::to_string(Access::PressedTab(o));
    }
    if (GetCapture() == m_frame.hClient()) return "the MDI client keeps the capture when idle";
    // The timer may not have been made yet, so it is tested for null first.
    if (Access::Timer(o) && Access::Timer(o)->Enabled() != VARIANT_FALSE)
        return "the repeat timer runs when idle";
    return std::string();
}

// --- mouse ---

void Fuzzer::PlaceCursor() {
    zrMDITabs& o = Tabs();
    const RECT rc = m_frame.ClientWindowRect();
    const int r = m_rng.Range(1, 100);
    // Of 100 placements 45 fall anywhere on the band or a few pixels outside, 20 at a button, 20
    // at a tab and 15 anywhere on the screen. The margins around each rectangle are there to hit
    // the pixels on both sides of its edges.
    if (r <= 45) {
        m_frame.CursorToStrip(m_rng.Range(-6, rc.right + 6), m_rng.Range(-4, kStrip + 4));
    } else if (r <= 65) {
        // Each button gets a third: 1 in 3 for close, and half of the other two thirds for each
        // scroll button.
        const RECT& b = m_rng.Range(0, 2) == 0   ? Access::CloseRect(o)
                        : m_rng.Range(0, 1) == 0 ? Access::ScrollRightRect(o)
                                                 : Access::ScrollLeftRect(o);
        m_frame.CursorToStrip(m_rng.Range(b.left - 1, b.right + 1), m_rng.Range(b.top - 1, b.bottom + 1));
    } else if (r <= 85) {
        const auto& rects = Access::TabRects(o);
        if (!rects.empty()) {
            const RECT& t = rects[static_cast<size_t>(m_rng.Range(1, static_cast<int>(rects.size())) - 1)];
            const int32_t s = Access::Scroll(o);
            // Tab rectangles are laid out without the scroll offset, so it is subtracted to reach
            // the visible place. With a tab from 300 to 380 and a scroll of 120, the cursor lands
            // between 176 and 264.
            m_frame.CursorToStrip(m_rng.Range(t.left - 4, t.right + 4) - s, m_rng.Range(t.top - 1, t.bottom + 1));
        } else {
            m_frame.CursorToStrip(m_rng.Range(0, 200), m_rng.Range(0, kStrip));
        }
    } else {
        SetCursorPos(m_rng.Range(-20, 1300), m_rng.Range(-20, 1040));
    }
}

void Fuzzer::ToggleCapture() {
    // Two times in ten the client takes the capture, two times it is released, and otherwise it
    // stays as the last steps left it.
    const int r = m_rng.Range(1, 10);
    if (r <= 2) SetCapture(m_frame.hClient());
    else if (r <= 4) ReleaseCapture();
}

std::string Fuzzer::MouseOverBand() {
    static const std::vector<WORD> kHit = {HTCLIENT, HTCAPTION, HTBORDER, HTVSCROLL, HTTOP,
                                           static_cast<WORD>(HTERROR), static_cast<WORD>(HTTRANSPARENT)};
    // Repeated entries raise the weight: three of the twelve are moves, two are presses and two
    // are releases of the left button.
    static const std::vector<UINT> kMsg = {WM_MOUSEMOVE,   WM_MOUSEMOVE,   WM_MOUSEMOVE,   WM_LBUTTONDOWN,
                                           WM_LBUTTONDOWN, WM_LBUTTONUP,   WM_LBUTTONUP,   WM_RBUTTONUP,
                                           WM_RBUTTONDOWN, WM_LBUTTONDBLCLK, WM_MBUTTONDOWN, 0};
    PlaceCursor();
    ToggleCapture();
    WORD wHit = HTNOWHERE;
    // Three in four messages keep HTNOWHERE. The rest carry another hit code, a third of them any
    // 16-bit value.
    if (m_rng.Chance(1, 4)) wHit = m_rng.Chance(1, 3) ? static_cast<WORD>(m_rng.Range(0, 0xFFFF)) : m_rng.Pick(kHit);
    UINT uMsg = m_rng.Pick(kMsg);
    // One in eight becomes an arbitrary number. Of the others one in eight gets the top bit, so
    // WM_LBUTTONDOWN, 0x0201, arrives as 0x8201.
    if (m_rng.Chance(1, 8)) uMsg = static_cast<UINT>(m_rng.Range(0, 0xFFFF));
    else if (m_rng.Chance(1, 8)) uMsg |= 0x8000;  // the bit that the handling masks off
    Note("band hit " + std::to_string(wHit) + " msg " + std::to_string(uMsg));
    m_frame.BandMessage(uMsg, wHit);
    return std::string();
}

std::string Fuzzer::ClientMouse() {
    static const std::vector<UINT> kMsg = {WM_MOUSEMOVE, WM_MOUSEMOVE, WM_LBUTTONDOWN,
                                           WM_LBUTTONUP, WM_RBUTTONUP, WM_RBUTTONDOWN};
    PlaceCursor();
    ToggleCapture();
    const UINT uMsg = m_rng.Pick(kMsg);
    Note("client msg " + std::to_string(uMsg));
    m_frame.ClientMessage(uMsg);
    return std::string();
}

// A press on a tab, a few moves, a release: a click or a drag.
std::string Fuzzer::DragGesture() {
    zrMDITabs& o = Tabs();
    const auto& rects = Access::TabRects(o);
    if (rects.empty()) return ClientMouse();
    const int n = static_cast<int>(rects.size());
    // Copied, since the press can lead to a draw that lays the tabs out again.
    const RECT t = rects[static_cast<size_t>(m_rng.Range(1, n) - 1)];
    m_frame.CursorToStrip((t.left + t.right) / 2 - Access::Scroll(o), (t.top + t.bottom) / 2);
    Note("drag: press");
    // The press comes through WM_SETCURSOR, as it does without capture. Windows sends no
    // WM_SETCURSOR while the mouse is captured, so the moves and the release below go to the
    // client as plain mouse messages.
    m_frame.BandMessage(WM_LBUTTONDOWN);
    PumpMessages();
    for (int k = m_rng.Range(1, 6); k > 0; --k) {
        // Read afresh for each move, because a draw or a closed window may have changed the number
        // of tabs, even to none.
        const auto& now = Access::TabRects(o);
        if (!now.empty() && m_rng.Chance(3, 4)) {
            const RECT u = now[static_cast<size_t>(m_rng.Range(1, static_cast<int>(now.size())) - 1)];
            m_frame.CursorToStrip(m_rng.Range(u.left - 3, u.right + 3) - Access::Scroll(o), (u.top + u.bottom) / 2);
        } else {
            PlaceCursor();
        }
        Note("drag: move");
        m_frame.ClientMessage(WM_MOUSEMOVE);
        if (m_rng.Chance(1, 6)) {
            // A window goes in the middle of the drag.
            Note("drag: a window goes");
            DestroyChild();
        }
    }
    Note("drag: release");
    // One time in five the right button is released instead, so the left press gets no release
    // here and later steps start from that state.
    m_frame.ClientMessage(m_rng.Chance(1, 5) ? WM_RBUTTONUP : WM_LBUTTONUP);
    return std::string();
}

// Hover, press and hold a button (the repeat runs), move off and back, release.
std::string Fuzzer::ButtonGesture() {
    zrMDITabs& o = Tabs();
    const int lButton = m_rng.Range(1, 3);
    // A copy of where the button was at the start; the way back further down aims at the same spot
    // even if the layout has changed by then.
    const RECT b = lButton == 3 ? Access::CloseRect(o) : lButton == 2 ? Access::ScrollRightRect(o)
                                                                      : Access::ScrollLeftRect(o);
    m_frame.CursorToStrip((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    Note("button " + std::to_string(lButton) + ": hover and press");
    m_frame.BandMessage(WM_MOUSEMOVE);
    if (m_rng.Chance(1, 2)) m_frame.ClientMessage(WM_LBUTTONDOWN);
    else m_frame.BandMessage(WM_LBUTTONDOWN);
    // Up to 120 ms with the button held, so that the repeat timer has a chance to fire.
    PumpMessages(static_cast<DWORD>(m_rng.Range(0, 120)));
    if (m_rng.Chance(1, 2)) {
        PlaceCursor();
        m_frame.ClientMessage(WM_MOUSEMOVE);
        PumpMessages(static_cast<DWORD>(m_rng.Range(0, 60)));
        if (m_rng.Chance(1, 2)) {
            m_frame.CursorToStrip((b.left + b.right) / 2, (b.top + b.bottom) / 2);
            m_frame.ClientMessage(WM_MOUSEMOVE);
        }
    }
    Note("button: release");
    m_frame.ClientMessage(WM_LBUTTONUP);
    return std::string();
}

// --- the band's reservation ---

std::string Fuzzer::NcCalcSize() {
    HWND hClient = m_frame.hClient();
    // With wParam 0 the message carries a single RECT, which the control must pass through
    // untouched. The same rectangle goes to the procedure that was there before the control, and
    // both results must agree. Sizes start at -10, so inverted rectangles occur too.
    if (m_rng.Chance(1, 2)) {
        RECT rc = {m_rng.Range(-2000, 2000), m_rng.Range(-2000, 2000), 0, 0};
        rc.right = rc.left + m_rng.Range(-10, 4000);
        rc.bottom = rc.top + m_rng.Range(-10, 4000);
        RECT rcDefault = rc;
        Note("WM_NCCALCSIZE 0");
        const LRESULT r = SendMessageW(hClient, WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&rc));
        const LRESULT rDefault = CallWindowProcW(m_frame.ClientProcBefore(), hClient, WM_NCCALCSIZE, 0,
                                                 reinterpret_cast<LPARAM>(&rcDefault));
        if (!EqualRect(&rc, &rcDefault) || r != rDefault)
            return "WM_NCCALCSIZE with wParam 0 was changed by the control";
        return std::string();
    }
    WINDOWPOS wp = {};
    wp.hwnd = hClient;
    wp.x = m_rng.Range(-3000, 3000);
    wp.y = m_rng.Range(-3000, 3000);
    wp.cx = m_rng.Range(0, 4000);
    wp.cy = m_rng.Range(0, 4000);
    // Random flags and, below, random rectangles: the expected result depends on the position and
    // size in WINDOWPOS alone, so none of this may influence it.
    wp.flags = static_cast<UINT>(m_rng.Next());
    const WINDOWPOS wpBefore = wp;
    NCCALCSIZE_PARAMS p = {};
    for (RECT& r : p.rgrc) r = RECT{m_rng.Range(-99, 99), m_rng.Range(-99, 99), m_rng.Range(-99, 99), m_rng.Range(-99, 99)};
    const RECT rc2 = p.rgrc[2];
    p.lppos = &wp;
    Note("WM_NCCALCSIZE 1 " + std::to_string(wp.x) + "," + std::to_string(wp.y) + " " +
         std::to_string(wp.cx) + "x" + std::to_string(wp.cy));
    const LRESULT r = SendMessageW(hClient, WM_NCCALCSIZE, static_cast<WPARAM>(m_rng.Range(1, 0x7FFF)),
                                   reinterpret_cast<LPARAM>(&p));
    // The new client area is the asked window less 25 rows at the top and 3 pixels on the other
    // sides. A window at (100, 50) of 800 x 600 gives left 103, top 75, right 897, bottom 647. The
    // first two rectangles must both hold this, while the third and the WINDOWPOS stay as they
    // were sent.
    const RECT want = {wp.x + 3, wp.y + kStrip, wp.x + wp.cx - 3, wp.y + wp.cy - 3};
    if (r != WVR_VALIDRECTS || !EqualRect(&p.rgrc[0], &want) || !EqualRect(&p.rgrc[1], &want) ||
        !EqualRect(&p.rgrc[2], &rc2) || p.lppos != &wp || std::memcmp(&wp, &wpBefore, sizeof(wp)) != 0)
        return "WM_NCCALCSIZE with wParam non-zero did not reserve the band as asked";
    return std::string();
}

// --- the MDI children ---

std::string Fuzzer::CreateChild() {
    if (Children().size() >= kMaxChildren) return DestroyChild();
    static const std::vector<const wchar_t*> kClasses = {kTestPageClass, kTestPageClass, kTestPageClass,
                                                         kTestPageClass, kTestPlainDocClass, kTestLowerDocClass};
    const wchar_t* sClass = m_rng.Pick(kClasses);
    // One in six starts maximised; of the rest one in ten starts minimised, which is one in twelve
    // overall.
    const DWORD dwStyle = m_rng.Chance(1, 6) ? WS_MAXIMIZE : m_rng.Chance(1, 10) ? WS_MINIMIZE : 0;
    const std::wstring sCaption = RandomCaption(m_rng);
    Note("create " + Narrow(sClass) + " caption of " + std::to_string(sCaption.size()));
    HWND h = m_frame.OpenPage(sCaption, sClass, dwStyle);
    if (!h) return std::string();  // refused by the system (a frame too small to hold it)
    ++m_lCreated;
    // 0: the page's own icon, 1: a small icon, 2: a large one only, 3: none.
    const int lIcon = m_rng.Range(0, 3);
    // The page's own icons go first, so that kinds 1 and 2 leave the window with just the one size
    // it is given.
    if (lIcon != 0) TestPage::RemoveIcons(h);
    if (lIcon == 1 || lIcon == 2) {
        HICON hIcon = FramedSquareIcon(lIcon == 1 ? 16 : 32, RGB(0, 0, 0), RGB(m_rng.Range(0, 255), 90, 160));
        m_icons.push_back(hIcon);
        SendMessageW(h, WM_SETICON, lIcon == 1 ? ICON_SMALL : ICON_BIG, reinterpret_cast<LPARAM>(hIcon));
    }
    // Such a window survives the WM_CLOSE routes of DestroyChild, but not WM_MDIDESTROY or
    // DestroyWindow.
    if (m_rng.Chance(1, 5)) TestPage::RefuseClose(h, true);
    return std::string();
}

std::string Fuzzer::DestroyChild() {
    HWND h = RandomChild();
    if (!h) return std::string();
    const int r = m_rng.Range(0, 3);
    Note("destroy by " + std::to_string(r));
    // The four routes differ in who is told and when: the MDI client destroys the window, the
    // window goes without the client being asked, it is asked to close at once, or it is asked
    // when the queue is next pumped. The last can therefore take effect after this action has
    // returned.
    switch (r) {
        case 0: SendMessageW(m_frame.hClient(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(h), 0); break;
        case 1: DestroyWindow(h); break;
        case 2: SendMessageW(h, WM_CLOSE, 0, 0); break;  // refused by some
        default: PostMessageW(h, WM_CLOSE, 0, 0); break;
    }
    // Counts attempts, refused ones included.
    ++m_lDestroyed;
    return std::string();
}

std::string Fuzzer::ActivateChild() {
    HWND hClient = m_frame.hClient();
    if (m_rng.Chance(1, 4)) {
        Note("WM_MDINEXT");
        SendMessageW(hClient, WM_MDINEXT, 0, m_rng.Range(0, 1));
        return std::string();
    }
    HWND h = RandomChild();
    if (!h) return std::string();
    Note("activate");
    SendMessageW(hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(h), 0);
    return std::string();
}

std::string Fuzzer::MaximiseChild() {
    HWND hClient = m_frame.hClient();
    // Two of the five values maximise, and the last arranges the windows and needs no child.
    const int r = m_rng.Range(0, 4);
    Note("maximise/restore " + std::to_string(r));
    HWND h = RandomChild();
    switch (r) {
        case 0:
        case 1: if (h) SendMessageW(hClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(h), 0); break;
        case 2: if (h) SendMessageW(hClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(h), 0); break;
        case 3: if (h) ShowWindow(h, SW_MINIMIZE); break;
        default: SendMessageW(hClient, m_rng.Chance(1, 2) ? WM_MDICASCADE : WM_MDITILE, 0, 0); break;
    }
    return std::string();
}

std::string Fuzzer::RenameChild() {
    HWND h = RandomChild();
    if (!h) return std::string();
    const std::wstring s = RandomCaption(m_rng);
    Note("rename to " + std::to_string(s.size()) + " units");
    SetWindowTextW(h, s.c_str());
    // The caption of a tab: at most ten units, a start of the text, never
    // ending in the first half of a pair that the cut split.
    const std::wstring c = modSystem::GetWindowCaption(h);
    // DefWindowProcW is called directly to read the stored text in full, without going through the
    // window's own procedure. The buffer has one unit more for the terminator, which the resize
    // drops again.
    const int n = static_cast<int>(DefWindowProcW(h, WM_GETTEXTLENGTH, 0, 0));
    std::wstring sFull(static_cast<size_t>(n) + 1, L'\0');
    DefWindowProcW(h, WM_GETTEXT, static_cast<WPARAM>(n + 1), reinterpret_cast<LPARAM>(&sFull[0]));
    sFull.resize(static_cast<size_t>(n));
    if (c.size() > 10 || sFull.compare(0, c.size(), c) != 0)
        return "tab caption is not the start of the window text";
    if (c.size() < sFull.size() && !c.empty() && IS_HIGH_SURROGATE(c.back()))
        return "tab caption ends in half a character";
    // Nine units are right only where the tenth would have opened a pair: "123456789", a pair and
    // "tail" make 15 units and give a caption of nine. A shorter caption is accepted only if it is
    // the whole text, as with the eight units of "Page 123".
    if (c.size() < 9 && c.size() < sFull.size()) return "tab caption cut short";
    return std::string();
}

// Windows inside the client or a document window: never a tab unless their
// class name says "Form".
std::string Fuzzer::InnerWindow() {
    HWND hParent = m_rng.Chance(1, 2) ? m_frame.hClient() : RandomChild();
    if (!hParent) return std::string();
    const wchar_t* sClass = m_rng.Chance(1, 2) ? kTestInnerClass : kTestLowerDocClass;
    Note("inner " + Narrow(sClass));
    if (m_rng.Chance(1, 3)) {
        // Take one away again.
        for (HWND h = GetWindow(hParent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
            wchar_t s[64] = {};
            GetClassNameW(h, s, 64);
            if (lstrcmpW(s, kTestInnerClass) == 0) {
                // The loop has to end here: once h is destroyed, its next sibling can no longer be
                // read from it.
                DestroyWindow(h);
                break;
            }
        }
        return std::string();
    }
    // This class goes only inside other windows here; directly in the client it comes from
    // CreateChild, as an MDI child.
    if (sClass == kTestLowerDocClass && hParent == m_frame.hClient()) sClass = kTestInnerClass;
    m_frame.NewInner(hParent, sClass);
    return std::string();
}

// --- properties ---

std::string Fuzzer::WriteProperty() {
    zrMDITabs& o = Tabs();
    // Four in ten writes set the style, three in ten set a font, and the two switches and the
    // missing font object have one each.
    const int r = m_rng.Range(0, 9);
    if (r <= 3) {
        // The range goes beyond the styles that paint, on both sides of zero; the property must
        // return whatever was written.
        const int32_t lStyle = m_rng.Range(-5, 10);
        Note("Style " + std::to_string(lStyle));
        const long lMeddles = m_lMeddles;
        o.Style(lStyle);
        // (unless a handler of the draw it made wrote another)
        if (o.Style() != lStyle && m_lMeddles == lMeddles)
            return "Style does not keep " + std::to_string(lStyle);
    } else if (r == 4) {
        Note("DrawIcons toggled");
        o.DrawIcons(!o.DrawIcons());
    } else if (r == 5) {
        Note("ShowFocusRect toggled");
        o.ShowFocusRect(!o.ShowFocusRect());
    } else if (r == 6) {
        Note("Font nothing");
        // Error 91 is the one accepted outcome. Returning normally is a fault, and so is another
        // number.
        try {
            o.Font(nullptr);
            return "Font accepted no object";
        } catch (const AppError& e) {
            if (e.Number() != 91) return "Font of no object raised " + std::to_string(e.Number());
        }
    } else {
        static const std::vector<const wchar_t*> kFaces = {
            L"Tahoma", L"No Such Face Anywhere", L"", L"Marlett", L"WenQuanYi Micro Hei", L"Arial",
            L"A face name much longer than the thirty-one characters a font has room for",
            L"\x5B8B\x4F53"};
        FONTDESC fd = {};
        fd.cbSizeofstruct = sizeof(fd);
        std::wstring sFace = m_rng.Pick(kFaces);
        // The description only points at the text, so sFace has to live until the font is made.
        // For the empty name this is the address of its terminator.
        fd.lpstrName = &sFace[0];
        // A currency value counts ten-thousandths: 12 and 2500 give 122500, a size of 12.25
        // points. Sizes below one point, zero included, can occur.
        fd.cySize.int64 = static_cast<LONGLONG>(m_rng.Range(0, 72)) * 10000 + m_rng.Range(0, 9999);
        fd.sWeight = static_cast<SHORT>(m_rng.Range(0, 1000));
        fd.sCharset = static_cast<SHORT>(m_rng.Chance(1, 2) ? 0 : m_rng.Range(0, 255));
        fd.fItalic = m_rng.Chance(1, 3);
        fd.fUnderline = m_rng.Chance(1, 4);
        fd.fStrikethrough = m_rng.Chance(1, 5);
        Microsoft::WRL::ComPtr<IFontDisp> oFont;
        // A description that OLE refuses ends the action without a fault, since the control never
        // saw it.
        if (FAILED(OleCreateFontIndirect(&fd, IID_IFontDisp, reinterpret_cast<void**>(oFont.GetAddressOf()))))
            return std::string();
        Note("Font " + Narrow(sFace) + " size " + std::to_string(static_cast<long>(fd.cySize.int64 / 10000)));
        o.Font(oFont.Get());
    }
    return std::string();
}

// --- the frame ---

std::string Fuzzer::SizeFrame() {
    int w, h;
    // One in five asks for 1 x 1, one for a tiny frame and one for a very wide one; the rest are
    // of any size. The tiny ones lead to the surfaces too small to draw into that Draw allows for.
    switch (m_rng.Range(0, 4)) {
        case 0: w = 1; h = 1; break;
        case 1: w = m_rng.Range(1, 60); h = m_rng.Range(1, 80); break;
        case 2: w = 4000; h = m_rng.Range(1, 1200); break;
        default: w = m_rng.Range(1, 4000); h = m_rng.Range(1, 1200); break;
    }
    Note("frame " + std::to_string(w) + "x" + std::to_string(h));
    SetWindowPos(m_frame.hFrame(), nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return std::string();
}

std::string Fuzzer::FrameMessage() {
    HWND hFrame = m_frame.hFrame();
    const int r = m_rng.Range(0, 6);
    Note("frame message " + std::to_string(r));
    switch (r) {
        case 0: SendMessageW(hFrame, WM_ACTIVATE, static_cast<WPARAM>(m_rng.Range(0, 2)) | (m_rng.Chance(1, 4) ? 0x10000 : 0), 0); break;
        case 1: SendMessageW(hFrame, WM_NCPAINT, 1, 0); break;
        case 2: SendMessageW(hFrame, WM_GETICON, static_cast<WPARAM>(m_rng.Range(0, 2)), 0); break;
        case 3: SendMessageW(hFrame, 0x00AE, static_cast<WPARAM>(m_rng.Next()), static_cast<LPARAM>(m_rng.Next())); break;
        case 4: SendMessageW(m_frame.hClient(), WM_SYSCOLORCHANGE, 0, 0); break;
        // Nothing moves or changes size, but SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE,
        // so the band is reserved anew.
        case 5: SetWindowPos(m_frame.hClient(), nullptr, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED); break;
        default: SetForegroundWindow(m_rng.Chance(1, 2) ? hFrame : GetDesktopWindow()); break;
    }
    return std::string();
}

std::string Fuzzer::Pump() {
    // Half of the time just the waiting messages are handled; otherwise time passes as well, which
    // timers need in order to fire.
    const DWORD ms = m_rng.Chance(1, 2) ? 0 : static_cast<DWORD>(m_rng.Range(20, 130));
    Note("pump " + std::to_string(ms));
    PumpMessages(ms);
    return std::string();
}

// A host handler that changes things from inside an event (the control
// allows re-entry): a window made or closed, a style, a rename, a resize.
void Fuzzer::Meddle() {
    // The chance comes last, so no random number is used while one of the first two conditions
    // holds. About one event in twelve leads to a change.
    if (m_bMeddling || !m_bStarted || !m_rng.Chance(1, 12)) return;
    m_bMeddling = true;
    // Raised before the change, so that a Draw or a style write in progress sees it even if the
    // change does nothing.
    ++m_lMeddles;
    const int r = m_rng.Range(0, 4);
    Note("  in a handler: " + std::to_string(r));
    switch (r) {
        case 0: CreateChild(); break;
        case 1: DestroyChild(); break;
        case 2: Tabs().Style(m_rng.Range(-1, 5)); break;
        case 3: RenameChild(); break;
        default: SizeFrame(); break;
    }
    m_bMeddling = false;
}

// --- the end ---

std::string Fuzzer::ShutDown() {
    HWND hClient = m_frame.hClient();
    // Both orders must work: the control terminated while its window exists, or told to terminate
    // only after the frame and the client are gone.
    const bool bTerminateFirst = m_rng.Chance(1, 2);
    m_bStarted = false;
    std::string sFault;
    if (bTerminateFirst) {
        m_frame.TerminateControl();
        // Has to be read before the frame is destroyed, as the client goes with it. Termination
        // must have put the edge style back.
        if (!(GetWindowLongW(hClient, GWL_EXSTYLE) & WS_EX_CLIENTEDGE))
            sFault = "the MDI client has no client edge after termination";
        m_frame.DestroyFrame();
    } else {
        m_frame.DestroyFrame();
        PumpMessages();
        m_frame.TerminateControl();
    }
    PumpMessages();
    // Frees retired thunk blocks first, so that those still counted below are really in use.
    CEasySubclass_v1::ReleaseRetiredBlocks();
    if (sFault.empty() && ThunkHeapBlocks() != m_lBaseBlocks)
        sFault = "thunk blocks left: " + std::to_string(ThunkHeapBlocks() - m_lBaseBlocks);
    if (sFault.empty() && modSystem::TimerCount() != m_lBaseTimers)
        sFault = "timers left registered: " + std::to_string(modSystem::TimerCount() - m_lBaseTimers);
    return sFault.empty() ? sFault : sFault + (bTerminateFirst ? " (terminated first)" : " (frame destroyed first)");
}

class TabStripFuzz : public ::testing::TestWithParam<uint32_t> {};

TEST_P(TabStripFuzz, InvariantsHoldAndNothingCrashes) {
    const uint32_t seed = GetParam();
    const long lSteps = FuzzSteps();
    std::printf("fuzz: seed %u, %ld steps (FUZZ_SEED=%u FUZZ_STEPS=%ld replays it)\n", seed, lSteps, seed, lSteps);
    std::fflush(stdout);
    // Made before the fuzzer and so destroyed after it: errors reported while the fuzzer's
    // destructor closes what is left still go to the recorder.
    ReportCapture capture;
    Fuzzer fuzzer(seed, FuzzTrace());
    const std::string sFault = fuzzer.Run(lSteps);
    EXPECT_EQ(sFault, "") << "seed " << seed << ", last steps:\n" << fuzzer.Trail();
    // Runs even when the steps ended with a fault, since the expectation above does not stop the
    // test. An error report already found by Run is still in g_sReported and then shows up here
    // again.
    std::string sEnd = fuzzer.ShutDown();
    if (sEnd.empty()) sEnd = g_sReported;
    EXPECT_EQ(sEnd, "") << "seed " << seed;
    std::printf("fuzz: %s\n", fuzzer.Summary().c_str());
    std::fflush(stdout);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TabStripFuzz, ::testing::ValuesIn(FuzzSeeds()));

}  // namespace
