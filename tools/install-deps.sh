#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
packages=(g++ make cmake qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
          libbenchmark-dev libcups2-dev fonts-dejavu-core fonts-liberation poppler-utils qt6-charts-dev
          # Qt Charts' CMake package asks for Qt OpenGL's
          libqt6opengl6-dev
          # the Debian package and the checks of its metadata
          dpkg-dev file appstream desktop-file-utils lintian
          # the fuzz programs: clang and its libFuzzer runtime
          clang libclang-rt-14-dev
          # the screen-reader test: a virtual X display and a window manager, a
          # private session bus, the accessibility bus and its Python client,
          # key presses, and Orca speaking through a speech server whose dummy
          # voice needs no sound card
          xvfb xauth openbox dbus dbus-x11 at-spi2-core python3-pyatspi xdotool
          orca speech-dispatcher python3-speechd)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
