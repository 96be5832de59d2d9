/*
 * Gives each Tracked a slot in one table, and a handle made of the slot and its generation.
 * Freeing a slot raises the generation, so old handles stay empty when the slot is used again.
 */
#include "platform/core/ref.h"

#include <stdexcept>
#include <vector>

#include "platform/core/names.h"
#include "platform/core/process_state.h"

namespace {

// The table outlives every reset, so that a handle from an earlier game stays empty.
struct SlotTable {
    std::vector<detail::Slot> slots{detail::Slot{nullptr, 0}};
    std::vector<uint32_t> free;
};

SlotTable& Table() {
    static auto* table = new SlotTable();  // never destroyed: tracked statics may outlast it
    return *table;
}

struct IdCounter {
    int last = 0;
};

detail::Slot g_emptySlot{nullptr, 0};

}  // namespace

// Lets an empty handle resolve to null before the first Tracked has made the table.
detail::Slot* detail::g_slots = &g_emptySlot;

void detail::ThrowEmptyRef(const std::type_info& refType) {
    throw std::logic_error("an empty " + TypeName(refType) + " was used");
}

// The counter is a Global, so ids start at 1 again after a reset, while slots and generations
// carry on.
Tracked::Tracked() : m_id(++Global<IdCounter>().last) {
    SlotTable& table = Table();
    if (table.free.empty()) {
        table.free.push_back(static_cast<uint32_t>(table.slots.size()));
        table.slots.push_back({nullptr, 1});
        // Growing the vector may move the slots, and Resolve() reads them through this pointer.
        detail::g_slots = table.slots.data();
    }
    const uint32_t slot = table.free.back();
    table.free.pop_back();
    table.slots[slot].target = this;
    m_handle = {slot, table.slots[slot].generation};
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    // The destructor calls this again after an early Expire(); without the test the slot would be
    // freed twice and given to two objects.
    if (!alive()) return;
    SlotTable& table = Table();
    table.slots[m_handle.slot] = {nullptr, m_handle.generation + 1};
    table.free.push_back(m_handle.slot);
}
