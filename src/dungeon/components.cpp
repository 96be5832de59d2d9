#include "dungeon/components.h"

#include "dungeon/camera/camera_helpers.h"
#include "dungeon/navigation/dungeon_navi.h"
#include "dungeon/objects/components.h"
#include "dungeon/rooms/battle_area_wall.h"

void RegisterDungeon(ComponentRegistry& registry) {
    registry.Add<DungeonNavi>();
    RegisterDungeonObjects(registry);
    registry.Add<CameraMove, CameraFix, CameraRotator, Shake, StartCameraView>();
    registry.Add<BattleAreaWall>();
}
