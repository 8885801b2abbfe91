// The saved game as one SQLite table. Write-ahead logging makes a frame's transaction cheap and whole under a kill.
#include <sqlite3.h>

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using Database = std::unique_ptr<sqlite3, decltype([](sqlite3* handle) { sqlite3_close(handle); })>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* handle) { sqlite3_finalize(handle); })>;

constexpr int millisecondsToWaitForLock = 50;

// Gives null on failure. SQLite may hand out a handle even then, so the handle gets its owner
// before the result is checked, and is closed either way.
Database open(const std::string& path, int flags) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    Database database(handle);
    if (result != SQLITE_OK) return nullptr;
    sqlite3_busy_timeout(handle, millisecondsToWaitForLock);
    return database;
}

// For a disk on which not even a lock file can be made.
Database openWithoutLocks(const std::string& path) {
    std::string address = "file:";
    // Every byte is escaped, so that a "?" or "#" in the path is not taken as the end of the file
    // name: "a?" becomes "%61%3f". The unsigned type keeps bytes above 127 to two digits.
    for (const unsigned char letter : path) address += fmt::format("%{:02x}", letter);
    return open(address + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

bool run(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Gives null if the SQL cannot be compiled, for instance when the table is missing, so callers
// check before they step.
Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* handle = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &handle, nullptr);
    return Statement(handle);
}

std::string textOf(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // A NULL column has no text and becomes an empty string. Taking the length from SQLite keeps
    // text that has a zero character inside.
    return text ? std::string(text, std::size_t(sqlite3_column_bytes(row, column))) : std::string();
}

PreferenceValue valueOf(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_FLOAT: return float(sqlite3_column_double(row, column));
        case SQLITE_TEXT: return textOf(row, column);
        case SQLITE_INTEGER: {
            const auto number = sqlite3_column_int64(row, column);
            // With a 32-bit int, 3000000000 changes when narrowed, so it is given up for a default
            // value instead of turning into some other number.
            if (number != int(number)) return {};
            return int(number);
        }
        default: return {};
    }
}

// The difference decides what load does with the file: a damaged one may be moved aside and
// replaced, an unreachable one is left where it is.
enum class Reading { whole, damaged, unreachable };

// Fills values from the table after checking the whole file. They count only if the result is
// whole, since a failure partway leaves the rows read up to then.
Reading read(sqlite3* database, PreferenceValues& values) {
    values.clear();
    if (!database) return Reading::unreachable;
    // This looks at the connection's latest error, so it has to run before any other statement
    // does. SQLITE_ERROR counts as damage because a file without the preferences table gives that
    // code; a lock held elsewhere gives another and means unreachable.
    const auto failure = [database] {
        const int code = sqlite3_errcode(database);
        const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
        return damaged ? Reading::damaged : Reading::unreachable;
    };
    const Statement check = prepare(database, "PRAGMA integrity_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return failure();
    if (textOf(check.get(), 0) != "ok") return Reading::damaged;

    const Statement rows = prepare(database, "SELECT key, value FROM preferences");
    if (!rows) return failure();
    int step = 0;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) values[textOf(rows.get(), 0)] = valueOf(rows.get(), 1);
    return step == SQLITE_DONE ? Reading::whole : failure();
}

// An empty value stands for a deletion. That statement has one parameter, and none of the three
// tests below then binds a second.
bool writeOne(sqlite3* database, const std::string& key, const PreferenceValue& value) {
    const Statement statement = prepare(database, std::holds_alternative<std::monostate>(value)
                                                      ? "DELETE FROM preferences WHERE key = ?"
                                                      : "REPLACE INTO preferences(key, value) VALUES(?, ?)");
    if (!statement) return false;
    // SQLITE_STATIC makes no copy, which works because key and value outlive the statement.
    sqlite3_bind_text(statement.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
    if (const auto* number = std::get_if<int>(&value)) sqlite3_bind_int(statement.get(), 2, *number);
    if (const auto* number = std::get_if<float>(&value)) sqlite3_bind_double(statement.get(), 2, *number);
    if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text(statement.get(), 2, text->data(), int(text->size()), SQLITE_STATIC);
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

// Gives the reason if it failed, and then nothing was written.
std::optional<std::string> write(sqlite3* database, const PreferenceValues& values) {
    if (!database) return "it cannot be opened";
    // IMMEDIATE takes the write lock at the start, so a database locked by another fails here and
    // not halfway through. After the first failure the remaining values are skipped.
    bool written =
        run(database, "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    for (const auto& [key, value] : values) written = written && writeOne(database, key, value);
    if (written && run(database, "COMMIT")) return std::nullopt;
    // Read before the rollback, which would replace the message with its own outcome.
    std::string reason = sqlite3_errmsg(database);
    run(database, "ROLLBACK");
    return reason;
}

// The file appears only once it is whole.
bool writeNewDatabase(const std::string& path, const PreferenceValues& values) {
    const Database memory = open(":memory:", SQLITE_OPEN_READWRITE);
    // The database is built in memory first and written out as bytes. write returns a reason when
    // it fails, so a result here means failure.
    if (write(memory.get(), values)) return false;
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(memory.get(), "main", &size, 0), sqlite3_free);
    return bytes && writeFile(path, {reinterpret_cast<const char*>(bytes.get()), std::size_t(size)});
}

class PreferenceDatabase : public PreferenceStorage {
public:
    explicit PreferenceDatabase(const std::string& folder)
        : path(folder + "/preferences.db"), copyPath(folder + "/preferences.last-good.db") {}

    // Settles leaveAlone and unwritten, which store goes by, so it has to come before the first
    // store.
    PreferenceValues load() override {
        PreferenceValues values;
        if (!fileExists(path)) {
            // Even an empty database gets its table, as the next start would otherwise take the
            // file for a damaged one.
            writeNewDatabase(path, values);
            return values;
        }
        // The connection is a temporary that closes at the end of this statement, so the file is
        // not held open when setAside renames it.
        Reading reading = read(open(path, SQLITE_OPEN_READWRITE).get(), values);
        if (reading == Reading::whole) {
            // The copy is renewed only after a whole read, so damage never spreads to it. It holds
            // the values of that start, not later ones.
            writeNewDatabase(copyPath, values);
            return values;
        }
        if (reading == Reading::unreachable && read(openWithoutLocks(path).get(), values) == Reading::whole)
            return values;

        const bool hasCopy = read(openWithoutLocks(copyPath).get(), values) == Reading::whole;
        if (!hasCopy) values.clear();
        const char* source = hasCopy ? "the copy made at the last good start" : "a new game";
        const auto aside = reading == Reading::damaged ? setAside() : std::nullopt;
        if (aside) {
            log::warning("The saved game was damaged and is kept as {}; going on from {}.", *aside, source);
            // If the new file cannot be written now, the recovered values wait in unwritten and go
            // out with the first store.
            if (!writeNewDatabase(path, values)) unwritten = values;
        } else {
            log::warning("The saved game {} cannot be read; going on from {}, without saving.", path, source);
            // Reached when the file was unreachable, or damaged but impossible to move. From here
            // on store refuses, so the file is not overwritten.
            leaveAlone = true;
        }
        return values;
    }

    bool store(const PreferenceValues& changes) override {
        if (leaveAlone) return false;
        // True on the first store and after each failed one, which drops its connection so that
        // the next opens the file afresh.
        if (!database) {
            database = open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            if (database) run(database.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        }
        // Changes that failed to save are kept and newer ones win: after a failed {a: 1}, storing
        // {a: 2, b: 3} writes a as 2 and b as 3.
        for (const auto& [key, value] : changes) unwritten[key] = value;
        const auto failure = write(database.get(), unwritten);
        // Warns at the first failure of a row, not each time; a success in between lets it warn
        // again.
        if (failure && !failing) log::warning("Progress cannot be saved to {} ({}); playing on.", path, *failure);
        failing = failure.has_value();
        if (failing)
            database.reset();
        else
            unwritten.clear();
        return !failing;
    }

private:
    std::optional<std::string> setAside() const {
        std::error_code error;
        std::string aside = path + ".damaged";
        // Earlier damaged files are kept: the names tried are .damaged, then .damaged-2,
        // .damaged-3 and so on.
        for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.damaged-{}", path, number);
        fs::rename(path, aside, error);
        if (error) return std::nullopt;
        // SQLite finds these files by the database's name, so one left behind would be matched
        // with the new file at the old path. Those that do not exist just fail to move, which is
        // ignored.
        for (const char* companion : {"-wal", "-shm", "-journal"})
            fs::rename(path + companion, aside + companion, error);
        return aside;
    }

    std::string path, copyPath;
    Database database;
    PreferenceValues unwritten;
    bool failing = false;
    bool leaveAlone = false;  // the file may hold progress that this run has not seen
};

}  // namespace

std::unique_ptr<PreferenceStorage> openPreferenceDatabase(const std::string& folder) {
    return std::make_unique<PreferenceDatabase>(folder);
}

}  // namespace engine
