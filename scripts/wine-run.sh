#!/bin/sh
# Runs a Windows executable under Wine in the build's own prefix.
# WINEPREFIX must be set by the caller (the Makefile and CTest do).
: "${WINEPREFIX:?WINEPREFIX is not set}"
export WINEPREFIX
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEARCH=win32
exec wine "$@"
