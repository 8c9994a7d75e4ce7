#!/bin/sh
# Runs a test program on a real X server of its own (Xvfb, Qt's xcb
# platform), where focus, the clipboard and the platform plugin behave as
# on a desktop. Exit 77, which CTest counts as skipped, where Xvfb is not
# installed.
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is not installed (scripts/deps installs it): skipped"
  exit 77
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" env QT_QPA_PLATFORM=xcb "$@"
