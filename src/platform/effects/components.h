#pragma once

class ComponentRegistry;

namespace effects {

/// Registers particles, the ready-made effects and the off-screen arrows, and adds the particles to the frame.
void Install(ComponentRegistry& registry);

}  // namespace effects
