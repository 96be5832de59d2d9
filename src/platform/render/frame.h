#pragma once

#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace gl {
class RenderTarget;
}

namespace render {

/// Draws into the target, which is bound and cleared (black, depth 1). It finds blending, the depth test, culling and
/// the scissor off, and may leave any state behind.
using Pass = void (*)(const gl::RenderTarget& target);

/// What is drawn beneath the interface, until the process state is reset.
void SetWorldPass(Pass pass);

/// Draws the world and then the interface, at that size in pixels. A window must be open.
const gl::RenderTarget& DrawFrame(int width, int height);
/// The same into that target, which is cleared first: the window's framebuffer, say.
void DrawFrame(const gl::RenderTarget& target);
/// The least of the frame that shows the scene: the interface up to and with its first opaque picture that covers the
/// whole screen, with no world beneath. False, with only a clear, where no picture covers the screen.
bool DrawBackdrop(const gl::RenderTarget& target);
/// Makes ahead what the next frame of that width in pixels will draw from (its pictures and glyphs), with no drawing
/// context: the work that the first frame can do while the window is still opening.
void PrepareFrame(int width);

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
