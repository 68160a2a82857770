#!/bin/sh
# End-to-end test of the program under a high-contrast black scheme: the
# program starts in a prefix whose registry holds the scheme's colours
# (wineprefix.sh --colors hcblack-colors.reg), and the active tab's caption
# and the close glyph, read from the screen where a screen reader's probe
# (another process) places them, are there and stand off what they are
# drawn on (4.5 : 1 text, 3 : 1 glyph, relative luminance).
#
#   program_colors_e2e.sh KIVOCRM.EXE ACCPROBE.EXE
#
# Needs DISPLAY and WINEPREFIX (that prefix). SHOT=FILE keeps a screenshot of
# the program.
set -u
program="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
probe="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
. "$(dirname "$0")/../common/e2e.sh"
# The prefix's own server goes with the program.
trap 'stop; wineserver -k 2>/dev/null; rm -f "$SEH_TRACE"' EXIT INT TERM

# Without the scheme's colours the program would pass as in any scheme.
case "$(grep -A40 '^\[Control Panel\\\\Colors\]' "$WINEPREFIX/user.reg" | grep '^"Window"=')" in
    *'"0 0 0"') ;;
    *) echo "FAIL: $WINEPREFIX does not hold the high-contrast black colours"; exit 1 ;;
esac

probe() { wine "$probe" KivoMainFrame "$@" </dev/null 2>/dev/null | tr -d '\r'; }

# measure X Y W H RATIO: the screen's pixels in the rectangle; in each row
# the colour most pixels have is the background. Prints the strongest ink,
# its background and contrast, the pixels that differ from their row's
# background and those of them that stand off it by RATIO.
measure() {
    import -window root -crop "$3x$4+$1+$2" txt:- 2>/dev/null | awk -v ratio="$5" '
        function lin(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : exp(2.4 * log((c + 0.055) / 1.055)) }
        function lum(h) { return 0.2126 * lin(hex(substr(h, 2, 2))) + 0.7152 * lin(hex(substr(h, 4, 2))) + 0.0722 * lin(hex(substr(h, 6, 2))) }
        function hex(s,   i, v) { v = 0; s = toupper(s); for (i = 1; i <= 2; i++) v = v * 16 + index("0123456789ABCDEF", substr(s, i, 1)) - 1; return v }
        function ratio_of(a, b,   la, lb) { la = lum(a); lb = lum(b); return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05) }
        /^[0-9]/ {
            split($1, p, "[,:]"); y = p[2]
            for (i = 2; i <= NF; i++) if ($i ~ /^#/) { c = substr($i, 1, 7); break }
            n[y, c]++; cols[y] = cols[y] " " c; rows[y] = 1
        }
        END {
            best = 1; ink = 0; readable = 0
            for (y in rows) {
                m = split(cols[y], cs, " "); bg = ""; most = 0
                for (k = 1; k <= m; k++) if (n[y, cs[k]] > most) { most = n[y, cs[k]]; bg = cs[k] }
                if (!bb) anyback = bg
                for (k = 1; k <= m; k++) {
                    if (cs[k] == bg) continue
                    ink++; r = ratio_of(cs[k], bg)
                    if (r >= ratio) readable++
                    if (r > best) { best = r; bi = cs[k]; bb = bg }
                }
            }
            printf "%s %s %.2f %d %d\n", (bi ? bi : "none"), (bb ? bb : anyback), best, ink, readable
        }'
}

# check_contrast WHAT X Y W H RATIO MININK
check_contrast() {
    set -- "$@"
    r=$(measure "$2" "$3" "$4" "$5" "$6")
    set -- "$1" "$6" "$7" $r
    echo "$1: ink $4 on $5, contrast $6 : 1, $7 ink pixels, $8 in contrast"
    if [ "$7" -ge "$3" ] && [ "$8" -ge 3 ] && awk -v c="$6" -v r="$2" 'BEGIN { exit !(c >= r) }'; then
        pass "$1 is there and stands off its background by $2 : 1"
    else
        fail "$1 is missing or does not stand off its background by $2 : 1"
    fi
    BACK="$5"
}

start_program "$program"

# The band is there once its page tab list holds the first page.
has_page_tab() { probe tree | grep -q '^item 37 '; }
if ! wait_until 40 0.5 has_page_tab; then
    echo "FAIL: the program's band did not appear"
    exit 1
fi
sleep 1
tree=$(probe tree)
tab=$(echo "$tree" | grep '^item 37 ' | head -1)
close=$(echo "$tree" | grep '^item 43 ' | tail -1)
[ -n "${SHOT:-}" ] && import -window root "$SHOT"

set -- $tab
x=$4 y=$5 w=$6 h=$7
# Inside the tab's focus rectangle and right of its icon.
check_contrast "the active tab's caption" $((x + 22)) $((y + 4)) $((w - 28)) $((h - 8)) 4.5 10
case "$BACK" in
    "#000000") pass "the active tab is drawn in the scheme's window colour (black)" ;;
    *) fail "the active tab's body is $BACK, not the scheme's window colour #000000" ;;
esac
set -- $close
check_contrast "the close glyph" $(($4 + 1)) $(($5 + 1)) $(($6 - 2)) $(($7 - 2)) 3 6

finish
