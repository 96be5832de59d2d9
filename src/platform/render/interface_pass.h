#pragma once

namespace gl {
class RenderTarget;
}

namespace render {

/// Draws every canvas over what the target holds.
void DrawInterface(const gl::RenderTarget& target);
/// Draws the interface up to and with its first opaque picture that covers the whole screen, if one does; false, with
/// nothing drawn, where none does.
bool DrawInterfaceBackdrop(const gl::RenderTarget& target);
/// Makes the pictures and glyphs that drawing the interface at that scale would make, with no drawing context.
void PrepareInterface(float pixelsPerScreenPixel);
/// How many batches the last drawing of the interface took.
int InterfaceBatches();

}  // namespace render
