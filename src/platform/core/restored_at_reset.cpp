/*
 * Collects the restore functions in one list, run in the order added by a single lasting hook that
 * AtEveryReset keeps only once.
 */
#include "platform/core/restored_at_reset.h"

#include <vector>

#include "platform/core/process_state.h"

void RestoredAtReset::Add(std::function<void()> restore) {
    static std::vector<std::function<void()>> all;
    all.push_back(std::move(restore));
    AtEveryReset([] {
        for (const auto& each : all) each();
    });
}
