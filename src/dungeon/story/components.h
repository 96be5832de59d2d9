/*
 * Declares the call that adds the story's components to a registry.
 */
#pragma once

class ComponentRegistry;

void RegisterStory(ComponentRegistry& registry);
