#!/usr/bin/env bash
# Plays the same seeded games natively and in the WebAssembly build (under
# node) and compares every drop: slot, anchor, score and combo after each.
# usage: tools/determinism/compare-web.sh NATIVE_BUILD WEB_BUILD   (e.g. build/debug build/web)
set -euo pipefail
native=$1/tools/determinism/qx-determinism
web=$2/tools/determinism/qx-determinism.js
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$native" --drops >"$out/native.jsonl"
node "$web" --drops >"$out/web.jsonl"
if ! diff -u "$out/native.jsonl" "$out/web.jsonl" | head -40; then :; fi
cmp -s "$out/native.jsonl" "$out/web.jsonl" || { echo "native and web games differ"; exit 1; }
echo "determinism: $(grep -c '"drop"' "$out/native.jsonl") drops of $(grep -c '"digest"' "$out/native.jsonl") games the same natively and in WebAssembly"
