#include "dungeon/components.h"

#include "dungeon/navigation/dungeon_navi.h"

void RegisterDungeon(ComponentRegistry& registry) {
    registry.Add<DungeonNavi>();
}
