#pragma once

class ComponentRegistry;

/// The story dungeon's traps, treasures, mechanisms, special rooms and scripted battles.
void RegisterDungeonObjects(ComponentRegistry& registry);
