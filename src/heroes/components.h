/*
 * Lets a caller register the heroes' components without including their headers.
 */
#pragma once

class ComponentRegistry;

void RegisterHeroes(ComponentRegistry& registry);
