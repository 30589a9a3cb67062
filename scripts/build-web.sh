#!/usr/bin/env bash
# Builds the browser version into build-web/ with Debian's emscripten, and leaves exactly the
# files to serve in build-web/site/: index.html, the manifest and icons, the service worker,
# orbit-warden.js, .wasm, .data (the assets) and .sound (the sounds, loaded after the first
# frame), each with precompressed .br and .gz copies where they are smaller.
#
# Box2D has no wasm build in Debian, so its own Debian source package is fetched once through an
# apt configuration private to build-web/ (the machine's apt sources are left alone), then built
# with emcmake into a static library. Both steps are skipped when build-web/ already has them.
# BUILD_TYPE (default Release) chooses the game's optimisation; SERVICES names a services.json
# (web addresses, accounts) to pack for a deployment, where the game looks for it.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
out="$root/build-web"
deps="$out/deps"

./scripts/setup.sh emscripten dpkg-dev brotli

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
  -DOW_BOX2D_SOURCE="$box2d_src" -DOW_BOX2D_LIBRARY="$box2d_lib" \
  -DOW_WEB_SERVICES="${SERVICES:+$(realpath "$SERVICES")}" >/dev/null
cmake --build "$out" -j "${JOBS:-6}"

# The site: made anew each time, so that nothing of an older build lingers in it.
site="$out/site"
files=(index.html manifest.webmanifest icon-192.png icon-512.png icon-maskable-512.png
  orbit-warden.js orbit-warden.wasm orbit-warden.data orbit-warden.sound)
rm -rf "$site"
mkdir -p "$site"
for f in "${files[@]}"; do
  cp "$out/$f" "$site/$f"
done
# The service worker's cache is named after the content of every file it keeps, so a changed
# build gets a cache of its own and an unchanged one keeps its cache.
version=$(cd "$site" && sha256sum "${files[@]}" | sha256sum | cut -c1-16)
list="['./'$(printf ", '%s'" "${files[@]}")]"
sed -e "s|@OW_VERSION@|$version|" -e "s|@OW_FILES@|$list|" "$out/sw.js" >"$site/sw.js"

# Precompressed copies for the server to send as they are; one that saves too little is dropped.
keep_if_smaller() {
  local original=$1 copy=$2
  if [ $(( $(stat -c %s "$copy") * 100 )) -gt $(( $(stat -c %s "$original") * 95 )) ]; then
    rm -f "$copy"
  fi
}
for f in "${files[@]}" sw.js; do
  gzip -9 -n -k -f "$site/$f"
  keep_if_smaller "$site/$f" "$site/$f.gz"
  brotli -q 11 -k -f "$site/$f"
  keep_if_smaller "$site/$f" "$site/$f.br"
done
echo "build-web: $site/index.html"
