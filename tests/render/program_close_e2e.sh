#!/bin/sh
# End-to-end test of the program's tab strip with real X input: the close
# button at the right end of the band closes the active page only when the
# button is released over itself, and closing the page ends the program.
#
#   program_close_e2e.sh KIVOCRM.EXE
#
# The band is found on the screen by its top row, which the default style
# draws black across the whole MDI client window. Needs DISPLAY and WINEPREFIX.
set -u
program="$1"
. "$(dirname "$0")/../common/e2e.sh"

# find_band: sets BY (screen row of the band's top) and BR (its last column)
# from a black row that runs across the screen below the toolbar.
find_band() {
    BY=""
    rows=$(import -window root -crop 1x400+300+0 txt:- 2>/dev/null |
        sed -n 's/^0,\([0-9]*\):.*#000000.*/\1/p')
    for y in $rows; do
        [ "$y" -lt 30 ] && continue
        if import -window root -crop 1x1+900+"$y" txt:- 2>/dev/null | grep -q '#000000'; then
            BY=$y
            break
        fi
    done
    [ -n "$BY" ] || return 1
    BR=$(import -window root -crop 1280x1+0+"$BY" txt:- 2>/dev/null |
        sed -n 's/^\([0-9]*\),0:.*#000000.*/\1/p' | tail -1)
    [ -n "$BR" ]
}

start_program "$program"

if ! wait_until 31 0.5 find_band; then
    echo "FAIL: the program's tab band did not appear"
    exit 1
fi
sleep 1
find_band
echo "band at row $BY, last column $BR"

# The close button spans window columns W - 16 to W - 2 as the hit test sees
# them; its middle lies 8 columns left of the band's last column.
cx=$((BR - 8))
cy=$((BY + 12))

xdotool mousemove "$cx" "$cy"
sleep 0.3
xdotool mousemove "$cx" "$cy" mousedown 1
sleep 0.3
xdotool mousemove $((cx - 400)) "$cy"
sleep 0.3
xdotool mouseup 1
sleep 1.5
if ! alive; then
    echo "FAIL: the close button acted on a release elsewhere"
    exit 1
fi
echo "ok: a release away from the close button closes nothing"

xdotool mousemove "$cx" "$cy"
sleep 0.3
xdotool mousemove "$cx" "$cy" click 1
if ! wait_gone 100; then
    echo "FAIL: the program is still running after a click on the close button"
    exit 1
fi
pid=""
echo "ok: a click on the close button closed the page and ended the program"

check_swallowed_faults
[ $failures -eq 0 ] || exit 1
