#pragma once

#include <concepts>
#include <functional>

/// Lets static fields start afresh with every game. Define one after the fields, in their source file:
///     static const RestoredAtReset restored(Door::s_opened, Door::s_last);
class RestoredAtReset {
public:
    /// Every `ResetProcessState` gives the variables back the values that they have now.
    template <std::copyable... Values>
    explicit RestoredAtReset(Values&... variables) {
        Add([&variables..., ... initial = variables] { ((variables = initial), ...); });
    }
    /// Every `ResetProcessState` calls the function.
    explicit RestoredAtReset(void (*restore)()) { Add(restore); }

private:
    static void Add(std::function<void()> restore);
};
