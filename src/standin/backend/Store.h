#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <SQLiteCpp/VariadicBind.h>

#include <filesystem>
#include <string>

namespace tilewyrm::backend {

/// The server's SQLite database. Values reach it only as bound parameters.
class Store {
public:
    /// Opens the file, making it and its tables when they are missing.
    explicit Store(const std::filesystem::path& file);

    /// Step through the rows with `executeStep()`.
    template <class... Values>
    SQLite::Statement Query(const char* sql, const Values&... values) {
        SQLite::Statement statement(database, sql);
        SQLite::bind(statement, values...);
        return statement;
    }

    template <class... Values>
    bool Exists(const char* sql, const Values&... values) {
        return Query(sql, values...).executeStep();
    }

    /// Returns the number of rows changed.
    template <class... Values>
    int Run(const char* sql, const Values&... values) {
        return Query(sql, values...).exec();
    }

    /// Its commit returns once the changes are on disk.
    SQLite::Transaction Begin() { return SQLite::Transaction(database, SQLite::TransactionBehavior::IMMEDIATE); }

    /// A digest of `text` under this database's own salt: it can be looked up, but not read back.
    std::string Conceal(const std::string& text) const;

private:
    SQLite::Database database;
    std::string salt;
};

}  // namespace tilewyrm::backend
