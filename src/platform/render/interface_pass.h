#pragma once

namespace render {

class ScreenWork;

/// Draws every canvas over what the screen holds.
void DrawInterface(ScreenWork& screen);
/// Draws the interface up to and with its first opaque picture that covers the whole screen, if one does; false, with
/// nothing drawn, where none does.
bool DrawInterfaceBackdrop(ScreenWork& screen);
/// Copies the interface's backdrop into the window as it was prepared, where the backdrop is one picture over the
/// whole screen; false, with nothing done, otherwise.
bool CopyInterfaceBackdrop(ScreenWork& screen);
/// Makes the pictures and glyphs that drawing the interface at that scale would make, with no drawing context.
void PrepareInterface(float pixelsPerScreenPixel);
/// How many batches the last drawing of the interface took.
int InterfaceBatches();

}  // namespace render
