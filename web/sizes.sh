#!/usr/bin/env bash
# Prints what a browser fetches from the web build before the first frame, as
# the server sends it to a browser that accepts brotli (the .br copy where the
# build made one), as a Markdown table, then the files loaded after the first
# frame. Fails when the first load is over its budget of 1.5 MB.
# usage: web/sizes.sh [SITE_FOLDER]   (default build/web/site)
set -euo pipefail
site=${1:-build/web/site}
budget=1500000
page="$site/index.html"

sent() { if [[ -f "$1.br" ]]; then stat -c %s "$1.br"; else stat -c %s "$1"; fi; }
kib() { awk -v b="$1" 'BEGIN { printf "%.1f KiB", b / 1024 }'; }

# The page names them: its loader, the preloads, and the program's script.
first=(index.html
       $(grep -o '<script src="[^"]*"' "$page" | cut -d'"' -f2)
       $(grep -o '<link rel="preload" href="[^"]*"' "$page" | cut -d'"' -f4)
       $(grep -o '"qx-client.js":"[^"]*"' "$page" | cut -d'"' -f4))
later=($(grep -o '"assets-more.pack":"[^"]*"' "$page" | cut -d'"' -f4)
       $(grep -o '"url":"[^"]*","first":false' "$page" | cut -d'"' -f4))

total=0
table() {
    local f
    total=0
    echo "| File | Raw | Sent |"
    echo "|---|---:|---:|"
    for f in "$@"; do
        [[ -f "$site/$f" ]] || { echo "missing: $site/$f" >&2; exit 1; }
        echo "| $f | $(kib "$(stat -c %s "$site/$f")") | $(kib "$(sent "$site/$f")") |"
        total=$((total + $(sent "$site/$f")))
    done
}

echo "Before the first frame:"
table "${first[@]}"
first_total=$total
echo
echo "After the first frame, in the background:"
table "${later[@]}"
echo
echo "first load: $first_total bytes (budget $budget)"
if ((first_total > budget)); then
    echo "The web client's first load is over its budget." >&2
    exit 1
fi
