#!/usr/bin/env bash
# Builds the browser version into BUILD/dist with the WebAssembly SDK named by GW_WASM_SDK: the
# unpacked prefix, its tarball, or a folder holding either. A tarball is unpacked once, into
# BUILD/sdk. Usage: build-web.sh [BUILD [TARGET]]; the target is the page unless named.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-web}
sdk=${GW_WASM_SDK:-}
if [ -z "$sdk" ]; then
  echo "GW_WASM_SDK is not set: name the WebAssembly SDK (folder or tarball)" >&2
  exit 1
fi

prefix_of() { # a folder that is the prefix, or holds it
  if [ -f "$1/share/env.sh" ]; then echo "$1"; return; fi
  local inner
  inner=$(find "$1" -maxdepth 3 -path '*/share/env.sh' -printf '%h\n' 2>/dev/null | head -n1)
  [ -n "$inner" ] && (cd "$inner/.." && pwd)
}

prefix=""
if [ -d "$sdk" ]; then
  prefix=$(prefix_of "$sdk" || true)
  [ -z "$prefix" ] && sdk=$(find "$sdk" -maxdepth 1 -name 'gladwhirl-wasm-sdk-*.tar.xz' | head -n1)
fi
if [ -z "$prefix" ]; then
  if [ ! -f "$sdk" ]; then
    echo "No WebAssembly SDK at ${GW_WASM_SDK}" >&2
    exit 1
  fi
  mkdir -p "$build/sdk"
  stamp="$build/sdk/.unpacked-$(basename "$sdk")"
  if [ ! -f "$stamp" ]; then
    tar xJf "$sdk" -C "$build/sdk"
    touch "$stamp"
  fi
  prefix=$(prefix_of "$build/sdk")
fi

# shellcheck source=/dev/null
source "$prefix/share/env.sh"
if [ ! -f "$build/build.ninja" ]; then
  "$WASM_SDK_PREFIX/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DGW_WERROR="${GW_WERROR:-OFF}" ${GW_WEB_CMAKE_FLAGS:-} >/dev/null
fi
cmake --build "$build" ${2:+--target "$2"}
