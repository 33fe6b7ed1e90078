#!/bin/sh
# Run by ctest before any UI test: the tests need a display and the wine prefix the scripts
# prepare (font stand-ins, the symbol font, unmanaged windows). Without them wine would fall
# back to ~/.wine or fail to open a window, and the tests would fail for reasons of their own.
prefix=$1
mark=$2
how="Run the UI tests with scripts/test, or one by hand as README.md shows"
how="$how (\"One UI test by hand\")."
if [ -z "${DISPLAY:-}" ]; then
  echo "No DISPLAY: the UI tests need a display. $how"
  exit 1
fi
if command -v xdpyinfo >/dev/null 2>&1 && ! xdpyinfo >/dev/null 2>&1; then
  echo "The display $DISPLAY does not answer. $how"
  exit 1
fi
if [ ! -f "$prefix/$mark" ]; then
  echo "The wine prefix $prefix is not prepared for the UI tests. $how"
  exit 1
fi
