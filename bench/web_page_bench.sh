#!/usr/bin/env bash
# The page's figures in headless Chromium (bench/web_page_bench.mjs), after tools/web.sh.
#   bench/web_page_bench.sh [BUILD_WEB]   (default: build/web)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
web=${1:-$root/build/web}
exec bash "$root/tests/web/browser_test.sh" "$root" "$web" "$root/bench/web_page_bench.mjs" "$web"
