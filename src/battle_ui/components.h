/*
 * Declares the registration of the battle interface's components.
 */
#pragma once

/* Enough for a reference parameter. */
class ComponentRegistry;

void RegisterBattleUi(ComponentRegistry& registry);
