/*
 * Fills a component registry with the types that make up the heroes: the fighter and his
 * companion, the input sticks, the display parts, the effects, the hazards and the projectiles.
 * The single function passes the types as template arguments, a group at a time, and keeps no
 * state of its own, so all that results lies in the registry it was given. The includes supply the
 * class definitions that those calls name, so a new component needs its header here as well as a
 * place in one of the calls.
 */
#include "heroes/components.h"

#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "heroes/display/figure_parts.h"
#include "heroes/display/gauges.h"
#include "heroes/display/town_figures.h"
#include "heroes/effects/area_effects.h"
#include "heroes/effects/auto_destruct_effect.h"
#include "heroes/effects/contact_effects.h"
#include "heroes/effects/damage_mesh_text.h"
#include "heroes/effects/effect_timers.h"
#include "heroes/effects/fx_aim.h"
#include "heroes/effects/fx_chain_lightning.h"
#include "heroes/effects/fx_shadow_holl.h"
#include "heroes/effects/fx_slas_apro.h"
#include "heroes/effects/gun_fire_effect.h"
#include "heroes/effects/line_strikes.h"
#include "heroes/effects/visual_effects.h"
#include "heroes/effects/warning_line.h"
#include "heroes/hazards/arrow_dispenser.h"
#include "heroes/hazards/hit_boxes.h"
#include "heroes/hazards/posion_plane.h"
#include "heroes/input/character_move_joy_stick.h"
#include "heroes/input/drag_helper.h"
#include "heroes/input/skill_joy_stick.h"
#include "heroes/projectiles/arrow_object.h"
#include "heroes/projectiles/flights.h"
#include "heroes/projectiles/fx_aisha_power_arrow.h"
#include "heroes/projectiles/magic_missile.h"
#include "heroes/projectiles/missile_spawner.h"
#include "platform/scene/component.h"

// Nothing is gathered from the headers by itself: a class that is absent from these lists is not
// registered by this function, even if its header is included above.
void RegisterHeroes(ComponentRegistry& registry) {
    registry.Add<AproPlayer, FxSlasApro, GunFireEffect>();
    registry.Add<CharacterMoveJoyStick, DragHelper, SkillJoyStick>();
    registry.Add<CastGauge, HandMove, HpBar, PlayerFx, SkinnedMeshUpdater, WeaponManger>();
    // The shared base, TownFigure, is not listed. These two declare no Describe of their own and
    // inherit the one it has.
    registry.Add<AproLobby, AishaLobby>();
    registry.Add<AishaFSM>();
    registry.Add<Fx_Pool, FxAim, DamageMeshText, BaseFxEffect, AutoDestructEffect, AutoDestructEffectStopCallback>();
    registry.Add<SelfDestruct, EffectGhost, killParticle, ParticleStop, AddGameDebuff, ActionObjectExplosion>();
    registry.Add<lineRenderer, BlinkLineRender, FxShadowHoll, RegenEffect>();
    registry.Add<FxFieldTrigger, FxWaveSmash, FxMeteorSpear, FxMeteor, FxFreezeExplosion>();
    registry.Add<FxArrowShower, FxArrowShelling, FxArrowStormShot, FxEffectTrigger, FxGunHitEffect, FxBounceAttack>();
    registry.Add<FxStraightFire, FxStraighLighting, FxChainLightning>();
    registry.Add<DarkParalysis, GhostEffect, AirDefance, AirDefenceArea, YasuoEffect>();
    registry.Add<EffectCollision, EffectCollisionRunTrap, EffectHitBoxEnter, EffectHitBoxStay, EffectPoisonPlane>();
    registry.Add<ParticleCollider, PosionPlane, ArrowDispenser>();
    registry.Add<Arrow_Radial, ArrowObject, MagicMissile, Homming, MissileSpawner, SwordRainHoming>();
    registry.Add<SoulSword, Homing, Arrow_Parabola, FxAishaPowerArrow>();
}
