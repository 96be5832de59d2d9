/*
 * Declares the dungeon's registration function; a forward declaration of the registry suffices.
 */
#pragma once

class ComponentRegistry;

void RegisterDungeon(ComponentRegistry& registry);
