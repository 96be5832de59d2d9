#pragma once

namespace render {

class ScreenWork;

/// Draws every canvas over what the screen holds.
void DrawInterface(ScreenWork& screen);
/// How many batches the last drawing of the interface took.
int InterfaceBatches();

}  // namespace render
