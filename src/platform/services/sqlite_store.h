#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>

#include "platform/services/key_value_store.h"

struct sqlite3;

/// The store as an SQLite file with one table, `entries(key, value)`. It holds its folder for as long as it lives, so
/// that a second copy of the game on the same folder reads but never writes.
class SqliteStore final : public KeyValueStore {
public:
    /// Never throws: what keeps the file from being used is its `state()`. A file that is no store is renamed and an
    /// empty one begun; where no file can be made, the store reads as empty until a write succeeds. A file that may
    /// hold a good record but cannot be read is left alone, and nothing is written over it.
    explicit SqliteStore(std::filesystem::path file);
    ~SqliteStore() override;

    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void Remove(std::string_view key) override;
    StoreState state() const override { return m_state; }
    void Acknowledge() override;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    bool HoldFolder();
    /// With `beginWrite`, leaves a write begun, in which the table is made where the file has none.
    void Open(bool readOnly = false, bool beginWrite = false);
    /// Opens the file and makes the write in one transaction with the table, where the file is new: a first write
    /// then waits for the disk once, not twice.
    void OpenWriting(const char* sql, std::initializer_list<std::string_view> arguments);
    void CheckWritable();
    void SetAside();
    void BeginAfresh(const std::filesystem::path& kept);
    void Write(const char* sql, std::initializer_list<std::string_view> arguments);
    /// The first column of the first row.
    std::optional<std::string> Run(const char* sql, std::initializer_list<std::string_view> arguments = {}) const;
    [[noreturn]] void Fail(int code) const;

    std::filesystem::path m_file;
    std::unique_ptr<sqlite3, Closer> m_database;  // empty while the file cannot be used
    int m_lock = -1;
    StoreState m_state;
    bool m_refusesWrites = false;  // what it holds, or another copy's writes, must not be replaced
};
