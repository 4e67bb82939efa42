#!/usr/bin/env bash
# Loads USERS users (default 100000) with a score each into a fresh database, then measures
# the user download and the ranking with wrk on loopback. Bounded: every wrk run has a fixed
# longest duration, and a load phase ends as soon as its last requests were answered.
# The server's log is kept in build/release/bench-server.log.
# Usage: bench/server/run.sh [USERS] [SECONDS_PER_MEASUREMENT]
# With QX_BENCH_DB=FILE the database is kept in FILE, and a later run with the same FILE
# skips the loading, so that two builds are measured on the same data.
set -euo pipefail
cd "$(dirname "$0")/../.."

users=${1:-100000}
seconds=${2:-15}
loaders=8
per_loader=$(( (users + loaders - 1) / loaders ))
work=$(mktemp -d)
log=build/release/bench-server.log
server=
loader=
cleanup() {
    [ -n "$loader" ] && kill "$loader" 2>/dev/null || true
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null || true
    [ -f "$work/server.log" ] && cp "$work/server.log" "$log"
    rm -rf "$work"
}
trap cleanup EXIT
db=${QX_BENCH_DB:-$work/bench.db}

cmake --preset release >/dev/null
cmake --build --preset release -j4 --target qx-server >/dev/null

# Port 0: the server picks a free port and says which.
start_server() {
    build/release/server/qx-server --port 0 --db "$db" --content content \
        > "$work/server.log" 2>&1 &
    server=$!
    url=
    for _ in $(seq 100); do
        url=$(grep -o 'http://127.0.0.1:[0-9]*' "$work/server.log" || true)
        [ -n "$url" ] && break
        sleep 0.1
    done
    [ -n "$url" ] || { echo "the server did not start"; cat "$work/server.log"; exit 1; }
}
start_server

wal_size() { du -h "$db-wal" 2>/dev/null | cut -f1 || echo 0; }

# The last user of every loader answers once its loader is through (each loader's one
# connection sends in order). Each user's device secret is in $work/secrets/bench<i>.
mkdir -p "$work/secrets"
loaded() {
    local phase=$1 i answer id secret
    for i in $(seq 0 $((loaders - 1))); do
        id="bench$i-${per_loader}_QX"
        secret=$(grep -s "^$id " "$work/secrets/bench$i" | cut -d' ' -f2)
        [ -n "$secret" ] || return 1
        answer=$(curl -s -H "X-Qx-Device-Secret: $secret" "$url/v1/qx/user-info?userId=$id")
        if [ "$phase" = users ]; then
            grep -q "\"qxUserId\":\"bench$i-" <<<"$answer" || return 1
        else
            grep -q '"qxHighScore":[1-9]' <<<"$answer" || return 1
        fi
    done
}

# wrk keeps running for its whole duration, so it is stopped (SIGINT: it still reports)
# once the phase is loaded; `limit` bounds a phase on a machine too slow to finish it.
load_phase() {
    local phase=$1 limit=$(( users / 500 + 60 )) start=$SECONDS
    wrk -t "$loaders" -c "$loaders" -d "${limit}s" -s bench/server/load.lua "$url" \
        -- "$phase" "$per_loader" "$work/secrets" > "$work/load.out" &
    loader=$!
    until loaded "$phase" || ! kill -0 "$loader" 2>/dev/null; do sleep 1; done
    kill -INT "$loader" 2>/dev/null || true
    wait "$loader" || true
    loader=
    echo "$phase: $(grep -E 'requests in' "$work/load.out" | sed 's/^ *//') (done after $((SECONDS - start)) s)"
    grep -E 'Non-2xx|Socket errors' "$work/load.out" || true
}

if loaded scores; then
    echo "== $db holds the users and their scores already =="
else
    echo "== loading $users users (new users, then a score each in the database), $loaders connections =="
    load_phase users
    # Only verified games enter the ranking, and a loader cannot play a million of
    # them: the open week gets a score per player straight into the database
    # (spread over 1..20,000,000), and the server restarts to build its board.
    kill "$server" && wait "$server" 2>/dev/null || true
    sqlite3 "$db" "INSERT OR REPLACE INTO rank_scores(period_id, user_id, score, reached_at)
        SELECT (SELECT max(period_id) FROM rank_periods WHERE closed_at IS NULL), user_id,
               abs(random()) % 20000000 + 1, updated_at FROM users"
    start_server
fi
echo "database: $(du -h "$db" | cut -f1), WAL $(wal_size)"
echo "ranked players: $(sqlite3 "$db" 'SELECT count(*), count(DISTINCT score) FROM rank_scores' | tr '|' ' ') (players, distinct scores)"

measure() {
    echo "== $1: ${seconds}s, 4 threads, 64 connections =="
    wrk -t 4 -c 64 -d "${seconds}s" --latency -s bench/server/read.lua "$url" \
        -- "$1" "$work/secrets" |
        grep -E 'Requests/sec|99%|50%|Non-2xx|Socket errors|requests in'
    echo "WAL after: $(wal_size)"
}
measure /v1/qx/user-info
measure /v1/qx/rank-info

# Phones go quiet after a burst of calls and keep the connection open: COUNT such
# connections are opened, each after one request, and then one new request is timed.
idle_probe() {
    local count=$1 port=${url##*:} fd fds=()
    echo "== $count idle kept-alive connections, then one new request =="
    for _ in $(seq "$count"); do
        exec {fd}<>"/dev/tcp/127.0.0.1/$port"
        printf 'GET /v1/qx/current-time HTTP/1.1\r\nHost: bench\r\n\r\n' >&"$fd"
        fds+=("$fd")
    done
    curl -s -m 30 -o /dev/null -w 'status %{http_code} after %{time_total} s\n' "$url/v1/qx/current-time"
    for fd in "${fds[@]}"; do exec {fd}>&-; done
    sleep 3  # the server lets the closed connections go
}
idle_probe 100
idle_probe 200
echo "server log lines beyond the start line: $(($(wc -l < "$work/server.log") - 1))"
