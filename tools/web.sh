#!/usr/bin/env bash
# Builds the browser build into build/web: tintmaze-node.js (the game headless under node) and, with
# platform/web, the page. Installs what it needs first: Debian's emscripten and the headers it
# compiles against, Box2D's Debian source (the desktop's version, fetched with apt-get source into
# build/web-deps, never committed), and the npm packages of tools/web/package.json into
# build/web-npm. Prints the size of what it built.
#   tools/web.sh            install what is missing, configure and build
#   tools/web.sh --serve PORT [--host ADDRESS]
#                           builds, then serves build/web on 127.0.0.1:PORT (ADDRESS 0.0.0.0: the
#                           local network too, for a phone)
#   TINT_JOBS=N             parallel compile jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
serve=()
if [[ ${1:-} == --serve ]]; then
  [[ ${2:-} =~ ^[0-9]+$ ]] || { echo "usage: tools/web.sh --serve PORT [--host ADDRESS]" >&2; exit 2; }
  serve=("$2")
  if [[ ${3:-} == --host ]]; then
    [[ -n ${4:-} ]] || { echo "usage: tools/web.sh --serve PORT [--host ADDRESS]" >&2; exit 2; }
    serve+=(--host "$4")
  fi
fi
root=$PWD
build=$root/build/web
deps=$root/build/web-deps
npm_dir=$root/build/web-npm
jobs=${TINT_JOBS:-$(nproc)}

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"

install_packages() {
  local packages=(emscripten nodejs cmake ninja-build nlohmann-json3-dev libbox2d-dev libgtest-dev dpkg-dev gzip python3 fonts-dejavu-core)
  local missing=()
  for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# apt-get source needs deb-src entries; the machine may have only deb ones. A private apt
# configuration adds the source twins of the Debian entries without touching the system's.
fetch_box2d_source() {
  local version
  version=$(dpkg-query -W -f='${Version}' libbox2d-dev)
  local upstream=${version%-*}
  upstream=${upstream#*:}
  box2d_source=$deps/box2d-$upstream
  [[ -f "$deps/box2d.version" && $(cat "$deps/box2d.version") == "$version" && -d "$box2d_source/src" ]] && return 0
  echo "fetching Box2D $version's Debian source into $deps"
  rm -rf "$deps" && mkdir -p "$deps/apt/lists/partial" "$deps/apt/sources.list.d"
  : >"$deps/apt/sources.list"
  if [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list >>"$deps/apt/sources.list"
  fi
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$f" ]] && grep -qi '^URIs:.*debian' "$f" && sed 's/^Types:.*/Types: deb-src/' "$f" >"$deps/apt/sources.list.d/$(basename "$f")"
  done
  for f in /etc/apt/sources.list.d/*.list; do
    [[ -f "$f" ]] && sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' "$f" >>"$deps/apt/sources.list"
  done
  local apt=(apt-get -q -o "Dir::Etc::SourceList=$deps/apt/sources.list"
             -o "Dir::Etc::SourceParts=$deps/apt/sources.list.d" -o "Dir::State::Lists=$deps/apt/lists")
  "${apt[@]}" update >/dev/null
  (cd "$deps" && "${apt[@]}" source "box2d=$version" >"$deps/apt-source.log" 2>&1) || {
    cat "$deps/apt-source.log" >&2
    echo "web.sh: cannot fetch Box2D's source package" >&2
    exit 1
  }
  [[ -d "$box2d_source/src" ]] || { echo "web.sh: no $box2d_source after apt-get source" >&2; exit 1; }
  echo "$version" >"$deps/box2d.version"
}

install_npm_packages() {
  mkdir -p "$npm_dir"
  if ! cmp -s tools/web/package.json "$npm_dir/package.json" || [[ ! -d "$npm_dir/node_modules" ]]; then
    cp tools/web/package.json "$npm_dir/package.json"
    [[ -f tools/web/package-lock.json ]] && cp tools/web/package-lock.json "$npm_dir/"
    (cd "$npm_dir" && npm install --no-audit --no-fund --loglevel=error >/dev/null)
  fi
}

report_sizes() {
  echo "== sizes (bytes: file, gzip -9)"
  local f
  for f in "$build"/*.wasm "$build"/*.js "$build"/*.html "$build"/*.data; do
    [[ -f "$f" ]] || continue
    printf '%-28s %10d %10d\n' "$(basename "$f")" "$(stat -c %s "$f")" "$(gzip -9c "$f" | wc -c)"
  done
}

install_packages
fetch_box2d_source
install_npm_packages
# emcc's JavaScript optimiser needs Debian's acorn, which node finds only here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTINT_BOX2D_SOURCE="$box2d_source" -DTINT_WERROR=ON >/dev/null
fi
cmake --build "$build" -j "$jobs"
report_sizes
if [[ ${#serve[@]} -gt 0 ]]; then
  exec python3 tools/web/serve.py "${serve[@]}" --root "$build"
fi
