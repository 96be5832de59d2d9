/*
 * Adds the story dungeon's component types to the registry that the caller passes in. The calls
 * group them loosely by theme, and nothing is stored here. A new kind of object needs its header
 * among the includes and its type in one of the calls.
 */
#include "dungeon/objects/components.h"

#include "dungeon/events/contact_events.h"
#include "dungeon/events/event_elite_trigger.h"
#include "dungeon/events/event_infinity_trigger.h"
#include "dungeon/events/event_relay.h"
#include "dungeon/objects/cues.h"
#include "dungeon/objects/gates.h"
#include "dungeon/objects/object_hide.h"
#include "dungeon/objects/object_item_gen.h"
#include "dungeon/objects/object_move.h"
#include "dungeon/objects/platforms.h"
#include "dungeon/objects/runes.h"
#include "dungeon/objects/scenery_switches.h"
#include "dungeon/objects/soul_stones.h"
#include "dungeon/objects/switches.h"
#include "dungeon/objects/treasures.h"
#include "dungeon/objects/way_hint.h"
#include "dungeon/rooms/agro_area.h"
#include "dungeon/rooms/battle_area_select_monster.h"
#include "dungeon/rooms/battle_area_shooting.h"
#include "dungeon/rooms/battle_area_time_attack.h"
#include "dungeon/traps/rune_trap_trigger.h"
#include "dungeon/traps/trap_dispenser.h"
#include "dungeon/traps/trap_fire_hole.h"
#include "dungeon/traps/trap_object.h"
#include "dungeon/traps/trap_rock.h"
#include "dungeon/traps/trap_saws.h"
#include "dungeon/traps/trigger_trap.h"
#include "dungeon/traps/trigger_trap_arrow.h"

void RegisterDungeonObjects(ComponentRegistry& registry) {
    registry.Add<BattleAreaSelectMonster, AgroArea>();
    registry.Add<TriggerTrap, TrapStat, TriggerTrapArrow, TrapFireHole, TrapRock, TrapRockExplosion, TrapSawMove,
                 TrapSawMoveAI, RuneTrapTrigger, TrapObject, ObjectTrapEffectTrigger>();
    // These three share no base beyond `Component`: a treasure place, a flying hitter, and a set
    // of effects that other objects' clips and events call.
    registry.Add<ObjectItemGen, ObjectMove, Cues>();
    registry.Add<ObjectChest, TreasureTrigger, ObjectOre>();
    registry.Add<ObjectHide, WayHint>();
    registry.Add<ObjectRuneDrop, ObjectRuneSuccess, ObjectRuneSuccessOpen, ObjectRuneSuccessDoor, ObjectRuneSuccessTrap,
                 ObjectRuneEvent, ObjectStageKey, ObjectBossTrigger>();
    // A derived gate is listed beside its base because both are placed in levels as they are. Its
    // own `Describe` takes over the base's fields and commands through `Inherit`.
    registry.Add<ObjecOrcDoor, ObjecOrcDoorBoss, ObjectBossRoadDestory, OpenWall, EventActiveObject, EventThrowWeapon,
                 TriggerSwitch, BrazierTrigger, StopEvent>();
    registry.Add<BattleAreaShooting, BattleAreaTimeAttack, TrapDispenser, Trap_Moover>();
    // ObjectPlatform is not added, although both ObjectMoveRoad kinds build on it. Its required
    // fields reach them through `Inherit`, so a field added there becomes part of both.
    registry.Add<ObjectSwitchLever, ObjectRoadPlane, ObjectButtonDoor, ObjectButtonTrigger, ObjectMoveRoad,
                 ObjectMoveRoadReverse>();
    registry.Add<EventInfinityTrigger, EventBattleMessage, ShadowHoleEvent, EventChangeController>();
    registry.Add<EventEliteTrigger, EventRelay>();
}
