#!/usr/bin/env bash
# Loads USERS users (default 100000) with a score each into a fresh database, then measures
# the user download and the ranking with wrk on loopback. Bounded: every wrk run has a fixed
# duration, and the load phases stop at their quota (or their time limit).
# Usage: bench/server/run.sh [USERS] [SECONDS_PER_MEASUREMENT]
set -euo pipefail
cd "$(dirname "$0")/../.."

users=${1:-100000}
seconds=${2:-15}
threads=4
per_thread=$(( (users + threads - 1) / threads ))
port=18790
work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$work"' EXIT

cmake --preset release >/dev/null
cmake --build --preset release -j8 --target qx-server >/dev/null

build/release/server/qx-server --port "$port" --db "$work/bench.db" --content content \
    > "$work/server.log" 2>&1 &
server=$!
for _ in $(seq 50); do
    curl -sf "http://127.0.0.1:$port/v1/qx/current-time" >/dev/null && break
    sleep 0.1
done

url="http://127.0.0.1:$port"
# wrk runs for its whole duration even after every thread met its quota, so the load phases
# get a duration sized for a slow machine (about 1,500 writes a second) instead of a fixed one.
load_seconds=$(( users / 1500 + 10 ))
echo "== loading $users users (new user, then a score each) =="
timeout $((load_seconds + 30)) wrk -t "$threads" -c "$threads" -d "${load_seconds}s" -s bench/server/load.lua "$url" \
    -- users "$per_thread" | grep -E 'requests in'
timeout $((load_seconds + 30)) wrk -t "$threads" -c "$threads" -d "${load_seconds}s" -s bench/server/load.lua "$url" \
    -- scores "$per_thread" | grep -E 'requests in'
echo "database: $(du -h "$work/bench.db" | cut -f1) (+ WAL $(du -h "$work/bench.db-wal" 2>/dev/null | cut -f1))"

measure() {
    echo "== $1: ${seconds}s, 4 threads, 64 connections =="
    wrk -t 4 -c 64 -d "${seconds}s" --latency -s bench/server/read.lua "$url" \
        -- "$1" "$threads" "$per_thread" | grep -E 'Requests/sec|99%|50%|Non-2xx|requests in'
}
measure /v1/qx/user-info
measure /v1/qx/rank-info
