#include "check_content/reach_checks.h"

namespace check {

// Each is described as placed by scenes, rooms or story steps, and no content that a player reaches holds it yet.
// One a line, however few remain.
// clang-format off
const std::vector<std::string_view> kAwaitingContent = {
    "component AddGameDebuff",
    "component BattleArea",
    "component EventInfinityTrigger",
    "component FxAishaPowerArrow",
    "effect Fx_Buff_Power",
    "effect Fx_Buff_Shield",
    "effect Fx_FireBlast",
    "effect Fx_FireFalme",
    "effect Fx_FireMissile",
    "effect Fx_FireRain",
    "effect Fx_FreezeExplosion",
    "effect Fx_GIANTATK",
    "effect Fx_IceMissile",
    "effect Fx_MagicSword",
    "effect Fx_P_Lightning",
    "effect Fx_Poison_Debuff",
    "effect Fx_Thorn",
    "effect HitBlock",
};
// clang-format on

}  // namespace check
