#!/bin/sh
# Installs the Debian packages the build, the program and the tests need,
# but only when something is missing. Safe to run again and again.
set -e

PACKAGES="g++-mingw-w64-i686 binutils-mingw-w64-i686 cmake make wine wine32:i386 \
fonts-wine fonts-wqy-microhei fonts-dejavu-extra xvfb xauth xdotool imagemagick googletest python3"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

echo "setup: installing:$missing"
if [ "$(id -u)" -ne 0 ]; then
    echo "setup: this needs root. Run this once, then try again:" >&2
    echo "  sudo dpkg --add-architecture i386 && sudo apt-get update && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y$missing" >&2
    exit 1
fi

dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
# apt's own output goes to a log, shown only when a step fails; its status
# lines give the progress, one line per tenth.
log=$(mktemp /tmp/kivo-setup-XXXXXX)
status=$(mktemp /tmp/kivo-setup-XXXXXX)
trap 'rm -f "$log" "$status"' EXIT
echo "setup: reading the package lists"
if ! apt-get update -q >"$log" 2>&1; then
    cat "$log"
    echo "setup: apt-get update failed" >&2
    exit 1
fi
echo "setup: downloading and installing (about 90 s on a new machine)"
{ DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
      -o APT::Status-Fd=3 $missing 3>&1 >"$log" 2>&1; echo $? >"$status"; } |
    awk -F: '
        $1 == "dlstatus" { step = "download" }
        $1 == "pmstatus" { step = "install" }
        step != "" {
            tenth = int($3 / 10)
            if (step != laststep || tenth > lasttenth) {
                printf "setup: %s %d%%\n", step, tenth * 10
                fflush()
                laststep = step; lasttenth = tenth
            }
            step = ""
        }'
if [ "$(cat "$status")" != 0 ]; then
    cat "$log"
    echo "setup: apt-get install failed" >&2
    exit 1
fi
echo "setup: done"
