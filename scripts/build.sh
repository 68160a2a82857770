#!/bin/sh
# build.sh BUILD_DIR JOBS
# Builds the configured project quietly: the build tool's own chatter goes
# to BUILD_DIR/build.log only, progress shows as one line (rewritten in
# place on a terminal, every tenth percent otherwise), and every compiler
# message, warning or error is shown as it comes.
set -u
dir="$1"
jobs="$2"
log="$dir/build.log"
status="$dir/build.status"
steps="$dir/build.steps"
tty=0
[ -t 1 ] && tty=1

{ cmake --build "$dir" -j "$jobs" 2>&1; echo $? >"$status"; } | tee "$log" | awk -v tty="$tty" -v stepsfile="$steps" '
    BEGIN { last = -1 }
    function clear_line() { if (tty && shown) { printf "\r%-79s\r", ""; shown = 0 } }
    # CMake colours its progress lines when the make above it runs on a terminal.
    { plain = $0; gsub(/\033\[[0-9;]*m/, "", plain) }
    plain ~ /^\[ *[0-9]+%\] / {
        what = plain; sub(/^\[ *[0-9]+%\] /, "", what)
        if (what !~ /^(Building|Linking)/) next
        ++steps
        pct = plain; sub(/^\[ */, "", pct); sub(/%.*/, "", pct); pct += 0
        if (tty) {
            printf "\r%-79.79s", sprintf("build: %3d%% %s", pct, what)
            shown = 1
        } else if (int(pct / 10) > last) {
            last = int(pct / 10)
            printf "build: %d%%\n", pct
            fflush()
        }
        next
    }
    /^-- / { next }
    /^Scanning dependencies of target / { next }
    /^Consolidate compiler generated dependencies of target / { next }
    /^g?make(\[[0-9]+\])?: (Entering|Leaving) directory/ { next }
    { clear_line(); print; fflush() }
    END {
        clear_line()
        print steps + 0 > stepsfile
    }
'
rc=$(cat "$status" 2>/dev/null || echo 1)
n=$(cat "$steps" 2>/dev/null || echo 0)
rm -f "$status" "$steps"
if [ "$rc" -ne 0 ]; then
    echo "build: failed (the whole output is in $log)"
    exit "$rc"
fi
if [ "$n" -eq 0 ]; then
    echo "build: up to date"
else
    echo "build: done ($n files compiled or linked)"
fi
