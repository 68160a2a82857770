#!/bin/sh
# wineprefix.sh [--desktop] [--dpi N] [--colors REGFILE] [--from READY_DIR] DIR
# Creates a Wine prefix for the program (never the user's own): 32-bit, no
# crash debugger (a crash ends the process at once instead of waiting in
# winedbg), and the faces the program asks for. By default the X11 windows
# are unmanaged, so that maximised windows get the same geometry as on
# Windows, which the tests rely on; with --desktop the desktop's window
# manager manages them (task-bar entry, window switching, activation), as a
# person running the program expects.
# --dpi N sets the system's dots per inch (LogPixels in HKCU\Control
# Panel\Desktop; 96 without it): every process of the prefix gets that DPI,
# with its fonts and system metrics at that scale. --from READY_DIR makes
# the prefix as a copy of that ready prefix of the same kind (about a
# second instead of fifteen) and applies the options on top of the copy.
# --colors REGFILE imports the colours of a colour scheme from a registry
# file (HKCU\Control Panel\Colors, which every process reads at its start).
set -e
kind=test
dpi=""
from=""
colors=""
while :; do
    case "$1" in
    --desktop) kind=desktop; shift ;;
    --dpi) dpi="$2"; shift 2 ;;
    --from) from="$2"; shift 2 ;;
    --colors) colors="$2"; shift 2 ;;
    *) break ;;
    esac
done
prefix="$1"
: "${prefix:?usage: wineprefix.sh [--desktop] [--dpi N] [--colors REGFILE] [--from READY_DIR] DIR}"
# Wine takes only an absolute WINEPREFIX.
case "$prefix" in /*) ;; *) prefix="$PWD/$prefix" ;; esac
# Bump this when the set-up below changes: an older prefix is made anew.
version=4
ready="$version $kind${dpi:+ dpi=$dpi}"
if [ -n "$colors" ]; then ready="$ready colors=$(cksum <"$colors" | cut -d' ' -f1)"; fi
if [ "$(cat "$prefix/.ready" 2>/dev/null)" = "$ready" ]; then
    exit 0
fi
if [ -n "$from" ] && [ "$(cat "$from/.ready" 2>/dev/null)" != "$version $kind" ]; then
    echo "prefix: $from is not a ready $kind prefix" >&2
    exit 1
fi
# Only ever remove what is recognisably an older prefix of ours.
if [ -d "$prefix/drive_c" ] && [ -e "$prefix/.ready" ]; then
    rm -rf "$prefix"
fi
export WINEPREFIX="$prefix" WINEARCH=win32 WINEDEBUG=-all

# What the options set over a made prefix; then the prefix is marked ready.
finish() {
    if [ -n "$dpi" ]; then
        echo "prefix: $dpi dots per inch"
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    fi
    if [ -n "$colors" ]; then
        echo "prefix: the colours of $(basename "$colors")"
        wine regedit /S "$(winepath -w "$colors" 2>/dev/null)" >/dev/null 2>&1
    fi
    # The registry reaches the disk when the prefix's wineserver ends.
    wineserver -w
    echo "$ready" > "$prefix/.ready"
    echo "prefix: ready"
}

if [ -n "$from" ]; then
    echo "prefix: making the Wine prefix $prefix as a copy of $from"
    mkdir -p "$prefix"
    cp -a "$from/." "$prefix/"
    rm -f "$prefix/.ready"
    finish
    exit 0
fi
echo "prefix: making the Wine prefix $prefix (about 15 s)"
# The mono and gecko installers would ask questions; we need neither.
WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
echo "prefix: settings and fonts"
wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /t REG_SZ /d '' /f >/dev/null 2>&1
wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Auto /t REG_SZ /d 0 /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
if [ "$kind" = desktop ]; then
    managed=Y
else
    managed=N
fi
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d "$managed" /f >/dev/null 2>&1
# Wine's own faces (Marlett, MS Sans Serif, ...) from fonts-wine: this Wine
# build does not find them by itself, and the tab strip draws its button
# glyphs in Marlett.
mkdir -p "$prefix/drive_c/windows/Fonts"
cp /usr/share/wine/fonts/*.ttf "$prefix/drive_c/windows/Fonts/" 2>/dev/null || true
# Wine's Tahoma has the design widths of Tahoma, but at the user-interface
# size (11 pixels) its hinting widens the letters: "Tabbed MDI Interface"
# takes 116 pixels instead of about 107 and wraps in the about box. DejaVu
# Sans Condensed (fonts-dejavu-extra) has nearly the same design widths
# (106.7 against 106.9 pixels for that text) and keeps them when hinted, so
# the prefix serves it under the name Tahoma. "Trebuchet MS" is not here at
# all; fontconfig's stand-in for it (DejaVu Sans) is wider than it, so that
# "zrMDITabs" ran under "v1.3": it gets the condensed face too. Programs
# still ask for Tahoma and Trebuchet MS by name and get those names back.
rm -f "$prefix/drive_c/windows/Fonts/tahoma.ttf" "$prefix/drive_c/windows/Fonts/tahomabd.ttf"
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "Tahoma" /t REG_SZ /d "DejaVu Sans Condensed" /f >/dev/null 2>&1
wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' /v "Trebuchet MS" /t REG_SZ /d "DejaVu Sans Condensed" /f >/dev/null 2>&1
# Chinese captions: the faces that serve the user-interface fonts and the
# faces that fontconfig stands in for missing Windows faces (Verdana, ...)
# get the CJK font (fonts-wqy-microhei) linked behind them, so that Chinese
# text is drawn instead of boxes. Only characters those faces lack come from
# the link: Latin text and its metrics stay as they were. (A link on a face
# that is not installed would replace that face outright.)
for face in "DejaVu Sans Condensed" "DejaVu Sans Condensed Bold" "Liberation Sans" "Liberation Sans Bold" \
            "DejaVu Sans" "DejaVu Sans Bold"; do
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
        /v "$face" /t REG_MULTI_SZ /d 'wqy-microhei.ttc,WenQuanYi Micro Hei' /f >/dev/null 2>&1
done
finish
