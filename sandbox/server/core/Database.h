#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/codec/Json.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wb::sandbox {

/// A statement's argument. Enumerations go in as numbers, arrays and objects as JSON text.
struct SqlArgument {
    template <class T>
    SqlArgument(const T& from) {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<int>(from);
        } else {
            value = json::Value(from);
        }
    }

    json::Value value;
};

/// SQLite with rows as JSON objects, so that a query whose columns are named after the wire's keys is a reply.
/// Columns declared BOOLEAN, or named with a closing '?', read as true or false, and columns declared JSON TEXT as
/// what their text says. NULL columns are left out. Errors throw std::runtime_error.
class Database {
public:
    using Arguments = std::initializer_list<SqlArgument>;

    /// In memory for an empty path. A file that is damaged or was made for another schema is put aside.
    Database(const std::filesystem::path& file, std::string_view schema);

    /// Runs several statements.
    void RunScript(const std::string& sql);
    /// Returns how many rows were changed.
    int Run(std::string_view sql, Arguments arguments = {});

    json::Array Rows(std::string_view sql, Arguments arguments = {});
    /// The first row; null when there is none.
    json::Value Row(std::string_view sql, Arguments arguments = {});
    /// The first column of every row.
    json::Array Column(std::string_view sql, Arguments arguments = {});
    /// The first column of the first row; 0 or empty when there is none.
    std::int64_t Int(std::string_view sql, Arguments arguments = {});
    std::string Text(std::string_view sql, Arguments arguments = {});
    bool Exists(std::string_view sql, Arguments arguments = {}) { return !Rows(sql, arguments).empty(); }

    /// Undoes everything that was done during its life, unless it was committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void Commit();

    private:
        Database& mDatabase;
    };

private:
    void Open(const std::filesystem::path& file, std::string_view schema);
    sqlite3_stmt* Prepare(std::string_view sql);
    [[noreturn]] void Fail(std::string_view sql);

    std::shared_ptr<sqlite3> mConnection;
    std::map<std::string, std::shared_ptr<sqlite3_stmt>, std::less<>> mStatements;
};

}  // namespace wb::sandbox
