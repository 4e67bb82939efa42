/*
 * Creates the PostgreSQL tables and indexes in a single transaction, under a lock that servers
 * starting together share. Statements use IF NOT EXISTS, so a later start leaves existing tables
 * and their rows as they are. That also means a column edited in the script does not reach a table
 * that already exists.
 */
#include "store/PgSchema.h"

namespace qxs::store {

// Needs a connection with no open transaction, as it sends its own BEGIN and COMMIT. If a
// statement fails, Exec throws before COMMIT and nothing of the script is kept.
void CreatePgSchema(PgConnection& conn) {
    // Several servers may start at once: the first creates, the others wait and find it made.
    conn.Exec("BEGIN");
    // IF NOT EXISTS alone does not keep two sessions from colliding while they create the same
    // table, hence the lock. It belongs to the transaction, so PostgreSQL releases it when that
    // ends and no unlock call is needed. Servers wait for one another only while they use the same
    // number.
    conn.Exec("SELECT pg_advisory_xact_lock(7413001)");
    // Order matters: users comes first because other tables reference it. The ON CONFLICT clauses
    // in PgStorage rely on the primary keys here and on the unique index over lower(cloud_id);
    // without the matching key PostgreSQL rejects those inserts. In rank_periods_one_open the
    // indexed value is true for each open row, so a second open row is a duplicate, while closed
    // rows stay outside the index.
    conn.Exec(R"SQL(
CREATE TABLE IF NOT EXISTS users(
    user_id TEXT PRIMARY KEY,
    record TEXT NOT NULL,
    cloud_id TEXT NOT NULL DEFAULT '',
    fcm_token TEXT NOT NULL DEFAULT '',
    accum_date INTEGER NOT NULL DEFAULT 0,
    last_claim_day BIGINT NOT NULL DEFAULT -1,
    modified INTEGER NOT NULL DEFAULT 0,
    mission_times TEXT NOT NULL DEFAULT '{}',
    created_at BIGINT NOT NULL,
    updated_at BIGINT NOT NULL);

CREATE TABLE IF NOT EXISTS device_links(
    device_id TEXT PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES users(user_id),
    linked_at BIGINT NOT NULL);

CREATE TABLE IF NOT EXISTS inventory(
    user_id TEXT NOT NULL REFERENCES users(user_id),
    item_no INTEGER NOT NULL,
    item_type INTEGER NOT NULL,
    got_at BIGINT NOT NULL,
    equipped INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(user_id, item_no));
CREATE INDEX IF NOT EXISTS inventory_equipped ON inventory(user_id, item_no) WHERE equipped = 1;

CREATE TABLE IF NOT EXISTS mail(
    mail_no BIGSERIAL PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES users(user_id),
    item_no INTEGER NOT NULL,
    item_cnt INTEGER NOT NULL,
    title TEXT NOT NULL,
    received INTEGER NOT NULL DEFAULT 0,
    expires_at BIGINT NOT NULL,
    created_at BIGINT NOT NULL);
CREATE INDEX IF NOT EXISTS mail_by_user ON mail(user_id, mail_no);

CREATE TABLE IF NOT EXISTS coupons(
    code TEXT PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES users(user_id),
    item_no INTEGER NOT NULL,
    discount INTEGER NOT NULL,
    remark TEXT NOT NULL,
    issued_at BIGINT NOT NULL,
    expires_at BIGINT NOT NULL);
CREATE INDEX IF NOT EXISTS coupons_by_user ON coupons(user_id, item_no, issued_at);

CREATE TABLE IF NOT EXISTS rank_periods(
    period_id BIGSERIAL PRIMARY KEY,
    starts_at BIGINT NOT NULL,
    ends_at BIGINT NOT NULL,
    closed_at BIGINT);
-- At most one open week, whatever several servers try.
CREATE UNIQUE INDEX IF NOT EXISTS rank_periods_one_open ON rank_periods((closed_at IS NULL))
    WHERE closed_at IS NULL;

CREATE TABLE IF NOT EXISTS rank_scores(
    period_id BIGINT NOT NULL REFERENCES rank_periods(period_id),
    user_id TEXT NOT NULL,
    score BIGINT NOT NULL,
    reached_at BIGINT NOT NULL,
    PRIMARY KEY(period_id, user_id));
-- Ties sort by id in bytes, as in SQLite, whatever the database's locale: the ranking's
-- ORDER BY and comparisons name the same collation.
CREATE INDEX IF NOT EXISTS rank_order
    ON rank_scores(period_id, score DESC, reached_at, user_id COLLATE "C");

-- Cloud ids compare without case: the unique index is on the lower-case form.
CREATE TABLE IF NOT EXISTS cloud_accounts(
    cloud_id TEXT NOT NULL,
    user_id TEXT NOT NULL UNIQUE REFERENCES users(user_id),
    password_hash TEXT NOT NULL,
    created_at BIGINT NOT NULL);
CREATE UNIQUE INDEX IF NOT EXISTS cloud_accounts_id ON cloud_accounts(lower(cloud_id));

CREATE TABLE IF NOT EXISTS invitations(
    invitee TEXT PRIMARY KEY,
    inviter TEXT NOT NULL,
    invited_at BIGINT NOT NULL,
    welcomed_at BIGINT);

CREATE TABLE IF NOT EXISTS games(
    game_no BIGSERIAL PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES users(user_id),
    seed BIGINT NOT NULL,
    level INTEGER NOT NULL,
    started_at BIGINT NOT NULL,
    ended_at BIGINT,
    accepted INTEGER,
    verdict TEXT,
    score BIGINT,
    coins BIGINT);
CREATE INDEX IF NOT EXISTS games_by_user ON games(user_id, game_no);

CREATE TABLE IF NOT EXISTS coin_accounts(
    user_id TEXT PRIMARY KEY REFERENCES users(user_id),
    balance BIGINT NOT NULL CHECK(balance >= 0));
CREATE TABLE IF NOT EXISTS coin_ledger(
    entry_no BIGSERIAL PRIMARY KEY,
    user_id TEXT NOT NULL,
    delta BIGINT NOT NULL,
    reason TEXT NOT NULL,
    at BIGINT NOT NULL);

CREATE TABLE IF NOT EXISTS attempts(
    key TEXT PRIMARY KEY,
    attempts INTEGER NOT NULL,
    last_at BIGINT NOT NULL);

CREATE TABLE IF NOT EXISTS device_secrets(
    device_id TEXT PRIMARY KEY,
    secret_hash TEXT NOT NULL UNIQUE,
    issued_at BIGINT NOT NULL);

CREATE TABLE IF NOT EXISTS settings(
    name TEXT PRIMARY KEY,
    value TEXT NOT NULL);
)SQL");
    // Makes the tables visible to other sessions and lets the next waiting server proceed.
    conn.Exec("COMMIT");
}

}  // namespace qxs::store
