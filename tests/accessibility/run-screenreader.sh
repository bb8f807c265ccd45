#!/usr/bin/env bash
# Runs the book on a virtual X display with a private session bus, the
# accessibility bus, a speech server and the Orca screen reader, and checks
# what Orca says (screenreader.py). Every tool it needs is installed by
# tools/install-deps.sh; a missing one fails the test.
#
# Everything lives in a temporary home of its own: Orca's settings and
# debug log, the speech server's configuration and socket, and a sound
# driver that throws the sound away, so that it runs on a machine with no
# sound card, as root, and beside other runs of itself.
set -euo pipefail
book=$1
script=$2
python=/usr/bin/python3
for tool in Xvfb dbus-run-session xdotool "$python" /usr/libexec/at-spi-bus-launcher \
            /usr/bin/orca openbox speech-dispatcher /usr/lib/speech-dispatcher-modules/sd_dummy; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (run tools/install-deps.sh)"; exit 1; }
done
for module in pyatspi speechd; do
  "$python" -c "import $module" 2>/dev/null || { echo "missing: the Python module $module (run tools/install-deps.sh)"; exit 1; }
done

# Under the sanitizers: the X keyboard library copies the server's
# keymap names, which carry no terminating zero, with strndup of their exact
# length. That is correct, but strict string checks read it as an overflow,
# so they are left off for the book on the X display alone.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi

home=$(mktemp -d "${TMPDIR:-/tmp}/quillamy-orca.XXXXXX")
# QUILLAMY_ORCA_KEEP=1 keeps the home, with Orca's whole debug log, to read.
cleanup() { if [ -n "${QUILLAMY_ORCA_KEEP:-}" ]; then echo "kept: $home"; else rm -rf "$home"; fi; }
trap cleanup EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
       XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$home/speechd-log"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The dummy voice needs no synthesizer; what sound there is goes to
# libao's null driver.
echo "default_driver=null" >"$home/.libao"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogLevel 3
LogDir "$home/speechd-log"
AudioOutputMethod "libao"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF

dbus-run-session -- bash -c '
  set -euo pipefail
  display_file=$(mktemp -p "$HOME")
  Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>"$display_file" 2>/dev/null &
  xvfb=$!
  speechd=
  trap "kill \$xvfb \$speechd 2>/dev/null || true" EXIT
  for _ in $(seq 400); do [ -s "$display_file" ] && break; sleep 0.05; done
  [ -s "$display_file" ] || { echo "Xvfb never gave a display"; exit 1; }
  export DISPLAY=":$(cat "$display_file")"
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  # Started here rather than left to Orca, whose own start of it gives up
  # after a few seconds.
  speech-dispatcher --run-single --timeout 0 >/dev/null 2>&1 &
  speechd=$!
  socket=$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock
  for _ in $(seq 400); do [ -S "$socket" ] && break; sleep 0.05; done
  [ -S "$socket" ] || { echo "the speech server never opened $socket"; exit 1; }
  export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
  '"$python"' '"$script"' '"$book"'
'
