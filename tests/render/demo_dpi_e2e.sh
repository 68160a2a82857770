#!/bin/sh
# End to end over the demo at the DPI of its prefix (150 and 200 % in the
# suite), read from the screen: the default style's band as high as the
# scale makes it (the line under the row, a line wide, right above the
# frame's two rows under the band, the window's first row below it not the
# band's), the close button where the scale puts it, and every tab's
# caption ink inside its tab with at least a pixel to spare.
#
#   demo_dpi_e2e.sh TABDEMO.EXE DPI
#
# Needs DISPLAY and WINEPREFIX (a prefix at that DPI, see `make prefix`).
set -u
demo="$1"
dpi="$2"
. "$(dirname "$0")/../common/e2e.sh"

# The band's numbers at 96 dpi through the scaling rule (n * dpi / 96, halves
# away from zero) and the line width (2 from 192 dpi), worked out by hand:
# band height 25, tab top 3 and bottom 2 above the band's end (the frame's
# two rows, not scaled), the close button 17 in from the right edge, 5 down,
# 14 x 15, the button area 47 wide.
case "$dpi" in
    144) S=38 LINE=1 T=5 B=36 CLOSE_IN=26 CLOSE_TOP=8 CLOSE_W=21 CLOSE_H=23 AREA=71 ;;
    192) S=50 LINE=2 T=6 B=48 CLOSE_IN=34 CLOSE_TOP=10 CLOSE_W=28 CLOSE_H=30 AREA=94 ;;
    *) echo "FAIL: no numbers for $dpi dpi"; exit 1 ;;
esac
ROW_INSET=2  # the tab row shows 2 pixels into the window

start_logged_demo "$demo" 4 3 icons x=0 y=0 w=640 h=300
sleep 0.5
read_geometry

# The close button.
l=$((GW - CLOSE_IN))
check "$(field close)" "$l,$CLOSE_TOP,$((l + CLOSE_W)),$((CLOSE_TOP + CLOSE_H))" \
    "the close button at $dpi dpi"

# Down a column of the button area: the shadow of the frame's last row under
# the band is the colour of the line under the row, which lies right above
# the frame's two rows, a line wide.
x=$((GX + GW - AREA + 1))
shadow=$(px "$x" $((GY + S - 1)))
line_rows=""
for y in $(seq $((S - 6)) $((S - 1))); do
    [ "$(px "$x" $((GY + y)))" = "$shadow" ] && line_rows="$line_rows $y"
done
want=""
for y in $(seq $((S - 2 - LINE)) $((S - 3))); do want="$want $y"; done
check "$line_rows" "$want $((S - 1))" "rows in the shadow colour under the buttons at $dpi dpi"
[ "$(px "$x" $((GY + S)))" != "$(px "$x" $((GY + S - 2)))" ] &&
    pass "the band ends at row $S" || fail "row $S still looks like the band's frame row"

# Every tab's caption: the dark pixels (each channel below 96) over the
# band's rows around the tab, below its top row (the frame's, dark), lie
# inside it with a pixel to spare.
scroll=$(field scroll)
n=0
for lr in $(field rects | tr ',' ' '); do
    n=$((n + 1))
    L=$(( ${lr%:*} - scroll + ROW_INSET ))
    R=$(( ${lr#*:} - scroll + ROW_INSET ))
    box=$(import -window root -crop "$((R - L + 8))x$((S - 1))+$((GX + L - 4))+$((GY + 1))" -depth 8 txt:- 2>/dev/null |
        awk -F'[ ,:()]+' -v x0=$((L - 4)) '
            NR > 1 && $3 + 0 < 96 && $4 + 0 < 96 && $5 + 0 < 96 {
                x = $1 + x0; y = $2 + 1
                if (!seen || x < l) l = x; if (!seen || x > r) r = x
                if (!seen || y < t) t = y; if (!seen || y > b) b = y
                seen = 1
            }
            END { if (seen) print l, t, r + 1, b + 1 }')
    if [ -z "$box" ]; then
        fail "tab $n ($L-$R): no caption ink"
        continue
    fi
    set -- $box
    if [ "$1" -gt "$L" ] && [ "$3" -lt "$R" ] && [ "$2" -gt "$T" ] && [ "$4" -lt "$B" ]; then
        pass "tab $n: its ink ($box) inside ($L, $T)-($R, $B)"
    else
        fail "tab $n: its ink ($box) not inside ($L, $T)-($R, $B) with a pixel to spare"
    fi
done
check "$n" 3 "tabs read"

finish
