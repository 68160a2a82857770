// Recorded message sequences against a table of expected messages.
#include "MessageSequence.h"

#include <cstdio>
#include <string>

namespace {

// A recording and a table of expected messages are walked side by side, and the first difference
// ends the walk with a full report. OkSequence keeps one index into each and asks Matches about
// the current pair; the message number must agree, other fields only where the entry's flags name
// them. Mismatch then prints each entry through DescribeEntry, followed by the whole recording.
bool Matches(const ExpectedMessage& e, const RecordedMessage& m) {
    if (e.uMsg != m.uMsg) return false;
    if ((e.uFlags & kWParam) && e.wParam != m.wParam) return false;
    if ((e.uFlags & kLParam) && e.lParam != m.lParam) return false;
    if ((e.uFlags & kWindow) && e.hWnd != m.hWnd) return false;
    return true;
}

// Prints only the fields the entry compares. The casts to unsigned long show the low 32 bits of a
// parameter, also in a 64-bit build.
std::string DescribeEntry(const ExpectedMessage& e) {
    char s[160];
    std::snprintf(s, sizeof(s), "msg 0x%04x", e.uMsg);
    std::string out = s;
    if (e.uFlags & kWParam) {
        std::snprintf(s, sizeof(s), " wp 0x%08lx", static_cast<unsigned long>(e.wParam));
        out += s;
    }
    if (e.uFlags & kLParam) {
        std::snprintf(s, sizeof(s), " lp 0x%08lx", static_cast<unsigned long>(e.lParam));
        out += s;
    }
    if (e.uFlags & kWindow) {
        std::snprintf(s, sizeof(s), " hwnd %p", static_cast<void*>(e.hWnd));
        out += s;
    }
    if (e.uFlags & kOptional) out += " (optional)";
    return out;
}

::testing::AssertionResult Mismatch(const std::string& sWhat,
                                    const std::vector<RecordedMessage>& recorded,
                                    const std::vector<ExpectedMessage>& expected) {
    std::string sTable;
    for (size_t i = 0; i < expected.size(); ++i)
        sTable += "  [" + std::to_string(i) + "] " + DescribeEntry(expected[i]) + "\n";
    return ::testing::AssertionFailure() << sWhat << "\nexpected:\n" << sTable << "recorded ("
                                         << recorded.size() << " messages):\n"
                                         << DumpMessages(recorded);
}

}  // namespace

::testing::AssertionResult OkSequence(const std::vector<RecordedMessage>& recorded,
                                      const std::vector<ExpectedMessage>& expected) {
    size_t r = 0, e = 0;
    while (r < recorded.size() && e < expected.size()) {
        if (Matches(expected[e], recorded[r])) {
            ++r;
            ++e;
        } else if (expected[e].uFlags & kOptional) {
            // Only the table moves on; the same message is tried against the next entry. There is
            // no stepping back: an optional WM_CLOSE followed by a required one, against a single
            // WM_CLOSE, uses it up on the optional entry and fails on the required one.
            ++e;
        } else {
            char s[160];
            std::snprintf(s, sizeof(s), "recorded message %u is msg 0x%04x, expected entry %u: ",
                          static_cast<unsigned>(r), recorded[r].uMsg, static_cast<unsigned>(e));
            return Mismatch(s + DescribeEntry(expected[e]), recorded, expected);
        }
    }
    while (e < expected.size() && (expected[e].uFlags & kOptional)) ++e;
    // Optional entries at the end were passed over just above, so an entry still left here is a
    // required one.
    if (e < expected.size()) {
        return Mismatch("the sequence ends before expected entry " + std::to_string(e) + ": " +
                            DescribeEntry(expected[e]),
                        recorded, expected);
    }
    // The table is used up here. An empty table with any recording ends here too, reporting
    // message 0.
    if (r < recorded.size()) {
        char s[96];
        std::snprintf(s, sizeof(s), "recorded message %u (msg 0x%04x) is beyond the table",
                      static_cast<unsigned>(r), recorded[r].uMsg);
        return Mismatch(s, recorded, expected);
    }
    return ::testing::AssertionSuccess();
}
