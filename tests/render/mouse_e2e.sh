#!/bin/sh
# End-to-end mouse test of the tab strip with real X input: starts the demo
# under Wine, moves and clicks the X pointer with xdotool over the band, and
# checks the events and the layout and mouse state that the demo logs.
#
#   mouse_e2e.sh TABDEMO.EXE
#
# Needs DISPLAY and WINEPREFIX (CTest runs it inside with-display.sh).
set -u
demo="$1"
. "$(dirname "$0")/../common/e2e.sh"

# start_demo ARGS...: starts the demo at the top left of the screen and waits
# for its first state line.
start_demo() {
    start_logged_demo "$demo" "$@" x=0 y=0 w=640 h=300
    settle
    read_geometry
}

settle() { sleep 0.35; }

# Band row used for every pointer position over the tabs and buttons.
band_y() { echo $((GY + 12)); }

# tab_rect I: "L R" of tab position I (tab-row coordinates).
tab_rect() { field rects | tr ',' '\n' | sed -n "${1}p" | tr ':' ' '; }

# page_at I: the page number of tab position I.
page_at() { field order | tr ',' '\n' | sed -n "${1}p"; }

tab_count() { field order | tr ',' '\n' | grep -c .; }

# tab_x I: screen x of the middle of tab position I, as the hit test sees it
# (strip x = window x - 1, tab-row x = strip x + scroll).
tab_x() {
    set -- $(tab_rect "$1")
    echo $((GX + 1 + ($1 + $2) / 2 - $(field scroll)))
}

# drag_x ROWX: screen x at which the drag sees tab-row x ROWX (drag x =
# client x + scroll, the client area starting 3 pixels into the window).
drag_x() { echo $((GX + 3 + $1 - $(field scroll))); }

# button_x NAME: screen x of the middle of a button (close, right, left).
button_x() {
    r=$(field "$1")
    l=$(echo "$r" | cut -d, -f1)
    rr=$(echo "$r" | cut -d, -f3)
    echo $((GX + 1 + (l + rr) / 2))
}

move() {
    pointer_to "$1" "$2" 0
    settle
}

lines() { wc -l <"$log"; }

# events_since N: event lines (no state lines) after line N of the log.
events_since() { tail -n +$(($1 + 1)) "$log" | grep -v ' state '; }

expect_field() {
    v=$(field "$1")
    if [ "$v" = "$2" ]; then pass "$3 ($1=$v)"; else fail "$3: $1=$v, expected $2"; fi
}

# --- many tabs: hover, the held scroll button, tab presses and clicks ---

start_demo 4 20 icons

# The last page opened is active: its tab is scrolled into view at the right end.
set -- $(tab_rect "$(tab_count)")
s=$(field scroll)
if [ "$s" -gt 0 ] && [ $(($2 - s)) = $((GW - 49)) ]; then
    pass "the active last tab ends at W - 49 (scroll $s)"
else
    fail "the active last tab: right edge $2, scroll $s, window width $GW"
fi

# Hover lights the scroll-left button and takes the capture; leaving gives it back.
move "$(button_x left)" "$(band_y)"
expect_field hot 1 "hover over the scroll-left button lights it"
expect_field capture 1 "hover takes the mouse capture"
move $((GX + 200)) $((GY + 150))
expect_field hot 0 "leaving the button unlights it"
expect_field capture 0 "leaving the button gives the capture back"

# A disabled button (nothing more to scroll right) does not light up.
move "$(button_x right)" "$(band_y)"
expect_field hot 0 "the disabled scroll-right button stays dark"
expect_field capture 0 "the disabled button takes no capture"
move $((GX + 200)) $((GY + 150))

# The held scroll button scrolls at once, repeats, pauses off the button and
# resumes on it.
s0=$(field scroll)
move "$(button_x left)" "$(band_y)"
xdotool mousedown 1
sleep 0.05
s1=$(field scroll)
sleep 0.4
s2=$(field scroll)
[ "$s1" -le $((s0 - 33)) ] 2>/dev/null && pass "pressing scroll-left scrolls at once ($s0 -> $s1)" ||
    fail "pressing scroll-left did not scroll at once: $s0 -> $s1"
[ "$s2" -lt "$s1" ] 2>/dev/null && pass "holding it repeats ($s1 -> $s2)" ||
    fail "holding scroll-left did not repeat: $s1 -> $s2"
move $((GX + 200)) "$(band_y)"
s3=$(field scroll)
sleep 0.4
s4=$(field scroll)
[ "$s4" = "$s3" ] && pass "off the button the repeat pauses ($s4)" ||
    fail "the repeat went on off the button: $s3 -> $s4"
expect_field pressed 1 "the button stays held off it"
move "$(button_x left)" "$(band_y)"
sleep 0.1
s5=$(field scroll)
[ "$s5" -lt "$s4" ] 2>/dev/null && pass "back on the button the repeat resumes ($s4 -> $s5)" ||
    fail "the repeat did not resume: $s4 -> $s5"
i=0
while [ "$(field scroll)" != 0 ] && [ $i -lt 60 ]; do sleep 0.1; i=$((i + 1)); done
expect_field scroll 0 "held, it scrolls back to the start"
xdotool mouseup 1
settle
expect_field pressed 0 "the release ends the hold"
move $((GX + 200)) $((GY + 150))
expect_field capture 0 "the capture is given back after the hold"

# A click on scroll-right scrolls at once (a step for each 50 ms it is held)
# and nothing more after the release; a click on scroll-left scrolls back.
move "$(button_x right)" "$(band_y)"
expect_field hot 2 "at the start the scroll-right button lights up"
xdotool click 1
settle
s6=$(field scroll)
sleep 0.3
if [ "$s6" -ge 33 ] && [ $((s6 % 33)) = 0 ] && [ "$(field scroll)" = "$s6" ]; then
    pass "a click on scroll-right scrolls in steps of 33 and stops ($s6)"
else
    fail "a click on scroll-right: $s6 then $(field scroll)"
fi
move "$(button_x left)" "$(band_y)"
xdotool click 1
settle
[ "$(field scroll)" -lt "$s6" ] && pass "a click on scroll-left scrolls back ($(field scroll))" ||
    fail "a click on scroll-left: $s6 -> $(field scroll)"
i=0
while [ "$(field scroll)" != 0 ] && [ $i -lt 5 ]; do xdotool click 1; settle; i=$((i + 1)); done
expect_field scroll 0 "back at the start"
move $((GX + 200)) $((GY + 150))

# A press on a tab activates its page before the release.
p2=$(page_at 2)
x2=$(tab_x 2)
move "$x2" "$(band_y)"
n=$(lines)
xdotool mousedown 1
settle
expect_field active "$p2" "a press on tab 2 activates its page before the release"
expect_field ptab 2 "the pressed tab is noted"
xdotool mouseup 1
settle
ev=$(events_since "$n" | grep -E 'TabClick|TabBarClick')
case "$ev" in
    *"TabClick page=$p2 button=1 "*) pass "the release raises TabClick for page $p2" ;;
    *) fail "no TabClick with button 1 for page $p2: $ev" ;;
esac
after=$(events_since "$n" | grep -A1 'TabClick' | tail -1)
case "$after" in
    *"ColorChanged color=0x00000000"*) pass "TabClick is followed by ColorChanged 0 in style 4" ;;
    *) fail "TabClick not followed by ColorChanged 0: $after" ;;
esac
x=$(events_since "$n" | sed -n 's/.*TabClick.* x=\(-*[0-9]*\) y=\(-*[0-9]*\).*/\1 \2/p')
set -- $x
if [ "${1:-}" = $((x2 - GX - 3)) ] && [ "${2:-}" = $(($(band_y) - GY - 25)) ]; then
    pass "X and Y are client coordinates of the MDI client ($1, $2)"
else
    fail "X, Y = ${1:-?}, ${2:-?}; expected $((x2 - GX - 3)), $(($(band_y) - GY - 25))"
fi

# A press on a tab released outside every tab raises nothing.
move "$(tab_x 3)" "$(band_y)"
n=$(lines)
xdotool mousedown 1
settle
move "$(tab_x 3)" $((GY + 150))
xdotool mouseup 1
settle
ev=$(events_since "$n" | grep -E 'TabClick|TabBarClick')
[ -z "$ev" ] && pass "a release outside every tab raises nothing" || fail "a release outside the tabs raised: $ev"
expect_field ptab 0 "the press is over"

# A right-click on a tab activates it and raises TabClick with button 2, then ColorChanged.
p4=$(page_at 4)
move "$(tab_x 4)" "$(band_y)"
n=$(lines)
xdotool click 3
settle
expect_field active "$p4" "a right-click activates the tab's page"
ev=$(events_since "$n" | grep -A1 'TabClick')
case "$ev" in
    *"TabClick page=$p4 button=2 "*"ColorChanged color=0x00000000"*)
        pass "a right-click raises TabClick with button 2, then ColorChanged" ;;
    *) fail "right-click events: $ev" ;;
esac
stop

# --- a few tabs: the empty band, a disabled arrow, the close button, dragging ---

start_demo 4 3 icons
L1=$(tab_rect 1 | cut -d' ' -f1)
R3=$(tab_rect 3 | cut -d' ' -f2)

# A click on the empty part of the band raises TabBarClick, with either button.
ex=$((GX + 1 + R3 + 60))
move "$ex" "$(band_y)"
n=$(lines)
xdotool click 1
settle
xdotool click 3
settle
xdotool key Escape  # the right-click opened the page list
settle
ev=$(events_since "$n")
case "$ev" in
    *"TabBarClick button=1 x=$((ex - GX - 3)) y=$(($(band_y) - GY - 25))"*"TabBarClick button=2 "*)
        pass "clicks on the empty band raise TabBarClick with buttons 1 and 2" ;;
    *) fail "empty band clicks: $ev" ;;
esac

# A click on a disabled arrow raises TabBarClick with button 1.
move "$(button_x right)" "$(band_y)"
expect_field hot 0 "the disabled scroll-right button stays dark"
n=$(lines)
xdotool click 1
settle
case "$(events_since "$n")" in
    *"TabBarClick button=1 "*) pass "a click on a disabled arrow raises TabBarClick" ;;
    *) fail "a click on a disabled arrow: $(events_since "$n")" ;;
esac

# A right-click on the lit close button (the hover holds the capture) is a
# click on the band: TabBarClick with button 2, and nothing closes.
move "$(button_x close)" "$(band_y)"
expect_field hot 3 "hover lights the close button"
expect_field capture 1 "the lit close button holds the capture"
n=$(lines)
xdotool click 3
settle
xdotool key Escape  # the right-click opened the page list
settle
case "$(events_since "$n")" in
    *"TabBarClick button=2 "*) pass "a right-click on the lit close button raises TabBarClick with button 2" ;;
    *) fail "a right-click on the lit close button: $(events_since "$n")" ;;
esac
[ "$(tab_count)" = 3 ] && pass "the right-click closes nothing" || fail "tabs after the right-click: $(tab_count)"

# The close button closes only when released over itself.
move "$(button_x close)" "$(band_y)"
expect_field hot 3 "hover lights the close button"
xdotool mousedown 1
settle
expect_field pressed 3 "the close button is held"
move "$(tab_x 1)" "$(band_y)"
xdotool mouseup 1
settle
[ "$(tab_count)" = 3 ] && pass "a release elsewhere closes nothing" || fail "released elsewhere, tabs: $(tab_count)"
active=$(field active)
move "$(button_x close)" "$(band_y)"
xdotool click 1
settle
[ "$(tab_count)" = 2 ] && pass "a release over the close button closes a page" || fail "tabs after close: $(tab_count)"
case ",$(field order)," in
    *",$active,"*) fail "page $active was active and is still there" ;;
    *) pass "the page closed was the active one ($active)" ;;
esac
stop

start_demo 4 3 icons
first=$(page_at 1)
second=$(page_at 2)
third=$(page_at 3)
set -- $(tab_rect 1); L1=$1; R1=$2
set -- $(tab_rect 2); L2=$1
set -- $(tab_rect 3); R3=$2

# Drag hysteresis: pressed near its right edge, tab 1 moved just onto tab 2
# stays where it is; moved further than half its width, it moves.
move $((GX + 1 + R1 - 3)) "$(band_y)"
xdotool mousedown 1
settle
move $((GX + 1 + L2 + 4)) "$(band_y)"
expect_field order "$first,$second,$third" "a small move onto the next tab does not move the tab"
move $((GX + 1 + L2 + (R1 - L1) / 2 + 6)) "$(band_y)"
expect_field order "$second,$first,$third" "past half its width the tab moves one place right"

# Dragged to within 3 pixels right of the last tab, it goes last; to
# within 3 pixels left of the first tab, it goes first.
set -- $(tab_rect 3); R3=$2
move "$(drag_x $((R3 + 2)))" "$(band_y)"
expect_field order "$second,$third,$first" "dragged past the last tab it goes last"
set -- $(tab_rect 1); L1=$1
move "$(drag_x $((L1 - 2)))" "$(band_y)"
expect_field order "$first,$second,$third" "dragged before the first tab it goes first"
expect_field ptab 1 "the pressed tab follows the dragged tab"
xdotool mouseup 1
settle
expect_field ptab 0 "the release ends the drag"
stop

finish
