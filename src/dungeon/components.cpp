/*
 * Enters the dungeon's component types into the registry it is given. Two nested functions add the
 * types of the objects and the story, and the remaining types are added here in groups.
 */
#include "dungeon/components.h"

#include "dungeon/camera/camera_helpers.h"
#include "dungeon/drops/drops.h"
#include "dungeon/drops/item_pool_manager.h"
#include "dungeon/level/door_area.h"
#include "dungeon/level/dungeon_branch.h"
#include "dungeon/level/gate_way.h"
#include "dungeon/level/stage_last_room.h"
#include "dungeon/level/stage_portal.h"
#include "dungeon/level/stage_scenery.h"
#include "dungeon/navigation/dungeon_navi.h"
#include "dungeon/objects/components.h"
#include "dungeon/objects/simple_objects.h"
#include "dungeon/rooms/battle_area.h"
#include "dungeon/rooms/battle_area_bound.h"
#include "dungeon/rooms/battle_area_normal.h"
#include "dungeon/rooms/battle_area_wall.h"
#include "dungeon/rooms/gather_heroes.h"
#include "dungeon/run/battle_defence.h"
#include "dungeon/run/in_game_manager.h"
#include "dungeon/run/start_game_play.h"
#include "dungeon/screen/custom_indicator.h"
#include "dungeon/screen/fog.h"
#include "dungeon/screen/minimap_size.h"
#include "dungeon/story/components.h"

void RegisterDungeon(ComponentRegistry& registry) {
    registry.Add<DungeonNavi>();
    // The nested functions receive the same registry, so a single call to `RegisterDungeon` covers
    // their types too.
    RegisterDungeonObjects(registry);
    RegisterStory(registry);
    // `CameraMove` has no include of its own here: `camera_helpers.h` brings it in. `Shake` is
    // registered as well, although its schema declares that it is never placed.
    registry.Add<CameraMove, CameraFix, CameraRotator, Shake, StartCameraView>();
    registry.Add<BattleAreaWall, GatherHeroes>();
    registry.Add<BattleArea, BattleAreaAisha, BattleAreaBound, BattleAreaOrc, BattleAreaOrcTracking>();
    registry.Add<BattleAreaMulti, BattleAreaPosion, BattleAreaNormal>();
    registry.Add<InGameManager, BattleDefence, StageNormal>();
    // Of these, `AutoDestructItem`, `AutoItemReward` and `ObjectWeapon` hand themselves back to
    // `ItemPoolManager` whenever they are disabled.
    registry.Add<ItemPoolManager, AutoDestructItem, AutoItemReward, ObjectWeapon>();
    registry.Add<StageLastRoom, StagePitGrate, StageTile, ObjectBridge, ObjectStageRand>();
    registry.Add<DoorArea, DungeonBranch, GateWay, StagePortalNormal, StagePortal>();
    registry.Add<ObjectTrigger, ObjectStoneMove, ObjectJump, ObjectBrokenWall, ObjectItem, Objectblacksmiths>();
    registry.Add<CustomIndicator, MinimapSize, MiniMapCamera, Fog>();
    registry.Add<StartGamePlay, DungeonData>();
}
