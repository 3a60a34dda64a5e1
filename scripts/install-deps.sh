#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building, running and testing Fablewick needs on Debian 12,
# skipping whatever is there already. Uses sudo when not run as root.
set -euo pipefail
cd "$(dirname "$0")/.."
# ./test.sh checks once and tells the scripts it runs.
if [ "${FABLEWICK_DEPS_CHECKED:-}" = 1 ]; then
  exit 0
fi

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  fonts-comic-neue fonts-klee fonts-sil-andika fonts-noto-core fonts-noto-color-emoji fonts-arphic-ukai python3 python3-fonttools
  libharfbuzz-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev time
  clang libclang-rt-14-dev
  xvfb xauth xdotool x11-apps imagemagick bc poppler-utils
  lintian appstream desktop-file-utils shared-mime-info libglib2.0-bin
  libqt6dbus6 dbus at-spi2-core python3-pyatspi procps
  # Reading aloud (Qt's speech engine for speech-dispatcher, espeak-ng's
  # voices), and the screen reader that the window tests listen with.
  # Qt's speech headers take the QML integration's, which only
  # qt6-declarative-dev carries.
  qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng espeak-ng orca
  # dbus-launch: with it, a program that finds no session bus launches one
  # (autolaunch), as on many kiosks; the tests check that the app does not.
  dbus-x11
  epubcheck default-jre-headless chromium
  # A compositor with its own keyboard on the screen (weston-keyboard, by
  # the input-method protocol), and Qt's Wayland platform to reach it.
  weston qt6-wayland
)
# A machine may carry its own Node.js (with npm inside); take Debian's only
# where there is none, since the two do not mix.
if ! command -v npm >/dev/null 2>&1; then
  packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The catalogue pictures come from a pinned npm package (package-lock.json).
want=$(node -e 'console.log(require("./package-lock.json").packages["node_modules/@twemoji/svg"].version)')
have=$(node -e 'try{console.log(require("./node_modules/@twemoji/svg/package.json").version)}catch(e){console.log("")}')
if [ "$want" != "$have" ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
