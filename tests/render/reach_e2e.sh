#!/bin/sh
# End-to-end test over the demo at 40 pages with real X input (xdotool): the
# wheel over the band moves the row by steps and stops at both ends, the
# horizontal wheel too, Ctrl+wheel steps through the pages, a turn over a
# page leaves the row alone; a tab dragged onto the right arrow is dropped
# at the end of the scrolled row; a right-click on the band where there is
# no tab raises TabBarClick with button 2 and opens the page list, which
# chooses by digit and by arrow keys. Read from the state the demo logs.
#
#   reach_e2e.sh TABDEMO.EXE
#
# Needs DISPLAY and WINEPREFIX (CTest runs it inside with-display.sh).
set -u
demo="$1"
. "$(dirname "$0")/../common/e2e.sh"

STEP=33

# nth LIST I: item I of a comma-separated field of the demo's last state.
nth() { field "$1" | tr ',' '\n' | sed -n "${2}p"; }

# settled NAME WANT: waits (up to 4 s) for the field to read WANT, then lets
# the input still queued arrive; prints the field's value.
field_is() { test "$(field "$1")" = "$2"; }
settled() {
    wait_until 40 0.1 field_is "$1" "$2"
    sleep 0.4
    field "$1"
}

wheel() { xdotool click --repeat "$2" --delay 40 "$1"; }

# point X Y: the pointer to (X, Y), arriving from the column before.
point() {
    pointer_to $(($1 - 1)) "$2" 1
    sleep 0.3
}

start_logged_demo "$demo" 4 40 icons x=0 y=0 w=640 h=300
sleep 0.5

read_geometry
BY=$((GY + 12))
# The row at its end: the last tab ends at the buttons' edge, W - 49.
last_right=$(nth rects 40 | cut -d: -f2)
END=$((last_right - (GW - 49)))
# button_x NAME: screen x of the middle of a button (left, right, close).
button_x() { r=$(field "$1"); echo $((GX + 1 + ($(echo "$r" | cut -d, -f1) + $(echo "$r" | cut -d, -f3)) / 2)); }

# --- the wheel over the band ---
point $((GX + (GW - 49) / 2)) "$BY"
wheel 5 10
check "$(settled scroll $END)" $END "turned down, the row reaches its end"
wheel 5 1
check "$(settled scroll $END)" $END "at the end a turn down does not move it"
wheel 4 1
check "$(settled scroll $((END - STEP)))" $((END - STEP)) "one notch up is one step towards the start"
wheel 4 3
check "$(settled scroll $((END - 4 * STEP)))" $((END - 4 * STEP)) "three notches, three steps"
wheel 4 80
check "$(settled scroll 0)" 0 "many notches up reach the start"
wheel 4 1
check "$(settled scroll 0)" 0 "at the start a turn up does not move it"
wheel 5 3
check "$(settled scroll $((3 * STEP)))" $((3 * STEP)) "three notches down, three steps from the start"

# Over the lit scroll-left arrow (its hover holds the capture) the
# horizontal wheel arrives with its direction.
point "$(button_x left)" "$BY"
wheel 6 1
check "$(settled scroll $((2 * STEP)))" $((2 * STEP)) "tilted left, a step towards the start"
wheel 7 2
check "$(settled scroll $((4 * STEP)))" $((4 * STEP)) "tilted right twice, two steps towards the end"

# --- Ctrl+wheel: the pages in tab order ---
point $((GX + (GW - 49) / 2)) "$BY"
active=$(field active)
xdotool keydown ctrl
wheel 5 1
xdotool keyup ctrl
want=$(( active % 40 + 1 ))
check "$(settled active $want)" $want "Ctrl+down activates the next page"
xdotool keydown ctrl
wheel 4 2
xdotool keyup ctrl
want=$(( (want + 37) % 40 + 1 ))
check "$(settled active $want)" $want "Ctrl+up twice goes back past it"

# --- a turn over a page leaves the row alone ---
s=$(field scroll)
point $((GX + 150)) $((GY + 120))
wheel 4 2
wheel 5 1
check "$(settled scroll "$s")" "$s" "a turn over a page does not move the row"

# --- a tab dragged onto the right arrow ---
point $((GX + (GW - 49) / 2)) "$BY"
wheel 4 80
settled scroll 0 >/dev/null
page3=$(nth order 3)
set -- $(nth rects 3 | tr ':' ' ')
point $((GX + 1 + ($1 + $2) / 2)) "$BY"
xdotool mousedown 1
sleep 0.3
point "$(button_x right)" "$BY"
check "$(settled scroll $END)" $END "held on the right arrow, the row scrolls to its end under the tab"
xdotool mouseup 1
sleep 0.4
check "$(nth order 40)" "$page3" "the dragged tab is dropped last"
check "$(field ptab)" 0 "the drag is over"

# --- the page list from a right-click where there is no tab ---
for how in digit arrows; do
    n=$(wc -l <"$log")
    point "$(button_x close)" "$BY"
    xdotool click 3
    sleep 0.8
    if [ $how = digit ]; then
        xdotool key 5
        want=$(nth order 5)
    else
        xdotool key Down Down Return
        want=$(nth order 2)
    fi
    check "$(settled active "$want")" "$want" "the list chooses tab $( [ $how = digit ] && echo 5 || echo 2) by $how"
    first=$(tail -n +$((n + 1)) "$log" | grep -v ' state ' | head -1 | cut -d' ' -f3-4)
    check "$first" "TabBarClick button=2" "the right-click raises TabBarClick with button 2 first"
done

finish
