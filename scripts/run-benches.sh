#!/bin/sh
# Runs every benchmark program found in the given folder, one after another.
dir="$1"
for b in "$dir"/bench_*.exe; do
    [ -e "$b" ] || continue
    echo "== $(basename "$b")"
    sh "$(dirname "$0")/wine-run.sh" "$b"
done
