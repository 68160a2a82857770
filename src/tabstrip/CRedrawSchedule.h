// CRedrawSchedule: when the band's draw passes run: the deferred draw posted
// after a change of the pages, the passes held while a sequence has the MDI
// client's redraw off, the hold around the making of a page, and the count
// of passes run. It decides; the control runs the pass.
#pragma once

#include <windows.h>

class CRedrawSchedule {
public:
    // The message posted to the MDI client to draw the band once the system
    // has finished a change of the pages.
    static UINT DeferredMessage();

    // Asks for one draw after the messages now queued on hClient: the pages
    // changed, or are about to, in ways no listed message reports when it
    // is over. A burst of requests costs one draw. A change that is
    // finished (bFinished) is shown by any pass that runs after the
    // request, and the deferred draw is then left out; one still in
    // progress (a window being made or destroyed) waits for the deferred
    // draw. Nothing without a client.
    void Request(HWND hClient, bool bFinished);
    // The deferred message has arrived: true when a pass is still wanted
    // for the change it was posted for.
    bool TakeDeferred();

    // While a sequence has the client's redraw switched off, a pass would
    // show nothing: the passes asked for meanwhile are held back, and the
    // draw that follows the sequence shows what they would have.
    void Hold() { ++m_lRedrawHold; }
    void Release() { --m_lRedrawHold; }

    // A pass is about to run: false while it is held; otherwise it is
    // counted and shows every finished change asked for so far.
    bool BeginPass();
    long PassCount() const { return m_lPassCount; }

    // Around WM_MDICREATE on hClient: the client's redraw off and the passes
    // held while the system makes the page; at the end the client and its
    // pages are repainted and EndPageCreation returns true: one pass is to
    // run now, and the deferred draw the creation asked for is not needed
    // after it.
    void BeginPageCreation(HWND hClient);
    bool EndPageCreation(HWND hClient);

private:
    bool m_bRedrawPosted = false;      // a deferred draw is in the queue
    bool m_bDeferredWanted = false;    // ... and no pass has shown the change yet
    bool m_bChangeInProgress = false;  // ... which only the deferred draw can show
    int m_lRedrawHold = 0;             // sequences running with the client's redraw off
    int m_lCreating = 0;               // WM_MDICREATE being handled (nested)
    bool m_bCreationSuspended = false; // ... with the client's redraw switched off for it
    long m_lPassCount = 0;             // draw passes run, for tests and benchmarks
};
