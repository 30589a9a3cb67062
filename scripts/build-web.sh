#!/usr/bin/env bash
# Builds the browser version into build-web/ with Debian's emscripten: index.html, the manifest
# and the icon beside orbit-warden.js, .wasm and .data (the assets), ready to serve as they are.
#
# Box2D has no wasm build in Debian, so its own Debian source package is fetched once through an
# apt configuration private to build-web/ (the machine's apt sources are left alone), then built
# with emcmake into a static library. Both steps are skipped when build-web/ already has them.
# BUILD_TYPE (default Release) chooses the game's optimisation.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
out="$root/build-web"
deps="$out/deps"

./scripts/setup.sh emscripten dpkg-dev

# emcc's optimiser needs acorn, which Debian's node modules hold.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

box2d_version=2.4.1
box2d_src="$deps/box2d-$box2d_version"
box2d_build="$deps/box2d-wasm"
box2d_lib="$box2d_build/bin/libbox2d.a"

fetch_box2d() {
  local apt="$deps/apt"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/etc/sources.list.d" \
    "$apt/etc/preferences.d" "$apt/src"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
    "http://deb.debian.org/debian bookworm main" >"$apt/etc/sources.list"
  local opts=(
    -o "Dir::Etc::SourceList=$apt/etc/sources.list"
    -o "Dir::Etc::SourceParts=$apt/etc/sources.list.d"
    -o "Dir::Etc::Preferences=$apt/etc/preferences"
    -o "Dir::Etc::PreferencesParts=$apt/etc/preferences.d"
    -o "Dir::State=$apt"
    -o "Dir::State::Lists=$apt/lists"
    -o "Dir::Cache=$apt/cache"
    -o "Debug::NoLocking=1"
    -o "APT::Sandbox::User=$(id -un)"
  )
  echo "build-web: fetching Box2D's Debian source package"
  apt-get "${opts[@]}" -qq update
  (cd "$apt/src" && apt-get "${opts[@]}" -qq source box2d)
  local unpacked
  unpacked="$(find "$apt/src" -maxdepth 1 -type d -name "box2d-$box2d_version*" | head -n 1)"
  [ -n "$unpacked" ] || { echo "build-web: the Box2D source did not unpack" >&2; exit 1; }
  rm -rf "$box2d_src"
  mv "$unpacked" "$box2d_src"
  rm -rf "$apt/src"
}

build_box2d() {
  echo "build-web: building Box2D for wasm"
  emcmake cmake -S "$box2d_src" -B "$box2d_build" -DCMAKE_BUILD_TYPE=Release \
    -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF \
    -DBUILD_SHARED_LIBS=OFF >/dev/null
  cmake --build "$box2d_build" -j "${JOBS:-6}"
}

[ -f "$box2d_src/CMakeLists.txt" ] || fetch_box2d
[ -f "$box2d_lib" ] || build_box2d

emcmake cmake -S . -B "$out" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" \
  -DOW_BOX2D_SOURCE="$box2d_src" -DOW_BOX2D_LIBRARY="$box2d_lib" >/dev/null
cmake --build "$out" -j "${JOBS:-6}"
echo "build-web: $out/index.html"
