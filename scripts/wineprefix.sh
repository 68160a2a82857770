#!/bin/sh
# Creates the Wine prefix used by the program and the tests (never the
# user's own): 32-bit, no crash debugger (a crash ends the process at once
# instead of waiting in winedbg), and unmanaged X11 windows so that
# maximised windows get the same geometry as on Windows.
set -e
prefix="$1"
: "${prefix:?usage: wineprefix.sh DIR}"
# Bump this when the set-up below changes: an older prefix is made anew.
version=3
if [ "$(cat "$prefix/.ready" 2>/dev/null)" = "$version" ]; then
    exit 0
fi
# Only ever remove what is recognisably an older prefix of ours.
if [ -d "$prefix/drive_c" ] && [ -e "$prefix/.ready" ]; then
    rm -rf "$prefix"
fi
export WINEPREFIX="$prefix" WINEARCH=win32 WINEDEBUG=-all
# The mono and gecko installers would ask questions; we need neither.
WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /t REG_SZ /d '' /f >/dev/null 2>&1
wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Auto /t REG_SZ /d 0 /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
# Wine's own faces (Tahoma, Marlett, MS Sans Serif, ...) from fonts-wine:
# this Wine build does not find them by itself, and the tab strip draws its
# button glyphs in Marlett.
mkdir -p "$prefix/drive_c/windows/Fonts"
cp /usr/share/wine/fonts/*.ttf "$prefix/drive_c/windows/Fonts/" 2>/dev/null || true
# Chinese captions: Tahoma (the user-interface fonts) and the faces that
# fontconfig stands in for missing Windows faces (Verdana, Trebuchet MS, ...)
# get the CJK font (fonts-wqy-microhei) linked behind them, so that Chinese
# text is drawn instead of boxes. Only characters those faces lack come from
# the link: Latin text and its metrics stay as they were. (A link on a face
# that is not installed would replace that face outright.)
for face in "Tahoma" "Tahoma Bold" "Liberation Sans" "Liberation Sans Bold" "DejaVu Sans" "DejaVu Sans Bold"; do
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
        /v "$face" /t REG_MULTI_SZ /d 'wqy-microhei.ttc,WenQuanYi Micro Hei' /f >/dev/null 2>&1
done
wineserver -w
echo "$version" > "$prefix/.ready"
