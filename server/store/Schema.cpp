/*
 * Creates the tables and indexes of the SQLite database in one batch of SQL. Most player data
 * hangs off the users table by user id: devices, items, mail, coupons, games and coins. Weekly
 * scores hang off a ranking period instead, and attempt counts, device secrets and settings stand
 * alone. The indexes follow the lookups, mostly by user and then by number or time, while the
 * ranking index holds a whole period in list order.
 */
#include "store/Schema.h"

namespace qxs::store {

// May run on a database that already has its tables, since every statement skips what exists. For
// the same reason an edit to a column here does not reach an existing table; that takes a separate
// ALTER TABLE or a rebuild.
void CreateSchema(Connection& conn) {
    // Some rules are kept by the tables themselves. A coin balance of 5 cannot take a change of
    // -8, because the CHECK fails the statement. NOCASE makes "Ann" and "ann" one cloud account,
    // and UNIQUE allows a user just one. The partial index on equipped items serves a query only
    // if its WHERE implies equipped = 1. SQLite enforces the REFERENCES clauses only on
    // connections where foreign keys are switched on.
    conn.Exec(R"SQL(
CREATE TABLE IF NOT EXISTS users(
    user_id TEXT PRIMARY KEY,
    record TEXT NOT NULL,
    cloud_id TEXT NOT NULL DEFAULT '',
    fcm_token TEXT NOT NULL DEFAULT '',
    accum_date INTEGER NOT NULL DEFAULT 0,
    last_claim_day INTEGER NOT NULL DEFAULT -1,
    modified INTEGER NOT NULL DEFAULT 0,
    mission_times TEXT NOT NULL DEFAULT '{}',
    created_at INTEGER NOT NULL,
    updated_at INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS device_links(
    device_id TEXT PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES users(user_id),
    linked_at INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS inventory(
    user_id TEXT NOT NULL REFERENCES users(user_id),
    item_no INTEGER NOT NULL,
    item_type INTEGER NOT NULL,
    got_at INTEGER NOT NULL,
    equipped INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(user_id, item_no));
-- The equipped items of the players on a ranking list.
CREATE INDEX IF NOT EXISTS inventory_equipped ON inventory(user_id, item_no) WHERE equipped = 1;

CREATE TABLE IF NOT EXISTS mail(
    mail_no INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id TEXT NOT NULL REFERENCES users(user_id),
    item_no INTEGER NOT NULL,
    item_cnt INTEGER NOT NULL,
    title TEXT NOT NULL,
    received INTEGER NOT NULL DEFAULT 0,
    expires_at INTEGER NOT NULL,
    created_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS mail_by_user ON mail(user_id, mail_no);

CREATE TABLE IF NOT EXISTS coupons(
    code TEXT PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES users(user_id),
    item_no INTEGER NOT NULL,
    discount INTEGER NOT NULL,
    remark TEXT NOT NULL,
    issued_at INTEGER NOT NULL,
    expires_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS coupons_by_user ON coupons(user_id, item_no, issued_at);

-- A ranking period is one week; scores are kept per period, so a new week is a new
-- period rather than a mass delete, and a closed week stays readable.
CREATE TABLE IF NOT EXISTS rank_periods(
    period_id INTEGER PRIMARY KEY AUTOINCREMENT,
    starts_at INTEGER NOT NULL,
    ends_at INTEGER NOT NULL,
    closed_at INTEGER);

CREATE TABLE IF NOT EXISTS rank_scores(
    period_id INTEGER NOT NULL REFERENCES rank_periods(period_id),
    user_id TEXT NOT NULL,
    score INTEGER NOT NULL,
    reached_at INTEGER NOT NULL,
    PRIMARY KEY(period_id, user_id));
CREATE INDEX IF NOT EXISTS rank_order ON rank_scores(period_id, score DESC, reached_at, user_id);

CREATE TABLE IF NOT EXISTS cloud_accounts(
    cloud_id TEXT PRIMARY KEY COLLATE NOCASE,
    user_id TEXT NOT NULL UNIQUE REFERENCES users(user_id),
    password_hash TEXT NOT NULL,
    created_at INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS invitations(
    invitee TEXT PRIMARY KEY,
    inviter TEXT NOT NULL,
    invited_at INTEGER NOT NULL,
    welcomed_at INTEGER);

-- Games the server handed a seed to, each ended once with the verdict of its replay.
CREATE TABLE IF NOT EXISTS games(
    game_no INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id TEXT NOT NULL REFERENCES users(user_id),
    seed INTEGER NOT NULL,
    level INTEGER NOT NULL,
    started_at INTEGER NOT NULL,
    ended_at INTEGER,
    accepted INTEGER,
    verdict TEXT,
    score INTEGER,
    coins INTEGER);
CREATE INDEX IF NOT EXISTS games_by_user ON games(user_id, game_no);

-- Coins the server can account for, apart from the count the client uploads; every
-- change is noted in the ledger.
CREATE TABLE IF NOT EXISTS coin_accounts(
    user_id TEXT PRIMARY KEY REFERENCES users(user_id),
    balance INTEGER NOT NULL CHECK(balance >= 0));
CREATE TABLE IF NOT EXISTS coin_ledger(
    entry_no INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id TEXT NOT NULL,
    delta INTEGER NOT NULL,
    reason TEXT NOT NULL,
    at INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS attempts(
    key TEXT PRIMARY KEY,
    attempts INTEGER NOT NULL,
    last_at INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS device_secrets(
    device_id TEXT PRIMARY KEY,
    secret_hash TEXT NOT NULL UNIQUE,
    issued_at INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS settings(
    name TEXT PRIMARY KEY,
    value TEXT NOT NULL);
)SQL");
}

}  // namespace qxs::store
