#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Why the store refuses a write.
enum class StoreCause {
    Other,
    ReadOnly,   // the folder or the file may not be written
    Full,       // the disk has no room
    Busy,       // another program holds the file
    OtherCopy,  // another copy of the game uses the same folder
};

/// The store could not be read or written. The message names its file and the cause.
class StoreError : public std::runtime_error {
public:
    explicit StoreError(const std::string& message, StoreCause cause = StoreCause::Other)
        : std::runtime_error(message), m_cause(cause) {}

    StoreCause cause() const { return m_cause; }

private:
    StoreCause m_cause;
};

/// What the player has to be told about the store when the game starts.
struct StoreState {
    enum class Kind {
        Usable,
        SetAside,        // a file that could not be used was kept aside, and an empty store begun
        CannotSave,      // it reads, but refuses writes
        CannotSetAside,  // a file that could not be used is still in the way; it reads as empty and refuses writes
        Unreadable,      // it could not be read, and refuses writes so as not to replace what it holds
    };

    Kind kind = Kind::Usable;
    StoreCause cause = StoreCause::Other;
    std::string file;  // the store, or for SetAside the copy that was kept
};

/// Texts that outlive the process. A write is durable once it returns; one that fails throws a `StoreError` and leaves
/// the old value.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::string_view value) = 0;
    virtual void Remove(std::string_view key) = 0;

    /// A set-aside is reported at every start until `Acknowledge` has been written.
    virtual StoreState state() const = 0;
    /// The player has been told of the state. Throws a `StoreError` when that cannot be written.
    virtual void Acknowledge() = 0;
};
