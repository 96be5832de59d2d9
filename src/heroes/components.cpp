#include "heroes/components.h"

#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "heroes/display/figure_parts.h"
#include "heroes/display/gauges.h"
#include "heroes/display/town_figures.h"
#include "heroes/effects/fx_slas_apro.h"
#include "heroes/effects/gun_fire_effect.h"
#include "heroes/input/character_move_joy_stick.h"
#include "heroes/input/drag_helper.h"
#include "heroes/input/skill_joy_stick.h"
#include "platform/scene/component.h"

void RegisterHeroes(ComponentRegistry& registry) {
    registry.Add<AproPlayer, FxSlasApro, GunFireEffect>();
    registry.Add<CharacterMoveJoyStick, DragHelper, SkillJoyStick>();
    registry.Add<CastGauge, HandMove, HpBar, PlayerFx, SkinnedMeshUpdater, WeaponManger>();
    registry.Add<AproLobby, AishaLobby>();
    registry.Add<AishaFSM>();
}
