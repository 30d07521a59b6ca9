/*
 * Keeps one SQLite connection with a cache of prepared statements, and turns query results into
 * JSON. Queries go through Rows, which takes a statement from Prepare, binds the arguments, steps
 * to the end and converts each row; Run, Row, Column, Int and Text build on it. Failed statements
 * end in Fail, which throws UnusableFile for a damaged file, and the constructor answers that by
 * moving the file away and opening a new one. A Transaction uses the same connection, so whatever
 * runs between its start and its Commit belongs to it.
 */
#include "sandbox/server/core/Database.h"

#include <stdexcept>

#include <sqlite3.h>

#include "engine/codec/Codec.h"
#include "engine/log/Log.h"
#include "sandbox/server/core/PrivateFiles.h"

namespace wb::sandbox {
namespace {

constexpr int kBusyMilliseconds = 5000;

// Marks the failures that the constructor can cure with a new file. Thrown by a later statement,
// it reaches callers as a plain std::runtime_error.
class UnusableFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void Bind(sqlite3_stmt* statement, int index, const json::Value& value) {
    if (value.IsNull()) {
        sqlite3_bind_null(statement, index);
    } else if (value.IsBool()) {
        sqlite3_bind_int(statement, index, value.AsBool());
    } else if (value.IsInteger()) {
        sqlite3_bind_int64(statement, index, value.AsInt());
    } else if (value.IsNumber()) {
        sqlite3_bind_double(statement, index, value.AsDouble());
    } else {
        const std::string text = value.ToText();
        // SQLITE_TRANSIENT makes SQLite copy the text, which is gone before the statement is
        // stepped.
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
}

json::Member ReadColumn(sqlite3_stmt* statement, int column) {
    std::string name = sqlite3_column_name(statement, column);
    // SQLite knows a declared type only for plain columns and gives null for expressions. So a
    // computed flag needs the name: COUNT(*) > 0 AS "open?" becomes the member "open" with true or
    // false.
    const char* declaration = sqlite3_column_decltype(statement, column);
    const std::string_view declared = declaration ? declaration : "";
    const bool isQuestion = name.ends_with('?');
    if (isQuestion) name.pop_back();
    if (isQuestion || declared == "BOOLEAN") return {name, sqlite3_column_int(statement, column) != 0};

    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return {name, sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT: return {name, sqlite3_column_double(statement, column)};
        default: break;
    }
    // The text is fetched before its length, because the fetch may convert the value and so change
    // its number of bytes.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const std::string_view text(bytes, sqlite3_column_bytes(statement, column));
    return {name, declared == "JSON TEXT" ? json::Parse(text) : json::Value(text)};
}

json::Value ReadRow(sqlite3_stmt* statement) {
    std::vector<json::Member> members;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_column_type(statement, column) != SQLITE_NULL) members.push_back(ReadColumn(statement, column));
    }
    return json::Value::ObjectOf(std::move(members));
}

// ReadRow leaves NULL columns out, so a single column that is NULL arrives as an empty row and
// gives null here.
json::Value FirstMember(const json::Value& row) {
    return row.Members().empty() ? json::Value() : row.Members().front().second;
}

}  // namespace

Database::Database(const std::filesystem::path& file, std::string_view schema) {
    try {
        Open(file, schema);
    } catch (const UnusableFile& error) {
        // Statements go before the connection: sqlite3_close_v2 keeps a connection alive until its
        // last statement is finalized, and the file would still be open while it is renamed.
        mStatements.clear();
        mConnection.reset();
        const std::filesystem::path aside = files::KeepAside(file);
        log::Warning("Sandbox: starting a new world and keeping the old one as {}: {}", aside.string(), error.what());
        Open(file, schema);
    }
}

void Database::Open(const std::filesystem::path& file, std::string_view schema) {
    if (!file.empty()) {
        // SQLite gives its journal files the mode of the database.
        files::MakePrivateFolder(std::filesystem::absolute(file).parent_path());
        if (std::filesystem::exists(file) && !std::filesystem::is_regular_file(file)) {
            throw UnusableFile("it is not a file");
        }
        // Creating the file before SQLite opens it settles its mode from the start, whatever the
        // umask. Journals left by an earlier run keep their old mode, hence the loop.
        files::MakePrivateFile(file);
        for (const char* journal : {"-wal", "-shm"}) {
            if (std::filesystem::exists(file.string() + journal)) files::MakePrivateFile(file.string() + journal);
        }
    }
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    // The handle is stored before the result is checked, since a failed open usually yields one
    // too: Fail reads the message from it, and it has to be closed.
    mConnection.reset(connection, sqlite3_close_v2);
    if (opened != SQLITE_OK) Fail(file.string());
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    // SQLite opens files lazily, so a file that is no database is first noticed here. The journal
    // mode cannot change inside a transaction, so this precedes the one below.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA temp_store = MEMORY");

    // Seven hexadecimal digits are 28 bits, at most 268,435,455, which fits both an int and the
    // signed 32-bit user_version; eight could make std::stoi throw. A hash starting with 0000100
    // gives 256.
    const int version = std::stoi(codec::Md5Hex(schema).substr(0, 7), nullptr, 16);
    // The write lock is held from the check to the commit, so of two processes that open a new
    // file, the second waits and then finds the tables made.
    Transaction transaction(*this);
    if (Int("SELECT COUNT(*) FROM sqlite_schema") == 0) {
        RunScript(fmt::format("{} PRAGMA user_version = {};", schema, version));
    } else if (Int("PRAGMA user_version") != version) {
        throw UnusableFile("another version made it");
    }
    transaction.Commit();
}

void Database::RunScript(const std::string& sql) {
    if (sqlite3_exec(mConnection.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql);
}

int Database::Run(std::string_view sql, Arguments arguments) {
    Rows(sql, arguments);
    // SQLite counts only INSERT, UPDATE and DELETE, so after a statement such as BEGIN this is
    // still the count of an earlier one.
    return sqlite3_changes(mConnection.get());
}

json::Array Database::Rows(std::string_view sql, Arguments arguments) {
    // The deleter resets the statement rather than finalizing it, as the cache owns it. Bindings
    // survive a reset and are cleared separately, so an argument left out is NULL and not the
    // previous call's value.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(Prepare(sql), sqlite3_reset);
    sqlite3_clear_bindings(statement.get());
    int index = 0;
    for (const SqlArgument& argument : arguments) Bind(statement.get(), ++index, argument.value);

    json::Array rows;
    int step = 0;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) rows.push_back(ReadRow(statement.get()));
    if (step != SQLITE_DONE) Fail(sql);
    return rows;
}

json::Value Database::Row(std::string_view sql, Arguments arguments) {
    json::Array rows = Rows(sql, arguments);
    return rows.empty() ? json::Value() : std::move(rows.front());
}

json::Array Database::Column(std::string_view sql, Arguments arguments) {
    json::Array values = Rows(sql, arguments);
    for (json::Value& value : values) value = FirstMember(value);
    return values;
}

std::int64_t Database::Int(std::string_view sql, Arguments arguments) {
    return FirstMember(Row(sql, arguments)).AsInt();
}

std::string Database::Text(std::string_view sql, Arguments arguments) {
    return FirstMember(Row(sql, arguments)).ToText();
}

sqlite3_stmt* Database::Prepare(std::string_view sql) {
    if (const auto known = mStatements.find(sql); known != mStatements.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(mConnection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    if (!statement) Fail(sql);
    // Entries stay for the connection's life and are found by their exact text, so values belong
    // in the arguments: SQL with values written into it would add an entry for each.
    mStatements.emplace(sql, std::shared_ptr<sqlite3_stmt>(statement, sqlite3_finalize));
    return statement;
}

void Database::Fail(std::string_view sql) {
    // Code and message describe the connection's latest call, so Fail has to come before any other
    // use of it.
    const int code = sqlite3_errcode(mConnection.get());
    const char* message = sqlite3_errmsg(mConnection.get());
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) throw UnusableFile(message);
    throw std::runtime_error(fmt::format("{} in: {}", message, sql));
}

Database::Transaction::Transaction(Database& database) : mDatabase(database) {
    // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
    // halfway through. Transactions do not nest: a second BEGIN throws.
    mDatabase.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = mDatabase.mConnection.get();
    // Autocommit is back on after a commit, or when SQLite itself has rolled back, and nothing is
    // left to undo. The result is ignored because a destructor must not throw during unwinding.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    mDatabase.Run("COMMIT");
}

}  // namespace wb::sandbox
