#pragma once

class ComponentRegistry;

namespace render {

/// Registers cameras, renderers and lights, adds their steps to the frame, and has the world drawn under the interface.
void InstallWorld(ComponentRegistry& registry);

}  // namespace render
