#pragma once

#include <future>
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
        /// The window and its driver open on a thread of their own while the caller goes on, and the first drawing
        /// waits for them: a driver that draws in software takes longer to load than a scene takes to start.
        bool inBackground = false;
    };

    /// Throws one plain sentence when there is no display or, unless it opens in the background, no usable graphics
    /// driver: then the first drawing throws it.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    static bool IsOpen();
    /// Waits for a window that opens in the background and makes its context current. Drawing does it by itself.
    static void AwaitOpening();
    /// The largest centred box of the screen's shape in an area of that size.
    static Rect Letterbox(Vector2 area);

    /// Hands the player's touches and keys to `input`, and asks the frame loop to quit when the window is closed.
    void PollEvents();
    /// Draws the frame as sharp as the window allows and shows it.
    void Draw();
    /// After a drawing that showed only the scene's backdrop, until the next one.
    bool owesWholeFrame() const { return m_owesWholeFrame; }

private:
    void StartVideo(const Options& options);
    /// On whichever thread, which keeps the context current.
    void OpenWindow(const Options& options);
    void Settle(const Options& options);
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
    std::future<void> m_opening;                   // while it opens in the background
    int m_openingHeight = 0;
    bool m_owesWholeFrame = false;
    int m_shownFrames = 0;  // by the swap, up to the few that a launch times
    Options m_options;
};
