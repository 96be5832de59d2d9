#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>

#include "platform/services/key_value_store.h"

struct sqlite3;

/// The store as an SQLite file with one table, `entries(key, value)`.
class SqliteStore final : public KeyValueStore {
public:
    /// A damaged file is renamed and an empty one begun. Where no file can be made, the store reads as empty and
    /// refuses writes. Throws a `StoreError` when a file is there and cannot be read, since it may hold a good record.
    explicit SqliteStore(std::filesystem::path file);

    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void Remove(std::string_view key) override;
    bool TakeDamageReport() override;
    bool IsWritable() const override { return m_writable; }

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void Open();
    void SetAside();
    void Write(const char* sql, std::initializer_list<std::string_view> arguments);
    /// The first column of the first row.
    std::optional<std::string> Run(const char* sql, std::initializer_list<std::string_view> arguments = {}) const;

    std::filesystem::path m_file;
    std::unique_ptr<sqlite3, Closer> m_database;  // empty while no file can be made
    bool m_writable = true;
    bool m_damageToReport = false;
};
