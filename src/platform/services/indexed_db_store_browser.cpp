#include <emscripten.h>

#include <nlohmann/json.hpp>

#include "platform/services/indexed_db_store.h"

// The other half is indexed_db_store.js, which the page runs before the game. JavaScript, which the formatter would
// mangle.
// clang-format off
EM_JS(char*, StoredEntries, (), { return allocateUTF8(JSON.stringify(Module.store.Entries())); });
EM_JS(int, StoreWasDamaged, (), { return Module.store.TakeDamageReport() ? 1 : 0; });
EM_JS(char*, StoreFailure, (), { return Module.store.failure ? allocateUTF8(Module.store.failure) : 0; });
EM_JS(void, StorePut, (const char* key, const char* value), {
    Module.store.Put(UTF8ToString(key), UTF8ToString(value));
});
EM_JS(void, StoreDelete, (const char* key), { Module.store.Delete(UTF8ToString(key)); });
// clang-format on

namespace {

using Text = std::unique_ptr<char, decltype(&free)>;

// Names the copy of a damaged save that was kept aside, until the player has been told of it.
constexpr std::string_view kSetAsideKey = "store.setAside";
constexpr std::string_view kSetAsideName = "the browser's saved game (kept aside)";

}  // namespace

IndexedDbStore::IndexedDbStore() {
    const Text entries(StoredEntries(), &free);
    // Held by name: a range over the members of a temporary would outlive it, and read nothing, or worse.
    const nlohmann::json stored = nlohmann::json::parse(entries.get());
    for (const auto& [key, value] : stored.items()) {
        m_entries.emplace(key, value.get<std::string>());
    }
    if (StoreWasDamaged() != 0) {
        try {
            Set(kSetAsideKey, kSetAsideName);
        } catch (const StoreError&) {
            m_entries.insert_or_assign(std::string(kSetAsideKey), std::string(kSetAsideName));
        }
    }
}

std::optional<std::string> IndexedDbStore::Get(std::string_view key) const {
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) return std::nullopt;
    return found->second;
}

void IndexedDbStore::Set(std::string_view key, std::string_view value) {
    ThrowIfFailed();
    // Settings are stored again at every scene start; most of those writes change nothing.
    if (Get(key) == value) return;
    const std::string ownKey(key);
    const std::string ownValue(value);
    StorePut(ownKey.c_str(), ownValue.c_str());
    m_entries.insert_or_assign(ownKey, ownValue);
}

void IndexedDbStore::Remove(std::string_view key) {
    ThrowIfFailed();
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) return;
    StoreDelete(found->first.c_str());
    m_entries.erase(found);
}

StoreState IndexedDbStore::state() const {
    const Text failure(StoreFailure(), &free);
    if (failure) return {StoreState::Kind::CannotSave, StoreCause::Other, "the browser's saved game"};
    if (const std::optional<std::string> kept = Get(kSetAsideKey))
        return {StoreState::Kind::SetAside, StoreCause::Other, *kept};
    return {};
}

void IndexedDbStore::Acknowledge() {
    Remove(kSetAsideKey);
}

// A write that the browser refused after it was handed over (a full disk, say) can only be told at the next one.
void IndexedDbStore::ThrowIfFailed() const {
    const Text failure(StoreFailure(), &free);
    if (failure) throw StoreError(fmt::format("The browser refuses to save: {}", failure.get()));
}
