#pragma once

#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace gl {
class RenderTarget;
}

namespace render {

/// Draws into the target, which is bound and cleared (black, depth 1), unless the pass fills it. It finds blending, the
/// depth test, culling and the scissor off, and may leave any state behind.
using Pass = void (*)(const gl::RenderTarget& target);

/// What is drawn beneath the interface, until the process state is reset. A world that `fills` the target writes every
/// pixel of it, clearing what it does not draw, and is handed a target that has not been cleared (but for the
/// window's framebuffer, which is cleared whole for the bars beside the letterbox).
void SetWorldPass(Pass pass, bool fills = false);

/// Draws the world and then the interface, at that size in pixels. A window must be open.
const gl::RenderTarget& DrawFrame(int width, int height);
/// The same into that target, which is cleared first: the window's framebuffer, say.
void DrawFrame(const gl::RenderTarget& target);

struct FrameCost {
    int drawCalls = 0;
    size_t triangles = 0;
};
/// Of the frame being drawn, or else of the last one.
FrameCost& frameCost();

/// Opens an offscreen window for the rest of the process, unless a window is open.
void RequireContext();

/// The present frame as a picture, also with no window and no display: `render::Capture().SavePng("town.png")`.
Picture Capture(int width = kScreenWidth / 2, int height = kScreenHeight / 2);

/// What `Capture` does for a frame that is one full-screen textured pass and nothing else: the least that any frame of
/// that size costs, against which whole frames are measured.
Picture CaptureFullScreenPass(int width = kScreenWidth / 2, int height = kScreenHeight / 2);

}  // namespace render
