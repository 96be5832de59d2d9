/*
 * Declares which fields content may set on doorways and pieces, switches a doorway between its
 * open and closed objects, and picks out the doorways that the planner may join.
 */
#include "platform/levelgen/level_piece.h"

void Doorway::Describe(Schema<Doorway>& schema) {
    schema.Required("side", &Doorway::side);
    schema.Optional("width", &Doorway::width);
    schema.Optional("whenOpen", &Doorway::m_whenOpen);
    schema.Optional("whenClosed", &Doorway::m_whenClosed);
}

void Doorway::SetOpen(bool open) {
    m_isOpen = open;
    if (m_whenOpen) m_whenOpen->SetActive(open);
    if (m_whenClosed) m_whenClosed->SetActive(!open);
}

void LevelPiece::Describe(Schema<LevelPiece>& schema) {
    schema.Required("min", &LevelPiece::m_min);
    schema.Required("max", &LevelPiece::m_max);
}

std::vector<Ref<Doorway>> LevelPiece::doorways() const {
    std::vector<Ref<Doorway>> usable = GetComponentsInChildren<Doorway>(true);
    // Erasing keeps the order of the rest, so an index into this list also fits
    // `PlannedPiece::open`.
    std::erase_if(usable,
                  [](const Ref<Doorway>& doorway) { return !doorway->enabled() || !doorway->object()->activeSelf(); });
    return usable;
}
