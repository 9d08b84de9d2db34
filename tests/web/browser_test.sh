#!/usr/bin/env bash
# Runs a browser test (a node script driving headless Chromium through puppeteer-core) against the
# page in build/web, served on 127.0.0.1 for the run. Installs Debian's chromium when it is missing
# and puppeteer-core (tools/web/package.json) into build/web-npm; CHROMIUM names another browser.
#   browser_test.sh SOURCE_DIR PAGE_DIR SCRIPT.mjs [ARGS...]   (the page's address comes first in ARGS)
set -euo pipefail
source_dir=$1 page_dir=$2 script=$3
shift 3

find_chromium() {
  local c
  for c in "${CHROMIUM:-}" chromium chromium-browser; do
    [[ -n "$c" ]] && command -v "$c" >/dev/null && { command -v "$c"; return 0; }
  done
  return 1
}
if ! chromium=$(find_chromium); then
  echo "installing Debian's chromium"
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq chromium >/dev/null
  chromium=$(find_chromium)
fi

npm_dir=$source_dir/build/web-npm
if [[ ! -d "$npm_dir/node_modules/puppeteer-core" ]]; then
  mkdir -p "$npm_dir"
  cp "$source_dir/tools/web/package.json" "$npm_dir/package.json"
  (cd "$npm_dir" && npm install --no-audit --no-fund --loglevel=error >/dev/null)
fi

log=$(mktemp)
python3 "$source_dir/tools/web/serve.py" 0 --root "$page_dir" --quiet >"$log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 100); do
  grep -q 'serving' "$log" && break
  sleep 0.1
done
url=$(grep -o 'http://[^ ]*/' "$log" | head -1)
[[ -n "$url" ]] || { cat "$log" >&2; echo "browser_test.sh: the page server did not start" >&2; exit 1; }

CHROMIUM=$chromium PUPPETEER=$npm_dir/node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js \
  node "$script" "$url" "$@"
