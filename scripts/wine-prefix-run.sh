#!/bin/sh
# wine-prefix-run.sh EXE [ARGS...]
# Runs a Windows executable in $WINEPREFIX when that is not the prefix whose
# wineserver with-display.sh keeps running (a test at another DPI): that
# prefix's wineserver and Wine's services are started first, with their
# output going nowhere (started by the test, they would inherit its output
# pipe and keep CTest waiting for it to close), and stopped afterwards.
: "${WINEPREFIX:?WINEPREFIX is not set}"
export WINEPREFIX WINEARCH=win32 WINEDEBUG="${WINEDEBUG:--all}"
wineserver -p >/dev/null 2>&1
wine cmd /c exit >/dev/null 2>&1 </dev/null
wine "$@"
status=$?
wineserver -k >/dev/null 2>&1
exit $status
