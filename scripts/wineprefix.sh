#!/bin/sh
# wineprefix.sh [--desktop] DIR
# wineprefix.sh --colors REGFILE BASE DIR
# Creates a Wine prefix for the program (never the user's own): 32-bit, no
# crash debugger (a crash ends the process at once instead of waiting in
# winedbg), and the faces the program asks for. By default the X11 windows
# are unmanaged, so that maximised windows get the same geometry as on
# Windows, which the tests rely on; with --desktop the desktop's window
# manager manages them (task-bar entry, window switching, activation), as a
# person running the program expects.
#
# With --colors, DIR becomes a copy of the ready prefix BASE whose registry
# holds the colours of REGFILE (HKCU\Control Panel\Colors, read at process
# start): the large read-only files are shared with BASE through hard links,
# everything else is copied, so making it takes a second or two.
set -e
if [ "$1" = "--colors" ]; then
    regfile="$2" base="$3" prefix="$4"
    : "${prefix:?usage: wineprefix.sh --colors REGFILE BASE DIR}"
    want="colors $(cksum <"$regfile" | cut -d' ' -f1) $(cat "$base/.ready")"
    [ "$(cat "$prefix/.ready" 2>/dev/null)" = "$want" ] && exit 0
    [ -e "$base/.ready" ] || { echo "prefix: $base is not ready"; exit 1; }
    # Only ever remove what is recognisably an older prefix of ours.
    if [ -d "$prefix/drive_c" ] && [ -e "$prefix/.ready" ]; then rm -rf "$prefix"; fi
    echo "prefix: making $prefix with the colours of $(basename "$regfile")"
    cp -al "$base" "$prefix"
    find "$prefix" -type f ! -path '*/system32/*' ! -path '*/winsxs/*' ! -path '*/Fonts/*' |
        while read -r f; do cp -p "$f" "$f.copy" && mv -f "$f.copy" "$f"; done
    rm -f "$prefix/.ready"
    WINEPREFIX="$prefix" WINEDEBUG=-all wine regedit /S "$(winepath -w "$regfile" 2>/dev/null)" >/dev/null 2>&1
    WINEPREFIX="$prefix" wineserver -w
    echo "$want" > "$prefix/.ready"
    exit 0
fi
kind=test
if [ "$1" = "--desktop" ]; then kind=desktop; shift; fi
prefix="$1"
: "${prefix:?usage: wineprefix.sh [--desktop] DIR}"
# Bump this when the set-up below changes: an older prefix is made anew.
version=4
if [ "$(cat "$prefix/.ready" 2>/dev/null)" = "$version $kind" ]; then
    exit 0
fi
# Only ever remove what is recognisably an older prefix of ours.
if [ -d "$prefix/drive_c" ] && [ -e "$prefix/.ready" ]; then
    rm -rf "$prefix"
fi
echo "prefix: making the Wine prefix $prefix (about 15 s)"
export WINEPREFIX="$prefix" WINEARCH=win32 WINEDEBUG=-all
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
wineserver -w
echo "$version $kind" > "$prefix/.ready"
echo "prefix: ready"
