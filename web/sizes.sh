#!/usr/bin/env bash
# Prints the sizes of the web build (raw and gzip -9) as a Markdown table and
# fails when the program (wasm + js) is over its budget of 3 MiB gzipped.
# usage: web/sizes.sh [SITE_FOLDER]   (default build/web/site)
set -euo pipefail
site=${1:-build/web/site}
budget=$((3 * 1024 * 1024))

gz() { gzip -9c "$1" | wc -c; }
kib() { awk -v b="$1" 'BEGIN { printf "%.1f KiB", b / 1024 }'; }

echo "| File | Raw | Gzip |"
echo "|---|---:|---:|"
program=0
for f in "$site"/qx-client.wasm "$site"/qx-client.js "$site"/qx-client.data "$site"/fonts/*.woff2; do
    raw=$(stat -c %s "$f")
    zipped=$(gz "$f")
    echo "| ${f#"$site"/} | $(kib "$raw") | $(kib "$zipped") |"
    case "$f" in *.wasm | */qx-client.js) program=$((program + zipped)) ;; esac
done
echo
echo "wasm + js gzip: $(kib "$program") (budget $(kib "$budget"))"
if ((program > budget)); then
    echo "The web program is over its size budget." >&2
    exit 1
fi
