#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing,
# on Debian 12 and 13 alike: every name below exists on both. A name that is
# only virtual on one of them (libqt6opengl6-dev on 13) counts as present
# when an installed package provides it, so a build never runs apt for it.
set -euo pipefail
packages=(g++ make cmake qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
          libbenchmark-dev libcups2-dev fonts-dejavu-core fonts-liberation poppler-utils qt6-charts-dev
          # Qt Charts' CMake package asks for Qt OpenGL's
          libqt6opengl6-dev
          # the desktop fonts the layout tests try: GNOME's and Plasma's
          fonts-cantarell fonts-noto-core
          # the Debian package and the checks of its metadata and hardening
          dpkg-dev file appstream desktop-file-utils lintian devscripts
          # the print-queue tests: a print system of their own and its tools
          cups-daemon cups-client
          # the fuzz programs: clang and its libFuzzer runtime
          clang libclang-rt-dev
          # the screen-reader test: a virtual X display and a window manager, a
          # private session bus, the accessibility bus and its Python client,
          # key presses, and Orca speaking through a speech server whose dummy
          # voice needs no sound card
          xvfb xauth openbox dbus dbus-x11 at-spi2-core python3-pyatspi xdotool
          orca speech-dispatcher python3-speechd)

# Installed packages and what they provide, one name a line.
present=$(dpkg-query -W -f='${db:Status-Abbrev}|${Package}, ${Provides}\n' 2>/dev/null |
          sed -n 's/^ii *|//p' | tr ',' '\n' | sed 's/([^)]*)//; s/ //g; /^$/d' | sort -u)
missing=()
for p in "${packages[@]}"; do
  grep -qxF "$p" <<<"$present" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
# Another apt may hold the dpkg or list lock (a second build, an unattended
# upgrade): wait for it rather than fail.
apt_wait=(-o DPkg::Lock::Timeout=600)
for try in 1 2 3 4 5; do
  $SUDO apt-get "${apt_wait[@]}" update -qq && break
  [ "$try" -eq 5 ] && exit 1
  echo "apt-get update failed, trying again in 30 s"
  sleep 30
done
DEBIAN_FRONTEND=noninteractive $SUDO apt-get "${apt_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
