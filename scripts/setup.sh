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
apt-get update -q
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
