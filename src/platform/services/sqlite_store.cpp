#include "platform/services/sqlite_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include "platform/core/log.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBusyMilliseconds = 2000;  // another copy of the game may be in the middle of a write
constexpr uintmax_t kRoomForWrites =
    uintmax_t{256} * 1024;  // bytes: a record, its journal and the pages that they touch

bool HasRoomForWrites(const fs::path& folder) {
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    return error || space.available >= kRoomForWrites;
}

class DamagedStore : public StoreError {
public:
    using StoreError::StoreError;
};

[[noreturn]] void Fail(const fs::path& file, int code) {
    const std::string message = fmt::format("{}: {}", file.string(), sqlite3_errstr(code));
    // A plain error means that a statement does not fit the file's tables.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) throw DamagedStore(message);
    throw StoreError(message);
}

bool HoldsData(const fs::path& file) {
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    return error ? error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory : size > 0;
}

}  // namespace

void SqliteStore::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SqliteStore::SqliteStore(fs::path file) : m_file(std::move(file)) {
    try {
        Open();
    } catch (const DamagedStore& error) {
        Log::Warning("The store is damaged: {}", error.what());
        SetAside();
        Open();
    } catch (const StoreError& error) {
        if (HoldsData(m_file)) throw;
        Log::Warning("Nothing can be saved: {}", error.what());
        m_writable = false;
    }
}

void SqliteStore::Open() {
    std::error_code ignored;  // opening the file reports it
    fs::create_directories(m_file.parent_path(), ignored);

    sqlite3* database = nullptr;
    const int code = sqlite3_open(m_file.c_str(), &database);
    m_database.reset(database);
    try {
        if (code != SQLITE_OK) Fail(m_file, code);
        sqlite3_busy_timeout(database, kBusyMilliseconds);
        Run("PRAGMA synchronous = EXTRA");
        if (Run("PRAGMA integrity_check(1)") != "ok") Fail(m_file, SQLITE_CORRUPT);
        Run("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        Run("SELECT key, value FROM entries LIMIT 1");
    } catch (const StoreError&) {
        m_database.reset();
        throw;
    }
    // A write also makes a journal beside the file. A full disk lets the file open and refuses only the first write.
    m_writable = sqlite3_db_readonly(database, "main") == 0 && access(m_file.parent_path().c_str(), W_OK) == 0 &&
                 HasRoomForWrites(m_file.parent_path());
}

void SqliteStore::SetAside() {
    fs::path target;
    for (int number = 1; target.empty() || fs::exists(target); ++number) {
        target = fmt::format("{}.damaged-{}", m_file.string(), number);
    }
    std::error_code error;
    fs::rename(m_file, target, error);
    if (error) {
        throw StoreError(fmt::format("{} is damaged and cannot be set aside: {}", m_file.string(), error.message()));
    }
    fs::rename(m_file.string() + "-journal", target.string() + "-journal", error);  // there rarely is one
    Log::Warning("It is kept as {}", target.string());
    m_damageToReport = true;
}

std::optional<std::string> SqliteStore::Get(std::string_view key) const {
    return m_database ? Run("SELECT value FROM entries WHERE key = ?", {key}) : std::nullopt;
}

void SqliteStore::Set(std::string_view key, std::string_view value) {
    // Settings are stored again at every scene start; waiting for the disk then would cost a frame.
    if (Get(key) != value) Write("INSERT OR REPLACE INTO entries(key, value) VALUES(?, ?)", {key, value});
}

void SqliteStore::Remove(std::string_view key) {
    if (Get(key)) Write("DELETE FROM entries WHERE key = ?", {key});
}

bool SqliteStore::TakeDamageReport() {
    return std::exchange(m_damageToReport, false);
}

void SqliteStore::Write(const char* sql, std::initializer_list<std::string_view> arguments) {
    try {
        if (!m_database) Open();
        Run(sql, arguments);
        m_writable = true;
    } catch (const StoreError& error) {
        m_writable = false;
        throw StoreError(fmt::format("{} (is the folder read-only, or the disk full?)", error.what()));
    }
}

std::optional<std::string> SqliteStore::Run(const char* sql, std::initializer_list<std::string_view> arguments) const {
    sqlite3_stmt* prepared = nullptr;
    if (const int code = sqlite3_prepare_v2(m_database.get(), sql, -1, &prepared, nullptr)) Fail(m_file, code);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, &sqlite3_finalize);

    int position = 0;
    for (const std::string_view argument : arguments) {
        const char* text = argument.empty() ? "" : argument.data();  // a null pointer would bind NULL
        const int code = sqlite3_bind_text64(prepared, ++position, text, argument.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (code != SQLITE_OK) Fail(m_file, code);
    }

    const int code = sqlite3_step(prepared);
    if (code == SQLITE_DONE) return std::nullopt;
    if (code != SQLITE_ROW) Fail(m_file, code);
    const char* bytes = static_cast<const char*>(sqlite3_column_blob(prepared, 0));
    return bytes ? std::string(bytes, sqlite3_column_bytes(prepared, 0)) : std::string();
}
