#include "platform/services/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "platform/core/log.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBusyMilliseconds = 2000;  // another program may be in the middle of a write
constexpr uintmax_t kRoomForWrites =
    uintmax_t{256} * 1024;  // bytes: a record, its journal and the pages that they touch
constexpr std::string_view kHeader{"SQLite format 3\0", 16};
// Names the copy of a store that was set aside, until the player has been told of it.
constexpr std::string_view kSetAsideKey = "store.setAside";

class DamagedStore : public StoreError {
public:
    using StoreError::StoreError;
};

bool HasRoomForWrites(const fs::path& folder) {
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    return error || space.available >= kRoomForWrites;
}

StoreCause CauseOfErrno(int number) {
    switch (number) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return StoreCause::Full;
        case EROFS:
        case EACCES:
        case EPERM: return StoreCause::ReadOnly;
        case EWOULDBLOCK: return StoreCause::Busy;
        default: return StoreCause::Other;
    }
}

/// `systemError` is errno just after the failure: the library does not keep it for every kind of failed write.
StoreCause CauseOf(sqlite3* database, int code, int systemError) {
    switch (code & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return StoreCause::Busy;
        case SQLITE_FULL: return StoreCause::Full;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH: return StoreCause::ReadOnly;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN: {
            const int kept = database ? sqlite3_system_errno(database) : 0;
            return CauseOfErrno(kept != 0 ? kept : systemError);
        }
        default: return StoreCause::Other;
    }
}

std::string_view Explanation(StoreCause cause) {
    switch (cause) {
        case StoreCause::ReadOnly: return "the folder or the file is read-only";
        case StoreCause::Full: return "the disk is full";
        case StoreCause::Busy: return "another program holds the file";
        case StoreCause::OtherCopy: return "another copy of the game uses this folder";
        case StoreCause::Other: break;
    }
    return "it could not be written";
}

bool HoldsData(const fs::path& file) {
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    return error ? error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory : size > 0;
}

/// Why the file at the path cannot be a store; empty when it may be one. Nothing that is not a plain file is opened:
/// a pipe would never answer.
std::string WhyNoStore(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error || !fs::exists(status)) return {};  // opening reports what else is wrong
    if (!fs::is_regular_file(status)) return "it is not a file";
    if (fs::file_size(file, error) == 0 || error) return {};
    std::ifstream stream(file, std::ios::binary);
    std::string start(kHeader.size(), '\0');
    if (!stream.read(start.data(), static_cast<std::streamsize>(start.size()))) {
        return stream.gcount() > 0 ? "it is too short to be a store" : "";
    }
    return start == kHeader ? "" : "it is not a store";
}

bool MayWrite(const fs::path& path) {
    return access(path.c_str(), W_OK) == 0 || errno == ENOENT;
}

}  // namespace

void SqliteStore::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SqliteStore::SqliteStore(fs::path file) : m_file(std::move(file)) {
    std::error_code ignored;  // opening the file reports it
    fs::create_directories(m_file.parent_path(), ignored);
    if (!HoldFolder()) {
        Log::Warning("Another copy of the game uses {}: this one saves nothing", m_file.parent_path().string());
        try {
            Open(true);
        } catch (const StoreError&) {
            m_database.reset();  // the other copy has yet to make it
        }
        m_state = {StoreState::Kind::CannotSave, StoreCause::OtherCopy, m_file.string()};
        m_refusesWrites = true;
        return;
    }
    try {
        if (const std::string why = WhyNoStore(m_file); !why.empty()) throw DamagedStore(why);
        // On a first start the file is made by the first write: making it here would wait for the disk twice
        // before the first picture.
        std::error_code error;
        if (fs::symlink_status(m_file, error).type() != fs::file_type::not_found) Open();
        CheckWritable();
    } catch (const DamagedStore& error) {
        Log::Warning("The store {} cannot be used: {}", m_file.string(), error.what());
        m_database.reset();
        SetAside();
    } catch (const StoreError& error) {
        m_database.reset();
        m_state = {StoreState::Kind::CannotSave, error.cause(), m_file.string()};
        if (HoldsData(m_file)) {
            Log::Warning("The store cannot be read, and is left as it is: {}", error.what());
            m_state.kind = StoreState::Kind::Unreadable;
            m_refusesWrites = true;
        } else {
            Log::Warning("Nothing can be saved: {}", error.what());
        }
    }
}

SqliteStore::~SqliteStore() {
    m_database.reset();
    if (m_lock >= 0) close(m_lock);
}

bool SqliteStore::HoldFolder() {
    const fs::path lock = m_file.string() + ".lock";
    m_lock = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_lock < 0) m_lock = open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    // A folder that takes no lock file takes no store either.
    if (m_lock < 0) return true;
    return flock(m_lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

void SqliteStore::Open(bool readOnly, bool beginWrite) {
    sqlite3* database = nullptr;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int code = sqlite3_open_v2(m_file.c_str(), &database, flags, nullptr);
    m_database.reset(database);
    try {
        if (code != SQLITE_OK) Fail(code);
        sqlite3_busy_timeout(database, kBusyMilliseconds);
        Run("PRAGMA synchronous = EXTRA");
        if (Run("PRAGMA integrity_check(1)") != "ok") {
            throw DamagedStore(fmt::format("{}: it is damaged", m_file.string()));
        }
        if (beginWrite) Run("BEGIN IMMEDIATE");
        if (!readOnly) Run("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        Run("SELECT key, value FROM entries LIMIT 1");
        if (const std::optional<std::string> kept = Run("SELECT value FROM entries WHERE key = ?", {kSetAsideKey})) {
            m_state = {StoreState::Kind::SetAside, StoreCause::Other, *kept};
        }
    } catch (const StoreError&) {
        m_database.reset();
        throw;
    }
}

void SqliteStore::CheckWritable() {
    // A write also makes a journal beside the file. A full disk lets the file open and refuses only the first write.
    const fs::path folder = m_file.parent_path();
    const bool mayWrite = MayWrite(folder) && MayWrite(m_file);
    if (m_database && sqlite3_db_readonly(m_database.get(), "main") != 0 && mayWrite) {
        throw DamagedStore("its header refuses writes, though the folder takes them");
    }
    if (m_state.kind == StoreState::Kind::SetAside) return;
    if (!mayWrite) {
        m_state = {StoreState::Kind::CannotSave, StoreCause::ReadOnly, m_file.string()};
    } else if (!HasRoomForWrites(folder)) {
        m_state = {StoreState::Kind::CannotSave, StoreCause::Full, m_file.string()};
    }
    if (m_state.kind == StoreState::Kind::CannotSave) {
        Log::Warning("Nothing can be saved: {}: {}", m_file.string(), Explanation(m_state.cause));
    }
}

void SqliteStore::SetAside() {
    fs::path kept;
    for (int number = 1; kept.empty() || fs::exists(fs::symlink_status(kept)); ++number) {
        kept = fmt::format("{}.damaged-{}", m_file.string(), number);
    }
    const auto cannot = [this](std::string_view why, StoreCause cause) {
        Log::Warning("{} cannot be set aside: {}", m_file.string(), why);
        m_database.reset();
        m_state = {StoreState::Kind::CannotSetAside, cause, m_file.string()};
        m_refusesWrites = true;
    };

    std::error_code error;
    fs::rename(m_file, kept, error);
    if (error) return cannot(error.message(), CauseOfErrno(error.value()));
    fs::rename(m_file.string() + "-journal", kept.string() + "-journal", error);  // there rarely is one
    try {
        BeginAfresh(kept);
        Log::Warning("It is kept as {}", kept.string());
    } catch (const StoreError& failure) {
        // Put back, it is set aside at the next start, when there may be room for a new store.
        m_database.reset();
        fs::remove(m_file, error);
        fs::remove(m_file.string() + "-journal", error);
        fs::rename(kept, m_file, error);
        fs::rename(kept.string() + "-journal", m_file.string() + "-journal", error);
        cannot(failure.what(), failure.cause());
    }
}

void SqliteStore::BeginAfresh(const fs::path& kept) {
    // The new store says from its first moment which copy was kept, so that a player who quits before anything else
    // is saved is told again.
    OpenWriting("INSERT OR REPLACE INTO entries(key, value) VALUES(?, ?)", {kSetAsideKey, kept.string()});
    m_state = {StoreState::Kind::SetAside, StoreCause::Other, kept.string()};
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

void SqliteStore::Acknowledge() {
    if (m_state.kind != StoreState::Kind::SetAside) return;
    Write("DELETE FROM entries WHERE key = ?", {kSetAsideKey});
    m_state = {};
}

void SqliteStore::Write(const char* sql, std::initializer_list<std::string_view> arguments) {
    if (m_refusesWrites) {
        throw StoreError(fmt::format("{}: nothing is written ({})", m_file.string(), Explanation(m_state.cause)),
                         m_state.cause);
    }
    try {
        if (m_database) {
            Run(sql, arguments);
        } else {
            OpenWriting(sql, arguments);
        }
    } catch (const StoreError& error) {
        throw StoreError(fmt::format("{} ({})", error.what(), Explanation(error.cause())), error.cause());
    }
    if (m_state.kind == StoreState::Kind::CannotSave) m_state = {};
}

void SqliteStore::OpenWriting(const char* sql, std::initializer_list<std::string_view> arguments) {
    Open(false, true);
    try {
        Run(sql, arguments);
        Run("COMMIT");
    } catch (const StoreError&) {
        m_database.reset();  // which takes back the table with the write, so that the next write makes both again
        throw;
    }
}

std::optional<std::string> SqliteStore::Run(const char* sql, std::initializer_list<std::string_view> arguments) const {
    sqlite3_stmt* prepared = nullptr;
    if (const int code = sqlite3_prepare_v2(m_database.get(), sql, -1, &prepared, nullptr)) Fail(code);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, &sqlite3_finalize);

    int position = 0;
    for (const std::string_view argument : arguments) {
        const char* text = argument.empty() ? "" : argument.data();  // a null pointer would bind NULL
        const int code = sqlite3_bind_text64(prepared, ++position, text, argument.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (code != SQLITE_OK) Fail(code);
    }

    const int code = sqlite3_step(prepared);
    if (code == SQLITE_DONE) return std::nullopt;
    if (code != SQLITE_ROW) Fail(code);
    const char* bytes = static_cast<const char*>(sqlite3_column_blob(prepared, 0));
    return bytes ? std::string(bytes, sqlite3_column_bytes(prepared, 0)) : std::string();
}

void SqliteStore::Fail(int code) const {
    const int systemError = errno;
    const std::string message = fmt::format("{}: {}", m_file.string(), sqlite3_errstr(code));
    // A plain error means that a statement does not fit the file's tables.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) throw DamagedStore(message);
    StoreCause cause = CauseOf(m_database.get(), code, systemError);
    // The library tells only that a write or an open failed; the folder may say why.
    if (cause == StoreCause::Other && (code == SQLITE_IOERR || code == SQLITE_CANTOPEN)) {
        const fs::path folder = m_file.parent_path();
        rlimit limit{};
        const bool sizeLimited = getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
        if (!MayWrite(folder) || !MayWrite(m_file)) {
            cause = StoreCause::ReadOnly;
        } else if (!HasRoomForWrites(folder) || (code == SQLITE_IOERR && sizeLimited)) {
            cause = StoreCause::Full;
        }
    }
    throw StoreError(message, cause);
}
