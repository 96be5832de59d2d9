/*
 * Declares the one entry point that adds the enemy components to a registry.
 */
#pragma once

class ComponentRegistry;

void RegisterMonsters(ComponentRegistry& registry);
