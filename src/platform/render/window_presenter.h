#pragma once

#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/render/frame.h"

struct SDL_Window;

namespace render {
class ScreenWork;
}

/// Shows a window's frames on an X display from a thread of its own. The game's thread draws a frame's world pictures,
/// hands over the rest of the frame and goes on with the next one while the driver's rasteriser finishes these; the
/// thread, in a drawing context of its own that shares the pictures, waits for them, draws the screen from them (the
/// bloom, the world's text, the interface), reads it back straight into memory that it shares with the display, and
/// has the display show it. So the game's thread waits neither for the rasteriser between passes that read what was
/// just drawn, nor for reading back, nor for showing.
class WindowPresenter {
public:
    /// None where the display lies on another machine, or offers no shared memory, or the driver no second context.
    static std::unique_ptr<WindowPresenter> Open(SDL_Window* window);
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;
    /// Shows nothing more; the window's drawing context must be current.
    ~WindowPresenter();

    /// Readies the next frame, which will be shown at `box` of a window of `windowSize` pixels (from the bottom left).
    /// Waits while the world's pictures that it will draw into are still being read. False once the thread has failed:
    /// `failure` says why. From here to `Finish` the presenter's threads give the driver no commands.
    bool Begin(glm::ivec2 windowSize, const Rect& box);
    /// Hands over the rest of the frame readied by `Begin`, whose world's pictures have just been drawn.
    void Finish(render::ScreenWork screen);
    /// Until every frame handed over has been shown.
    void WaitUntilShown();
    std::string failure() const;

    struct Shared;

private:
    explicit WindowPresenter(std::unique_ptr<Shared> shared);

    std::unique_ptr<Shared> m_shared;
};
