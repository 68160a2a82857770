#!/bin/sh
# with-display.sh [--virtual] COMMAND...
# Runs COMMAND with an X display and a running wineserver for $WINEPREFIX.
# Uses $DISPLAY when set, unless --virtual is given or there is none; then
# starts a private Xvfb and stops it afterwards.
: "${WINEPREFIX:?WINEPREFIX is not set}"
export WINEPREFIX WINEARCH=win32 WINEDEBUG="${WINEDEBUG:--all}"

virtual=0
if [ "$1" = "--virtual" ]; then virtual=1; shift; fi
if [ -z "$DISPLAY" ]; then virtual=1; fi

xvfb_pid=""
cleanup() {
    wineserver -k >/dev/null 2>&1
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT INT TERM

if [ $virtual -eq 1 ]; then
    n=90
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    i=0
    while [ ! -e "/tmp/.X11-unix/X$n" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
fi

# A persistent wineserver saves its start-up for every test process.
wineserver -p >/dev/null 2>&1
# Start Wine's services now, with their output going nowhere: started by the
# first test instead, they would inherit its output pipe and keep CTest
# waiting for it to close.
wine cmd /c exit >/dev/null 2>&1 </dev/null
"$@"
status=$?
exit $status
