# Sourced by the end-to-end scripts: the program or the demo runs with the
# system's exception trace on (Wine's own: WINEDEBUG=+seh,+loaddll on its
# standard error), and every access violation that the system swallowed in
# it (an "ignoring exception" of the callback dispatcher) is a failure,
# named with its address and the module loaded nearest below it.
#
#   WINEDEBUG=$SEH_DEBUG wine PROGRAM ... 2>>"$SEH_TRACE" &
#   check_swallowed_faults     one failure per swallowed fault (calls fail)
#
# The script removes "$SEH_TRACE" when it ends.

SEH_TRACE=$(mktemp /tmp/kivo-seh-XXXXXX)
SEH_DEBUG=-all,+seh,+loaddll

swallowed_faults() {
    awk '
        function hex(s,    i, n) {
            n = 0; s = tolower(s)
            for (i = 1; i <= length(s); i++) n = n * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
            return n
        }
        /Loaded L"/ && / at [0-9A-Fa-f]+/ {
            name = $0; sub(/.*Loaded L"/, "", name); sub(/" at .*/, "", name)
            gsub(/\\\\/, "\\", name)
            base = $0; sub(/.*" at /, "", base); sub(/[^0-9A-Fa-f].*/, "", base)
            mods[hex(base)] = name; next
        }
        /dispatch_exception code=/ {
            tid = $0; sub(/:.*/, "", tid)
            if ($0 ~ /code=c0000005 /) {
                a = $0; sub(/.* addr=/, "", a); sub(/ .*/, "", a); fault[tid] = a
            } else delete fault[tid]
            next
        }
        /ignoring exception/ {
            tid = $0; sub(/:.*/, "", tid)
            if (!(tid in fault)) next
            at = hex(fault[tid]); best = -1
            for (b in mods) if (b + 0 <= at && b + 0 > best) best = b + 0
            printf "access violation swallowed at 0x%s in %s\n", fault[tid], best < 0 ? "(no module)" : mods[best]
            delete fault[tid]
        }' "$SEH_TRACE"
}

check_swallowed_faults() {
    faults=$(swallowed_faults)
    if [ -n "$faults" ]; then
        printf '%s\n' "$faults" | sed 's/^/FAIL: /'
        failures=$((failures + $(echo "$faults" | grep -c .)))
    else
        echo "ok: no access violation was swallowed in the program"
    fi
}
