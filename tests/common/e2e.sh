# e2e.sh: what the end-to-end scripts share, sourced by each of them:
# counting checks, starting and stopping the demo or the program under
# Wine, waiting for something to show, the X pointer and the screen's pixels.
# The demo and the program run with the system's exception trace on, and
# every access violation the system swallowed in them is a failure
# (swallowed-faults.sh).
#
#   . "$(dirname "$0")/../common/e2e.sh"
#
# Needs DISPLAY and WINEPREFIX (CTest runs the scripts inside with-display.sh).

: "${DISPLAY:?DISPLAY is not set}"
: "${WINEPREFIX:?WINEPREFIX is not set}"
export WINEDEBUG="${WINEDEBUG:--all}"
. "$(dirname "$0")/../common/swallowed-faults.sh"

failures=0
pid=""   # the demo or the program under test
log=""   # the demo's log

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

pass() { echo "ok: $*"; }

check() {  # check ACTUAL EXPECTED WHAT
    if [ "$1" = "$2" ]; then pass "$3"; else fail "$3: got '$1', expected '$2'"; fi
}

# finish: ends what is under test, counts the access violations swallowed
# in it, and gives the summary and the script's exit status.
finish() {
    stop
    check_swallowed_faults
    if [ $failures -gt 0 ]; then
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "all checks passed"
    exit 0
}

alive() { kill -0 "$pid" 2>/dev/null; }

# wait_until TRIES SECONDS COMMAND...: runs COMMAND until it succeeds, at
# most TRIES times, SECONDS apart; false when it never did. Gives up early
# when the program under test has ended.
wait_until() {
    _tries=$1
    _pause=$2
    shift 2
    _n=0
    until "$@"; do
        _n=$((_n + 1))
        if [ $_n -ge "$_tries" ] || { [ -n "$pid" ] && ! alive; }; then return 1; fi
        sleep "$_pause"
    done
}

# wait_gone TRIES: waits until the program under test has ended, 0.1 s apart;
# false when it still runs.
wait_gone() {
    _n=0
    while alive && [ $_n -lt "$1" ]; do
        sleep 0.1
        _n=$((_n + 1))
    done
    ! alive
}

# stop: ends the demo or the program under test and removes the demo's log.
stop() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        pid=""
    fi
    if [ -n "$log" ]; then
        rm -f "$log" "$log.ev"
        log=""
    fi
}
trap 'stop; rm -f "$SEH_TRACE"' EXIT INT TERM

# start_program EXE: the program, started from its own folder.
start_program() {
    cd "$(dirname "$1")" || exit 1
    WINEDEBUG=$SEH_DEBUG wine "$(basename "$1")" </dev/null >/dev/null 2>>"$SEH_TRACE" &
    pid=$!
}

# start_logged_demo EXE ARGS...: the demo with a log of its events and
# state, once it logged its first state.
has_state_line() { grep -q ' state ' "$log" 2>/dev/null; }
start_logged_demo() {
    stop
    _exe=$1
    shift
    log=$(mktemp /tmp/tabdemo-e2e-XXXXXX)
    _wlog="Z:$(echo "$log" | tr '/' '\\')"
    WINEDEBUG=$SEH_DEBUG wine "$_exe" "$@" "log=$_wlog" </dev/null >/dev/null 2>>"$SEH_TRACE" &
    pid=$!
    if ! wait_until 150 0.1 has_state_line; then
        echo "FAIL: the demo did not start"
        exit 1
    fi
}

# The demo's last state line, and a field of it.
state() { grep ' state ' "$log" | tail -1; }
field() { state | tr ' ' '\n' | sed -n "s/^$1=//p"; }

# The demo's MDI client window on the screen, from its last state line: GX GY
# (top left) and GW (width).
read_geometry() {
    g=$(field geom)
    GX=$(echo "$g" | cut -d, -f1)
    GY=$(echo "$g" | cut -d, -f2)
    GW=$(echo "$g" | cut -d, -f3)
}

# pointer_to X Y DX: the pointer to (X, Y), and after a moment to
# (X + DX, Y), so that the window under it sees a move.
pointer_to() {
    xdotool mousemove "$1" "$2"
    sleep 0.05
    xdotool mousemove "$(($1 + $3))" "$2"
}

# px X Y: the screen's pixel at (X, Y) as #RRGGBB.
px() {
    import -window root -crop 1x1+"$1"+"$2" -depth 8 txt:- 2>/dev/null |
        sed -n 's/.*\(#[0-9A-F]\{6\}\).*/\1/p' | head -1
}
