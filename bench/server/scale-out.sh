#!/usr/bin/env bash
# Several qx-server processes on one PostgreSQL database (a throw-away cluster from
# tools/postgres/test-cluster): loads USERS users through the first server, then measures
# the user download (GET user-info) and the ranking (GET rank-info) with 1, 2 and 4 servers,
# one wrk per server at once, and sums their requests per second. With QX_BENCH_REDIS=1 the
# servers also share a throw-away Redis (tools/redis/test-server) for the ranking and the
# attempt counts.
# Usage: bench/server/scale-out.sh [USERS] [SECONDS_PER_MEASUREMENT]
set -euo pipefail
cd "$(dirname "$0")/../.."

users=${1:-20000}
seconds=${2:-10}
loaders=8
per_loader=$(( (users + loaders - 1) / loaders ))
work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true; done
    tools/postgres/test-cluster stop "$work/cluster" || true
    tools/redis/test-server stop "$work/redis" || true
    rm -rf "$work"
}
trap cleanup EXIT

cmake --preset release >/dev/null
cmake --build --preset release -j4 --target qx-server >/dev/null
tools/postgres/test-cluster start "$work/cluster"
socket=$(cat "$work/cluster")
psql -q "postgresql:///postgres?host=$socket&user=qx" -c "CREATE DATABASE bench"
db="postgresql:///bench?host=$socket&user=qx"
redis=()
if [ "${QX_BENCH_REDIS:-0}" = 1 ]; then
    tools/redis/test-server start "$work/redis"
    redis=(--redis "$(cat "$work/redis")")
fi

urls=()
for i in 1 2 3 4; do
    build/release/server/qx-server --port 0 --db "$db" "${redis[@]}" --content content \
        >"$work/server$i.log" 2>&1 &
    pids+=($!)
    url=
    for _ in $(seq 100); do
        url=$(grep -o 'http://127.0.0.1:[0-9]*' "$work/server$i.log" || true)
        [ -n "$url" ] && break
        sleep 0.1
    done
    [ -n "$url" ] || { echo "server $i did not start"; cat "$work/server$i.log"; exit 1; }
    urls+=("$url")
done

echo "== loading $users users through the first server =="
mkdir -p "$work/secrets"
wrk -t "$loaders" -c "$loaders" -d "$(( users / 200 + 30 ))s" -s bench/server/load.lua "${urls[0]}" \
    -- users "$per_loader" "$work/secrets" >"$work/load.out" &
loader=$!
until [ "$(cat "$work"/secrets/* 2>/dev/null | wc -l)" -ge "$users" ] || ! kill -0 "$loader" 2>/dev/null; do
    sleep 1
done
kill -INT "$loader" 2>/dev/null || true
wait "$loader" || true
echo "loaded: $(cat "$work"/secrets/* | wc -l) users"
# A score for every player in the open week, straight into the table (only verified games
# enter it over HTTP).
psql -q "$db" -c "INSERT INTO rank_scores(period_id, user_id, score, reached_at)
    SELECT (SELECT max(period_id) FROM rank_periods WHERE closed_at IS NULL), user_id,
           (random() * 20000000)::bigint + 1, updated_at FROM users ON CONFLICT DO NOTHING" -c ANALYZE
# Those scores went past Redis: emptied, it is filled again from the database on first use.
[ ${#redis[@]} -gt 0 ] && redis-cli -s "${redis[1]}" FLUSHALL >/dev/null

measure() {
    local path=$1 servers=$2 total=0 i runs=()
    for i in $(seq 0 $((servers - 1))); do
        wrk -t 2 -c 32 -d "${seconds}s" -s bench/server/read.lua "${urls[$i]}" \
            -- "$path" "$work/secrets" >"$work/wrk$i.out" &
        runs+=($!)
    done
    wait "${runs[@]}"
    for i in $(seq 0 $((servers - 1))); do
        grep 'Non-2xx' "$work/wrk$i.out" || true
        total=$(awk -v t="$total" '/Requests\/sec/ {printf "%.0f", t + $2}' "$work/wrk$i.out")
    done
    echo "$path, $servers server(s): $total requests/s"
}

for path in /v1/qx/user-info /v1/qx/rank-info; do
    for servers in 1 2 4; do measure "$path" "$servers"; done
done
