#pragma once

class ComponentRegistry;

/// The inventory and companion tabs, with their popups and entries.
void RegisterInventory(ComponentRegistry& registry);
