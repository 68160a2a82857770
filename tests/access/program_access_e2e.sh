#!/bin/sh
# End-to-end test of the tooltip and the accessibility of the program's tab
# strip: real X input over the band, and from another process the system's
# own entry points (accprobe). Closing the page through the close button's
# default action ends the program, as a click on it does.
#
#   program_access_e2e.sh KIVOCRM.EXE ACCPROBE.EXE
#
# Needs DISPLAY and WINEPREFIX.
set -u
program="$1"
probe="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
. "$(dirname "$0")/../common/e2e.sh"

evfile=$(mktemp /tmp/kivo-access-XXXXXX)
trap 'stop; rm -f "$evfile" "$SEH_TRACE"' EXIT INT TERM

probe() { wine "$probe" KivoMainFrame "$@" </dev/null 2>/dev/null | tr -d '\r'; }
ITEMS=""
read_items() { ITEMS=$(probe tree | sed -n 's/^item //p'); }
item() { echo "$ITEMS" | sed -n "${1}p"; }
f_role() { echo "$1" | cut -d' ' -f1; }
f_state() { echo "$1" | cut -d' ' -f2; }
f_x() { echo "$1" | cut -d' ' -f3; }
f_y() { echo "$1" | cut -d' ' -f4; }
f_w() { echo "$1" | cut -d' ' -f5; }
f_name() { echo "$1" | cut -d' ' -f7-; }
tip() { probe tooltip | sed -n '/^tip none/d; s/^tip //p'; }
tip_text() { tip | cut -d' ' -f5-; }
move() { pointer_to "$1" "$2" 1; }
rest() { move "$1" "$2"; sleep 0.9; }

start_program "$program"

# The band is there once its page tab list holds the first page.
list_shows() {
    read_items
    [ "$(echo "$ITEMS" | grep -c .)" = 4 ]
}
if ! wait_until 41 0.5 list_shows; then
    echo "FAIL: the program's page tab list did not appear"
    exit 1
fi
sleep 1
read_items
echo "$ITEMS" | sed 's/^/  /'

tab=$(item 1)
tx=$(( $(f_x "$tab") + $(f_w "$tab") / 2 ))
ty=$(( $(f_y "$tab") + 9 ))
check "$(f_role "$tab") $(f_name "$tab")" "37 Loading..." "the first page has a page tab with its caption"
check "$(f_name "$(item 2)")|$(f_name "$(item 3)")|$(f_name "$(item 4)")" "向左滚动|向右滚动|关闭" \
    "the three buttons are named in the interface's language"
children=$(probe tree | grep -c '^child ')
check "$children" 2 "the client object has the page tab list and the page window as children"
# Another process asks for a page window of the program's page class with no
# page behind it: refused, the one page stays (and nothing faults, checked
# with the trace at the end).
check "$(probe mdicreate KivoPageForm | tail -1)" "created 0 children 1" \
    "a page window asked for from another process without its page is refused"
# A click on the tab makes sure the band shows its page as the active one.
xdotool mousemove "$tx" "$ty" click 1
sleep 0.5
read_items
check $(( $(f_state "$(item 1)") & 6 )) 6 "the active page's tab is selected and focused"

# A page whose title is longer than a tab shows: the tip gives the whole
# caption, and a screen reader hears of the change.
probe events 4000 >"$evfile" &
evpid=$!
sleep 1.5
check "$(probe rename Loading... "Customer records - all accounts" | tail -1)" renamed \
    "the page's caption changes, as a new title does"
sleep 0.5
xdotool click 1   # a draw in any case
wait $evpid
grep -q '^event name .* Customer records - all accounts$' "$evfile" &&
    pass "the caption change raises a name change naming the page tab" ||
    { fail "no name change event"; sed 's/^/  /' "$evfile"; }
move $((tx + 2)) $((ty + 200))
rest "$tx" "$ty"
t=$(tip)
check "$(echo "$t" | cut -d' ' -f5-)" "Customer records - all accounts" "resting on the tab shows the whole caption"
check "$(echo "$t" | cut -d' ' -f1-2)" "$(f_x "$tab") $(( $(f_y "$tab") - 3 + 25 ))" \
    "the tip lies just below the band at the tab's left edge"
move $((tx + 2)) $((ty + 200))
sleep 0.3
check "$(tip)" "" "leaving the band hides the tip"
rest "$tx" "$ty"
xdotool click 1
sleep 0.3
check "$(tip)" "" "pressing hides the tip"

hit=$(probe point "$tx" "$ty" | sed -n 's/^hit //p')
check "$(f_role "$hit") $(f_name "$hit")" "37 Customer records - all accounts" "the object at the tab is its page tab"
close=$(item 4)
cx=$(( $(f_x "$close") + 7 )); cy=$(( $(f_y "$close") + 7 ))
hit=$(probe point "$cx" "$cy" | sed -n 's/^hit //p')
check "$(f_role "$hit") $(f_name "$hit")" "43 关闭" "the object at the close button is the close button"
rest "$cx" "$cy"
check "$(tip_text)" "关闭" "resting on the close button shows its name"
move $((cx - 300)) $((cy + 300))
sleep 0.3

# Closing the last page ends the program, which may be gone before its
# answer to the call is on its way: RPC_S_CALL_FAILED then, and the program
# must have ended (checked below).
result=$(probe do close | sed -n 's/^done //p')
case "$result" in
    0x00000000) pass "the close button's default action succeeds" ;;
    0x800706BE) sleep 1
        if alive; then fail "the close button's default action failed and the program still runs"
        else pass "the close button's default action ended the program before it could answer"; fi ;;
    *) fail "the close button's default action: got '$result'" ;;
esac
if ! wait_gone 100; then fail "the program still runs after its page was closed"; else
    pass "it closed the page, which ended the program"
    pid=""
fi

finish
