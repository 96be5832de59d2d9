#pragma once

namespace gl {
class RenderTarget;
}

namespace render {

/// Draws every canvas over what the target holds.
void DrawInterface(const gl::RenderTarget& target);
/// How many batches the last drawing of the interface took.
int InterfaceBatches();

}  // namespace render
