#!/usr/bin/env bash
# Installs what building and testing need, and nothing when it is all there already.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-svg-dev qt6-qpa-plugins
  qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtquick
  qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-shapes
  qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qttest
  libsqlite3-dev libicu-dev libgtest-dev libgmock-dev nlohmann-json3-dev libbenchmark-dev
  libxcb-keysyms1-dev libx11-dev libx11-xcb-dev
  python3 python3-fonttools python3-brotli fonts-noto-color-emoji
  xvfb xauth xdotool x11-apps imagemagick dbus dbus-x11 openbox trayer dunst libnotify-bin x11-utils sqlite3
  clang libclang-rt-14-dev faketime at-spi2-core python3-pyatspi
  desktop-file-utils appstream lintian
  qt6-wayland sway
  # The browser version: the compiler its SDK was built for, a browser to test it in, and
  # GoogleTest's sources to build the suites for it.
  emscripten chromium googletest
)

# --- Windows: the MinGW-w64 cross compiler, the host Qt tools the kit's build uses, Wine to run
# the result and NSIS and zip to package it (make windows, make test-windows) ---
packages+=(
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 qt6-base-dev-tools qt6-declarative-dev-tools
  wine wine64 nsis zip xz-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -d resources/fonts/node_modules/@fontsource/fredoka ] ||
   [ ! -d resources/fonts/node_modules/@fontsource-variable/nunito ]; then
  (cd resources/fonts && npm ci --no-audit --no-fund --loglevel=error)
fi

if [ ! -d resources/icons/node_modules/@tabler/icons ]; then
  (cd resources/icons && npm ci --no-audit --no-fund --loglevel=error)
fi

if [ ! -d tests/web/node_modules/playwright-core ]; then
  # The tests drive the machine's own Chromium; no browser is downloaded.
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
