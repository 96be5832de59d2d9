#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// The store could not be read or written. The message names its file and the cause.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Texts that outlive the process. A write is durable once it returns; one that fails throws a `StoreError` and leaves
/// the old value.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::string_view value) = 0;
    virtual void Remove(std::string_view key) = 0;

    /// Whether a damaged store was set aside, and an empty one begun, since the last call.
    virtual bool TakeDamageReport() = 0;
    /// False when the store is known to refuse writes.
    virtual bool IsWritable() const = 0;
};
