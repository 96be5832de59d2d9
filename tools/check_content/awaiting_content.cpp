#include "check_content/reach_checks.h"

namespace check {

// Each is described as placed by scenes, rooms or story steps, and no content that a player reaches holds it yet.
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
    "story command BossClear",
    "story command FadeInBossStage",
    "story command FadeInResult",
    "story command SetTutoEvent",
    "story command ShowEvetPotionShopPopup",
    "story command StoryChapter_1_10",
    "story command StoryChapter_1_6",
    "story command StoryChapter_Boss",
    "story command StoryChapter_Clear",
};

}  // namespace check
