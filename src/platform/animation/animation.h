/*
 * Declares the entry point that adds animation to the program.
 */
#pragma once

class ComponentRegistry;

namespace animation {

void Install(ComponentRegistry& registry);

}  // namespace animation
