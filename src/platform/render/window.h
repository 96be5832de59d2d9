#pragma once

#include <memory>
#include <string>

#include "platform/core/math.h"

struct SDL_Window;
class WindowPresenter;
union SDL_Event;

/// The game's upright window and its drawing context. The game runs without one; at most one is open at a time.
class Window {
public:
    struct Options {
        std::string title;
        bool offscreen = false;  // draws with no display and shows nothing
    };

    /// Throws one plain sentence when there is no display or no usable graphics driver.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    static bool IsOpen();
    /// The largest centred box of the screen's shape in an area of that size.
    static Rect Letterbox(Vector2 area);

    /// Hands the player's touches and keys to `input`, and asks the frame loop to quit when the window is closed.
    void PollEvents();
    /// Draws the frame as sharp as the window allows and shows it.
    void Draw();

private:
    void Open(const Options& options);
    void Close();
    void Handle(const SDL_Event& event);
    /// From fractions of the window, counted from its top left.
    Vector2 ToScreen(Vector2 fraction) const;
    Vector2 size() const;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    int m_swapInterval = -1;
    bool m_hasDepth = false;                       // the framebuffer's
    std::unique_ptr<WindowPresenter> m_presenter;  // where frames are shown from a thread of their own
};
