#pragma once

#include <functional>
#include <optional>

#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace gl {
class RenderTarget;
}

namespace render {

/// What a frame draws onto the screen once the world's pictures are drawn: those pictures carried over with their
/// bloom, the world's text and the interface. Its steps read no scene, only what they hold and the textures that they
/// name, so they can also be drawn later, on another thread, in a context that shares those textures.
class ScreenWork {
public:
    /// Each step finds the screen bound, with blending, the depth test, culling and the scissor off, and may leave any
    /// state behind.
    using Step = std::function<void(const gl::RenderTarget& screen)>;

    /// Draws each step into the target as it comes.
    explicit ScreenWork(const gl::RenderTarget& target);
    /// Keeps the steps for `Draw`, into a screen of that size.
    ScreenWork(glm::ivec2 size, bool withDepth);

    int width() const { return m_size.x; }
    int height() const { return m_size.y; }
    bool hasDepth() const { return m_hasDepth; }
    /// The screen, where the steps are drawn as they come: the world may then be drawn straight onto it.
    const gl::RenderTarget* target() const { return m_target; }

    void Add(Step step);
    /// Said by a world that writes every pixel of the screen: kept steps are then drawn with no clear before them.
    void Filled() { m_filled = true; }
    /// Draws the kept steps into a target of the size given, in the current context. Throws what a step threw.
    void Draw(const gl::RenderTarget& target) const;

private:
    const gl::RenderTarget* m_target = nullptr;
    glm::ivec2 m_size;
    bool m_hasDepth;
    bool m_filled = false;
    std::vector<Step> m_steps;
};

/// Draws the world's pictures into the frame's screen work, which it finds cleared (black, depth 1) unless the pass
/// fills it.
using Pass = void (*)(ScreenWork& screen);

/// What is drawn beneath the interface, until the process state is reset. A world that `fills` the target writes every
/// pixel of it, clearing what it does not draw, and is handed a target that has not been cleared (but for the
/// window's framebuffer, which is cleared whole for the bars beside the letterbox).
void SetWorldPass(Pass pass, bool fills = false);

/// Draws the world and then the interface, at that size in pixels. A window must be open.
const gl::RenderTarget& DrawFrame(int width, int height);
/// The same into that target, which is cleared first: the window's framebuffer, say.
void DrawFrame(const gl::RenderTarget& target);
/// The least of the frame that shows the scene: the interface up to and with its first opaque picture that covers the
/// whole screen, with no world beneath. False, with only a clear, where no picture covers the screen. With
/// `fillsWindow`, the target is the whole of the window's framebuffer, with no bars beside it to clear.
bool DrawBackdrop(const gl::RenderTarget& target, bool fillsWindow);
/// The same, kept for a screen of that size; none where no picture covers the screen.
std::optional<ScreenWork> RecordBackdropFrame(glm::ivec2 size, bool withDepth);
/// Makes ahead what the next frame of that width in pixels will draw from (its pictures and glyphs), with no drawing
/// context: the work that the first frame can do while the window is still opening.
void PrepareFrame(int width);
/// Draws the world's pictures now and returns the rest of the frame, for a screen of that size. The world's pictures
/// hold until as many frames more have been recorded.
ScreenWork RecordFrame(glm::ivec2 size, bool withDepth);
constexpr int kRecordedFramesInFlight = 2;
/// Called before anything changes pictures that a frame recorded earlier may still be reading: before a frame is drawn
/// at once, and before the pictures of text and sprites start afresh. It waits until no such frame is being drawn.
void SetWaitForRecordedFrames(std::function<void()> wait);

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
