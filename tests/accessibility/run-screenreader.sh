#!/usr/bin/env bash
# Runs the book on a virtual X display with a private session bus and the
# accessibility bus, and reads it as a screen reader does (screenreader.py).
# Every tool it needs is installed by tools/install-deps.sh; a missing one
# fails the test.
set -euo pipefail
book=$1
script=$2
python=/usr/bin/python3
for tool in Xvfb dbus-run-session xdotool "$python" /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (run tools/install-deps.sh)"; exit 1; }
done
"$python" -c 'import pyatspi' || { echo "missing: python3-pyatspi (run tools/install-deps.sh)"; exit 1; }

# Under the sanitizers: the X keyboard library copies the server's
# keymap names, which carry no terminating zero, with strndup of their exact
# length. That is correct, but strict string checks read it as an overflow,
# so they are left off for the book on the X display alone.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi

# The book keeps the planner's cards in its data folder: the test gives it
# one of its own, so the run neither reads nor changes a reader's cards and
# meets no lock of another copy running beside it.
data_home=$(mktemp -d)
trap 'rm -rf "$data_home"' EXIT
export XDG_DATA_HOME=$data_home

dbus-run-session -- bash -c '
  set -euo pipefail
  exec 3>&1
  display_file=$(mktemp)
  # A data folder of the run'"'"'s own: the planner'"'"'s kept cards are locked
  # while it is open, and another run at the same time must not hold them.
  data_home=$(mktemp -d)
  export XDG_DATA_HOME=$data_home
  Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>"$display_file" 2>/dev/null &
  xvfb=$!
  trap "kill $xvfb 2>/dev/null || true; rm -f \"$display_file\"; rm -rf \"$data_home\"" EXIT
  for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$display_file")"
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
  '"$python"' '"$script"' '"$book"'
'
