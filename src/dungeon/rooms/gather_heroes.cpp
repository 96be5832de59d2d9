/*
 * On being enabled, moves the heroes and the active monsters clear of the room's edges. `Inside`
 * clamps a point to the shrunken footprint, and `BringIn` decides between that point and a
 * fallback. The player goes first, because the companion's fallback is the position the player has
 * then.
 */
#include "dungeon/rooms/gather_heroes.h"

#include "dungeon/run/in_game_manager.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "monsters/monster.h"
#include "monsters/monster_manager.h"
#include "platform/levelgen/level_piece.h"
#include "platform/navigation/nav_agent.h"

namespace {
constexpr float kEdgeClearance = 1.3f;
// From no further than this, the way in is straight through the doorway.
constexpr float kDoorwayReach = 2.0f;
}  // namespace

void GatherHeroes::Describe(Schema<GatherHeroes>& schema) {
    schema.Required("room", &GatherHeroes::room);
}

void GatherHeroes::OnEnable() {
    const Ref<InGameManager> run = InGameManager::Instance_noneCreate();
    if (!run || !run->m_Player || !run->m_Aisha) return;
    const Vector3 companion = run->m_Aisha->_position();
    // The companion is a fit fallback if clamping leaves its position unchanged; otherwise the
    // player goes to the room's own position.
    BringIn(run->m_Player->pathFinder, Inside(companion) == companion ? companion : room->transform()->position());
    BringIn(run->m_Aisha->pathFinder, run->m_Player->_position());
    // One that has followed a hero into the doorway could never be reached, and the room would stay shut.
    for (const Ref<Monster>& monster : MonsterManager::Instance()->m_ActiveMonster) {
        // A monster's fallback is where it stands, so one far outside is left there.
        if (monster->pathFinder) BringIn(monster->pathFinder, monster->_position());
    }
}

Vector3 GatherHeroes::Inside(const Vector3& point) const {
    const Vector3 origin = room->transform()->position();
    const Vector2 middle(origin.x, origin.z);
    // For a room at x = 10 whose footprint runs from -5 to 5, x is kept within 6.3 and 13.7. A
    // figure at 15 is 1.3 away and steps in to 13.7; one at 16 is 2.3 away, beyond the doorway
    // reach, and takes the fallback.
    const Vector2 kept = glm::clamp(Vector2(point.x, point.z), middle + room->footprint().min + kEdgeClearance,
                                    middle + room->footprint().max - kEdgeClearance);
    return {kept.x, point.y, kept.y};
}

void GatherHeroes::BringIn(Ref<NavAgent> figure, const Vector3& fallback) const {
    const Vector3 position = figure->transform()->position();
    const Vector3 inside = Inside(position);
    const Vector3 place = glm::distance(position, inside) <= kDoorwayReach ? inside : fallback;
    if (place != position) figure->Warp(place);
}
