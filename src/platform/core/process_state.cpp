/*
 * Runs the lasting hooks first, in the order they were added, and then the one-time hooks from the
 * newest back until none is left.
 */
#include "platform/core/process_state.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<void (*)()>& Hooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}

std::vector<void (*)()>& LastingHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}

}  // namespace

void AtEveryReset(void (*hook)()) {
    if (std::find(LastingHooks().begin(), LastingHooks().end(), hook) == LastingHooks().end())
        LastingHooks().push_back(hook);
}

void AtReset(void (*hook)()) {
    Hooks().push_back(hook);
}

void ResetProcessState() {
    for (const auto hook : LastingHooks()) hook();
    // A destructor may bring a global back, and so add a hook.
    while (!Hooks().empty()) {
        // Removed before it runs: the hook may add another, and pop_back would then drop the new
        // one.
        const auto hook = Hooks().back();
        Hooks().pop_back();
        hook();
    }
}
