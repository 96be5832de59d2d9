#pragma once

// State that lasts for a whole game. `ResetProcessState` drops all of it, so that a test starts afresh.

/// Runs `hook` at the next reset, once. Later hooks run first.
void AtReset(void (*hook)());
void ResetProcessState();

/// The game's one `T`, made on first use and destroyed by the next reset. Main thread only.
template <class T>
T& Global() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        AtReset([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

/// Runs `hook` at every reset from now on, however often it is added; for plain static fields.
void AtEveryReset(void (*hook)());
