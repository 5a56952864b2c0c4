/*
 * Prepares the SQLite file for the pages: connection settings first, then tables and salt in one
 * transaction. The salt is stored on the first opening, and later openings read the same one back.
 * It keys the digests that `Conceal` gives, so replacing it would orphan the account names stored
 * as digests and change the players' secrets.
 */
#include "standin/backend/Store.h"

#include "engine/codec/Digest.h"

namespace tilewyrm::backend {
namespace {

constexpr int kBusyTimeoutMs = 2000;

// `IF NOT EXISTS` leaves an existing table as it is, so a column changed here does not reach older
// files. A `uid` is the server and the id run together, "s2" and 15 giving "s215"; server codes of
// equal length keep that unambiguous.
constexpr char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS salt (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY,
    name_digest TEXT NOT NULL UNIQUE,
    password_salt TEXT NOT NULL,
    password_digest TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS players (
    id INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts,
    server TEXT NOT NULL,
    uid TEXT GENERATED ALWAYS AS (server || id) STORED UNIQUE,
    nickname TEXT NOT NULL UNIQUE,
    save_password_digest TEXT NOT NULL DEFAULT '',
    save_version INTEGER,
    save TEXT,
    UNIQUE (account, server));
CREATE TABLE IF NOT EXISTS scores (
    id INTEGER PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players,
    kind INTEGER NOT NULL,
    period_end INTEGER NOT NULL,
    score INTEGER NOT NULL,
    time INTEGER NOT NULL,
    country TEXT NOT NULL,
    continent TEXT NOT NULL,
    ext1 TEXT NOT NULL,
    ext2 TEXT NOT NULL,
    icon INTEGER NOT NULL,
    iconk INTEGER NOT NULL,
    UNIQUE (kind, period_end, player));
-- A file from before these is given them when it is opened, entries and all.
CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (kind, period_end, score DESC, time);
CREATE INDEX IF NOT EXISTS scores_by_score ON scores (kind, score);
CREATE INDEX IF NOT EXISTS scores_by_player ON scores (player, kind, period_end);
CREATE TABLE IF NOT EXISTS orders (
    number TEXT PRIMARY KEY,
    digest TEXT NOT NULL,
    time INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS redemptions (
    code TEXT NOT NULL,
    player INTEGER NOT NULL REFERENCES players,
    attempt TEXT NOT NULL,
    PRIMARY KEY (code, player));
CREATE TABLE IF NOT EXISTS logs (
    id INTEGER PRIMARY KEY,
    time INTEGER NOT NULL,
    version TEXT NOT NULL,
    text TEXT NOT NULL);
)sql";

}  // namespace

Store::Store(const std::filesystem::path& file)
    : database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs) {
    // SQLite ignores a change of `foreign_keys` inside a transaction, so these run before
    // `Begin()`.
    database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    auto transaction = Begin();
    database.exec(kSchema);
    // On a file that has its salt, the fixed id 1 collides and the new token is dropped.
    Run("INSERT OR IGNORE INTO salt VALUES (1, ?)", Digest::RandomToken());
    salt = database.execAndGet("SELECT value FROM salt").getString();
    transaction.commit();
}

std::string Store::Conceal(const std::string& text) const {
    return Digest::HmacSha256(salt, text);
}

}  // namespace tilewyrm::backend
