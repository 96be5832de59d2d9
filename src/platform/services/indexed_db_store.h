#pragma once

#include <map>
#include <string>

#include "platform/services/key_value_store.h"

/// The browser's store: the entries of the page's IndexedDB database, which the page has read in full before the game
/// starts (indexed_db_store.js). Each write is handed to the database before it returns, in a transaction of its own
/// that the browser commits even when the page is closed or reloaded straight after.
class IndexedDbStore final : public KeyValueStore {
public:
    IndexedDbStore();

    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void Remove(std::string_view key) override;
    StoreState state() const override;
    void Acknowledge() override;

private:
    void ThrowIfFailed() const;

    std::map<std::string, std::string, std::less<>> m_entries;
};
