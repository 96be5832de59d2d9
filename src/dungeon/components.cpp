#include "dungeon/components.h"

#include "platform/scene/component.h"

void RegisterDungeon([[maybe_unused]] ComponentRegistry& registry) {}
