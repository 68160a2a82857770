#!/bin/sh
# thunk-text.sh [--check FILE]
# Assembles SubclassThunk.S and prints its 400 bytes as the constant text of
# CEasySubclass_v1.cpp: 100 hexadecimal 32-bit words (little-endian), separated
# by single spaces. With --check FILE, compares that text with the one FILE
# holds between the lines "// thunk text begin" and "// thunk text end" and
# exits non-zero when they differ.
set -e
here=$(cd "$(dirname "$0")" && pwd)
prefix=${CROSS_PREFIX:-i686-w64-mingw32-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"${prefix}as" --32 -o "$tmp/thunk.o" "$here/SubclassThunk.S"
"${prefix}objcopy" -O binary -j .text "$tmp/thunk.o" "$tmp/thunk.bin"
size=$(wc -c < "$tmp/thunk.bin")
if [ "$size" -ne 400 ]; then
    echo "thunk code is $size bytes, not 400" >&2
    exit 1
fi
if "${prefix}objdump" -r "$tmp/thunk.o" | grep -q 'RELOCATION RECORDS'; then
    echo "thunk code has relocations: it must be position-independent" >&2
    exit 1
fi
text=$(od -An -v -tx4 -w400 "$tmp/thunk.bin" | tr 'a-f' 'A-F' | sed 's/^ *//; s/  */ /g')

if [ "$1" = "--check" ]; then
    committed=$(sed -n '/\/\/ thunk text begin/,/\/\/ thunk text end/p' "$2" \
        | grep -o '"[0-9A-F ]*"' | tr -d '"' | tr -s ' \n' '  ' | sed 's/^ //; s/ $//')
    if [ "$committed" != "$text" ]; then
        echo "the thunk text in $2 differs from what SubclassThunk.S assembles to:" >&2
        echo "committed: $committed" >&2
        echo "assembled: $text" >&2
        exit 1
    fi
    echo "thunk text matches SubclassThunk.S"
    exit 0
fi
echo "$text"
