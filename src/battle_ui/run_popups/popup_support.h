#pragma once

#include <queue>
#include <string>
#include <vector>

#include "battle_ui/popup/ui_helpers.h"
#include "foundation/common/utility.h"
#include "foundation/table/data_table_helper.h"

/// What the popups of a run and their slots have in common.
namespace run_popups {

/// A buff's description, with the value that it has at the owned level.
std::string BuffDescription(const AishaBuffEntity& buff);
/// White for what can be paid, and otherwise red.
void TintPrice(Ref<Text> price, bool isAffordable);
/// Moves what has dropped in the run, and is not handed over yet, into the account's goods.
void HandOverDrops();

/// The rows that pass, shuffled. Rejects a popup that has more cards than that.
template <class Row, class Test>
std::vector<const Row*> DrawCards(const Component& popup, size_t cards, const std::vector<Row>& rows, Test passes) {
    std::vector<const Row*> drawn = RowsWhere(rows, passes);
    if (drawn.size() < cards) popup.Reject(fmt::format("{} rows cannot fill its {} cards", drawn.size(), cards));
    Utility::ShuffleArray(drawn);
    return drawn;
}

/// The slot at `index` of a list that grows by one at a time.
template <class Slot>
Ref<Slot> SlotAt(std::vector<Ref<Slot>>& slots, size_t index, Ref<Slot> original, Ref<Transform> parent) {
    if (index == slots.size()) slots.push_back(Instantiate(original, {.parent = parent}));
    return slots[index];
}

/// A spare slot, or else a new one, which then counts as in use.
template <class Slot>
Ref<Slot> TakeSlot(std::queue<Ref<Slot>>& spare, std::queue<Ref<Slot>>& inUse, Ref<Slot> original,
                   Ref<Transform> parent) {
    if (spare.empty()) spare.push(Instantiate(original, {.parent = parent}));
    inUse.push(spare.front());
    spare.pop();
    return inUse.back();
}

template <class Slot>
void PutSlotsAway(std::queue<Ref<Slot>>& inUse, std::queue<Ref<Slot>>& spare) {
    for (; !inUse.empty(); inUse.pop()) {
        Show(inUse.front(), false);
        spare.push(inUse.front());
    }
}

}  // namespace run_popups
