/*
 * Declares the one function that registers the town's components.
 */
#pragma once

class ComponentRegistry;

void RegisterTown(ComponentRegistry& registry);
