#!/bin/sh
# End-to-end test of the tab strip's tooltip and accessibility over the demo:
# real X input (xdotool) for the tooltip, and from another process the
# system's own entry points (accprobe) for what a screen reader sees, with
# the places it reports checked against the pixels on the screen.
#
#   demo_access_e2e.sh TABDEMO.EXE ACCPROBE.EXE
#
# Needs DISPLAY and WINEPREFIX (CTest runs it inside with-display.sh).
set -u
demo="$1"
probe="$2"
. "$(dirname "$0")/../common/e2e.sh"

frame=TabDemoFrame

# start_demo ARGS...: the demo at the top left of the screen, once it logged
# its first state.
start_demo() {
    start_logged_demo "$demo" "$@"
    sleep 0.5
    read_items
}

probe() { wine "$probe" "$frame" "$@" </dev/null 2>/dev/null | tr -d '\r'; }

# The page tab list's children, "ROLE STATE X Y W H NAME" per line, as the
# probe last read them (read_items reads them again).
ITEMS=""
read_items() { ITEMS=$(probe tree | sed -n 's/^item //p'); }
items() { echo "$ITEMS"; }
item() { items | sed -n "${1}p"; }  # item K
item_count() { items | grep -c .; }
# Fields of an item line: role state x y w h, and the name (the rest).
f_role() { echo "$1" | cut -d' ' -f1; }
f_state() { echo "$1" | cut -d' ' -f2; }
f_x() { echo "$1" | cut -d' ' -f3; }
f_y() { echo "$1" | cut -d' ' -f4; }
f_w() { echo "$1" | cut -d' ' -f5; }
f_h() { echo "$1" | cut -d' ' -f6; }
f_name() { echo "$1" | cut -d' ' -f7-; }
has_state() { [ $(( $(f_state "$1") & $2 )) -ne 0 ]; }

SELECTED=2
FOCUSED=4
UNAVAILABLE=1
OFFSCREEN=65536   # 0x10000
ROLE_PAGETAB=37
ROLE_PUSHBUTTON=43

move() { pointer_to "$1" "$2" 1; }

# rest X Y: the pointer rests there for longer than the hover time.
rest() { move "$1" "$2"; sleep 0.9; }

# The shown tip: "X Y W H TEXT", nothing when none shows; and its text.
tip() { probe tooltip | sed -n '/^tip none/d; s/^tip //p'; }
tip_text() { tip | cut -d' ' -f5-; }

# The demo's captions of pages 1 to 12, then "Page N".
caption() {
    set -- "$1" "Start page" "Customers" "Quarterly sales report" "Tasks" "Calendar" "Contacts" \
        "Orders" "Invoices" "Product catalogue" "Leads" "Inbox" "Settings"
    if [ "$1" -le 12 ]; then shift "$1"; echo "$1"; else echo "Page $1"; fi
}

# --- the tree for one, three and twenty pages ---

for n in 1 3 20; do
    start_demo 4 "$n" icons x=0 y=0 w=640 h=300
    check "$(item_count)" $((n + 3)) "$n page(s): one page tab per tab and three buttons"
    names_ok=1
    roles_ok=1
    for k in $(seq 1 "$n"); do
        it=$(item "$k")
        [ "$(f_name "$it")" = "$(caption "$k")" ] || { names_ok=0; echo "  tab $k: $it"; }
        [ "$(f_role "$it")" = $ROLE_PAGETAB ] || roles_ok=0
    done
    [ $names_ok = 1 ] && pass "$n page(s): the tabs are named with the whole captions, in order" ||
        fail "$n page(s): tab names"
    [ $roles_ok = 1 ] && pass "$n page(s): the tabs are page tabs" || fail "$n page(s): tab roles"
    for b in 1 2 3; do
        it=$(item $((n + b)))
        check "$(f_role "$it")" $ROLE_PUSHBUTTON "$n page(s): button $b is a push button"
    done
    check "$(f_name "$(item $((n + 1)))")" "向左滚动" "$n page(s): the scroll-left button's name"
    check "$(f_name "$(item $((n + 2)))")" "向右滚动" "$n page(s): the scroll-right button's name"
    check "$(f_name "$(item $((n + 3)))")" "关闭" "$n page(s): the close button's name"
    # The last page opened is active: selected, and focused in the active frame.
    it=$(item "$n")
    if has_state "$it" $SELECTED && has_state "$it" $FOCUSED; then
        pass "$n page(s): the active tab is selected and focused"
    else
        fail "$n page(s): active tab state $(f_state "$it")"
    fi
    others=0
    for k in $(seq 1 $((n - 1))); do has_state "$(item "$k")" $SELECTED && others=$((others + 1)); done
    check $others 0 "$n page(s): no other tab is selected"
    # Every tab in view: its top edge and right edge are drawn where its
    # location says; the active tab's outline has its own colour.
    drawn_ok=1
    for k in $(seq 1 "$n"); do
        it=$(item "$k")
        has_state "$it" $OFFSCREEN && continue
        x=$(f_x "$it"); y=$(f_y "$it"); w=$(f_w "$it")
        [ $((x + w)) -le 590 ] || continue   # cut by the buttons
        top=$(px $((x + w / 2)) "$y")
        right=$(px $((x + w - 1)) $((y + 6)))
        inside=$(px $((x + w - 3)) $((y + 6)))
        above=$(px $((x + w / 2)) $((y - 1)))
        if [ "$k" = "$n" ]; then
            [ "$top" = "#7F9DB9" ] && [ "$right" = "#7F9DB9" ] || { drawn_ok=0; echo "  active tab $k: $top $right"; }
        elif [ $((k + 1)) = "$n" ]; then
            # The active tab's slant covers this tab's right edge.
            [ "$top" != "$above" ] || { drawn_ok=0; echo "  tab $k: top $top above $above"; }
        else
            [ "$top" = "$right" ] && [ "$top" != "$inside" ] && [ "$top" != "$above" ] ||
                { drawn_ok=0; echo "  tab $k: top $top right $right inside $inside above $above"; }
        fi
    done
    [ $drawn_ok = 1 ] && pass "$n page(s): every tab in view is drawn at its location" ||
        fail "$n page(s): tab locations against the pixels"
    if [ "$n" = 20 ]; then
        off=0
        for k in $(seq 1 "$n"); do has_state "$(item "$k")" $OFFSCREEN && off=$((off + 1)); done
        [ $off -gt 0 ] && pass "20 pages, scrolled to the last: $off tabs are offscreen" ||
            fail "20 pages: no tab is offscreen"
        has_state "$(item 1)" $OFFSCREEN && pass "20 pages: the first tab is scrolled out of view" ||
            fail "20 pages: the first tab is not offscreen"
        has_state "$(item 21)" $UNAVAILABLE && fail "20 pages, scrolled: scroll-left is unavailable" ||
            pass "20 pages, scrolled: scroll-left is available"
        has_state "$(item 22)" $UNAVAILABLE && pass "20 pages, at the end: scroll-right is unavailable" ||
            fail "20 pages, at the end: scroll-right is available"
    else
        has_state "$(item $((n + 1)))" $UNAVAILABLE && has_state "$(item $((n + 2)))" $UNAVAILABLE &&
            pass "$n page(s): both arrows are unavailable" || fail "$n page(s): arrow states"
    fi
done

# --- twenty pages: scrolling through the accessible buttons, hit tests ---

# (the 20-page demo is still running, scrolled to its last tab)
left=$(item 21)
rest $(( $(f_x "$left") + 7 )) $(( $(f_y "$left") + 7 ))
check "$(tip_text)" "向左滚动" "resting on the enabled scroll-left button shows its name"
last=$(item 20)
rest $(( $(f_x "$last") + 10 )) $(( $(f_y "$last") + 9 ))
check "$(tip_text)" "Page 20" "resting on the last tab shows its caption"
s0=$(field scroll)
check "$(probe do left | sed -n 's/^done //p')" 0x00000000 "the scroll-left button's default action succeeds"
sleep 0.3
read_items
s1=$(field scroll)
check "$s1" $((s0 - 33)) "it scrolls the row one step, as a click does"
t=$(tip_text)
[ "$t" != "Page 20" ] && pass "the tip of the tab that scrolled away is gone ('$t')" ||
    fail "the tip still shows the tab that scrolled away"
right=$(item 22)
rest $(( $(f_x "$right") + 7 )) $(( $(f_y "$right") + 7 ))
check "$(tip_text)" "向右滚动" "resting on the enabled scroll-right button shows its name"
has_state "$(item 21)" $UNAVAILABLE && fail "scrolled back: scroll-left unavailable" ||
    pass "scrolled back one step: scroll-left is still available"
has_state "$(item 22)" $UNAVAILABLE && fail "scrolled back: scroll-right unavailable" ||
    pass "scrolled back one step: scroll-right is available"
check "$(probe do right | sed -n 's/^done //p')" 0x00000000 "the scroll-right button's default action succeeds"
sleep 0.3
read_items
check "$(field scroll)" "$s0" "it scrolls the row back"

# AccessibleObjectFromPoint over a tab and over each button.
for k in 18 20; do
    it=$(item "$k")
    hit=$(probe point $(( $(f_x "$it") + $(f_w "$it") / 2 )) $(( $(f_y "$it") + 10 )) | sed -n 's/^hit //p')
    check "$(f_role "$hit") $(f_name "$hit")" "$ROLE_PAGETAB $(caption "$k")" "the object at the middle of tab $k is its page tab"
done
for b in 1 2 3; do
    it=$(item $((20 + b)))
    hit=$(probe point $(( $(f_x "$it") + 7 )) $(( $(f_y "$it") + 7 )) | sed -n 's/^hit //p')
    check "$(f_role "$hit") $(f_name "$hit")" "$ROLE_PUSHBUTTON $(f_name "$it")" "the object at the middle of button $b is that button"
done

# The default action of a tab activates its page; the band draws it active.
check "$(probe do 18 | sed -n 's/^done //p')" 0x00000000 "a page tab's default action succeeds"
sleep 0.3
read_items
check "$(field active)" 18 "it activates that page"
it=$(item 18)
has_state "$it" $SELECTED && pass "the tab is now the selected one" || fail "tab 18 state $(f_state "$it")"
check "$(px $(( $(f_x "$it") + $(f_w "$it") / 2 )) "$(f_y "$it")")" "#7F9DB9" "the band draws tab 18 active"

# The close button's default action closes the active page.
check "$(probe do close | sed -n 's/^done //p')" 0x00000000 "the close button's default action succeeds"
sleep 0.5
read_items
check "$(item_count)" 22 "the active page is closed: 19 tabs left"
names=$(items | cut -d' ' -f7- | grep -c "^Page 18$")
check "$names" 0 "page 18 is the one that closed"

# --- tooltips with real X input (three pages) ---

start_demo 4 3 icons x=0 y=0 w=640 h=300
it=$(item 3)
tx=$(( $(f_x "$it") + $(f_w "$it") / 2 )); ty=$(( $(f_y "$it") + 9 ))
band_bottom=$(( $(f_y "$it") - 3 + 25 ))
rest "$tx" "$ty"
t=$(tip)
check "$(echo "$t" | cut -d' ' -f5-)" "Quarterly sales report" "resting on a tab shows its whole caption"
set -- $t
check "$1 $2" "$(f_x "$it") $band_bottom" "the tip lies just below the band at the tab's left edge"
move $((tx + 2)) $((ty + 150))
sleep 0.3
check "$(tip)" "" "leaving the band hides the tip"
rest "$tx" "$ty"
xdotool click 1
sleep 0.3
check "$(tip)" "" "pressing hides the tip"
sleep 0.8
check "$(tip)" "" "and it does not come back while the pointer stays on the pressed tab"
it2=$(item 2)
rest $(( $(f_x "$it2") + 20 )) "$ty"
check "$(tip_text)" "Customers" "moving onto another tab shows that tab's caption"
check "$(probe rename Customers "Customers and all their orders" | tail -1)" renamed "the caption changes while the tip shows"
sleep 0.3
check "$(tip_text)" "Customers and all their orders" "the tip follows the new caption"
close=$(item 6)
rest $(( $(f_x "$close") + 7 )) $(( $(f_y "$close") + 7 ))
check "$(tip_text)" "关闭" "resting on the close button shows its name"
left=$(item 4)
rest $(( $(f_x "$left") + 7 )) $(( $(f_y "$left") + 7 ))
check "$(tip)" "" "a disabled arrow shows no tip"
# The tab under the tip goes: so does the tip.
rest "$tx" "$ty"
check "$(tip_text)" "Quarterly sales report" "resting on the active tab again shows its caption"
probe do close >/dev/null
sleep 0.3
check "$(tip)" "" "closing that page hides its tip"

# Near the right edge of the screen the tip stays inside it.
start_demo 4 3 icons x=760 y=0 w=520 h=300
close=$(item 6)
rest $(( $(f_x "$close") + 7 )) $(( $(f_y "$close") + 7 ))
set -- $(tip)
if [ $# -ge 5 ] && [ $(($1 + $3)) -le 1280 ] && [ "$5" = "关闭" ]; then
    pass "at the screen's edge the tip is moved inside the screen ($1 + $3)"
else
    fail "tip at the screen's edge: $*"
fi

# --- events, in the order the changes happened ---

start_demo 4 3 icons x=0 y=0 w=640 h=300
probe events 7000 >"$log.ev" &
evpid=$!
sleep 1.5
# Each change is its own draw, a while after the one before.
it1=$(item 1)
xdotool mousemove $(( $(f_x "$it1") + 20 )) 35 click 1   # selection: page 1
sleep 0.6
probe rename "Start page" "Start page of the service" >/dev/null
xdotool click 1                                          # the draw sees the new caption
sleep 0.6
read_items
it2=$(item 2)
xdotool mousemove $(( $(f_x "$it2") + 20 )) 35 click 1   # selection: page 2
sleep 0.6
# Drag tab 2 past the middle of tab 3: the tabs are reordered.
it3=$(item 3)
xdotool mousemove $(( $(f_x "$it2") + 20 )) 35 mousedown 1
sleep 0.2
xdotool mousemove $(( $(f_x "$it3") + $(f_w "$it3") - 10 )) 35
sleep 0.2
xdotool mousemove $(( $(f_x "$it3") + $(f_w "$it3") - 8 )) 35
sleep 0.2
xdotool mouseup 1
wait $evpid
ev=$(grep '^event ' "$log.ev" | grep -v '^event other')
echo "$ev" | sed 's/^/  /'
# One entry per change of selection, caption or order, in the order they came.
seq=$(echo "$ev" | while read -r e kind id role st x y w h name; do
    case $kind in
    selection | name) echo "$kind $name" ;;
    reorder) echo reorder ;;
    esac
done | uniq | tr '\n' '|')
check "$seq" "selection Start page|name Start page of the service|selection Customers|reorder|" \
    "selection, name change and reorder arrive in the order of the changes, naming their tabs"
echo "$ev" | grep -q '^event location ' && pass "tabs that moved raise location changes" ||
    fail "no location change"

# --- a held object after its control terminates ---

start_demo all 3 icons w=640
frame="=Tab strip demo - style 0"
out=$(probe hold 5000)
echo "$out" | sed 's/^/  /'
check "$(echo "$out" | grep -c '^held 37 ')" 1 "a page tab of the first frame is held"
check "$(echo "$out" | grep -c '^frame closed')" 1 "its frame closes (the demo goes on with the others)"
bad=$(echo "$out" | grep -E '^(tab|list|client) ' | grep -vc ' 0x800401FD$')
check "$bad" 0 "every call on the held objects fails with CO_E_OBJNOTCONNECTED"
alive && pass "the demo is still running" || fail "the demo ended"
frame=TabDemoFrame
stop

finish
