#include "platform/render/window.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#include <link.h>
#endif

#include "platform/core/launch_steps.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/frame.h"
#include "platform/render/gl.h"
#include "platform/render/window_presenter.h"
#include "platform/scene/frame_loop.h"

namespace {

constexpr Vector2 kScreenSize{kScreenWidth, kScreenHeight};
constexpr float kShareOfDisplay = 0.9f;
constexpr int kSmallestHeight = 480;

std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + code - SDLK_F1);
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Return;
        case SDLK_TAB: return Key::Tab;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_LCTRL: return Key::LeftControl;
        default: return std::nullopt;
    }
}

int OpeningHeight() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kScreenHeight / 2;
    // Whole steps of 16 keep the width whole too.
    return std::clamp(static_cast<int>(usable.h * kShareOfDisplay) / 16 * 16, kSmallestHeight, kScreenHeight);
}

int WidthFor(int height) {
    return height * kScreenWidth / kScreenHeight;
}

/// The graphics driver never frees some of its memory. The leak checker can tell that from the game's own leaks only
/// if the driver's code is still loaded when the process ends.
void KeepLibrariesLoaded() {
#ifndef __EMSCRIPTEN__
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

/// Where the machine has no graphics device, the driver draws in software and loads its shader compiler, the largest
/// library of the process, whose tens of thousands of symbols are each looked up through every library that the game
/// has loaded before its own (about a seventh of the window's opening). Loaded first with its own symbols ahead, the
/// driver's load finds it ready. The sanitizers refuse that order of lookup.
void LoadSoftwareDriverAhead() {
#if !defined(__EMSCRIPTEN__) && !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer) && \
    !__has_feature(memory_sanitizer)
    std::error_code unknown;
    if (std::filesystem::exists("/dev/dri", unknown)) return;
    Dl_info library{};
    if (dladdr(reinterpret_cast<void*>(&glGetString), &library) == 0 || !library.dli_fname) return;
    const std::filesystem::path driver =
        std::filesystem::path(library.dli_fname).parent_path() / "dri" / "swrast_dri.so";
    if (!std::filesystem::exists(driver, unknown)) return;
    // Kept loaded, as the driver's own load then takes it.
    if (!dlopen(driver.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND)) {
        Log::Warning("The software driver cannot be loaded ahead: {}", dlerror());
    }
#endif
}

/// Where the driver draws in software on an X display, its swap sends the whole picture through the display's socket,
/// and the game's thread waits for the rasteriser to finish every frame. The presenter shows frames through memory
/// shared with the display instead, from a thread of its own.
bool MayShowThroughPresenter() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return false;
    const char* choice = std::getenv("GRAVELIGHT_PRESENT");
    return !choice || std::string_view(choice) != "swap";
}

bool ShowsThroughPresenter() {
    if (!MayShowThroughPresenter()) return false;
    if (std::getenv("GRAVELIGHT_PRESENT")) return true;
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

}  // namespace

namespace {
Window* g_opening = nullptr;  // the window that opens in the background, until it is settled
}

Window::Window(const Options& options) : m_options(options) {
    if (IsOpen()) throw std::logic_error("a window is open already");
    try {
        StartVideo(options);
#ifndef __EMSCRIPTEN__
        if (options.inBackground) {
            m_opening = std::async(std::launch::async, [this] {
                // SDL keeps state of its own for each thread that calls it, which only its own threads give back.
                struct ThreadState {
                    ~ThreadState() { SDL_TLSCleanup(); }
                } state;
                launch_steps::Mark("the window's thread begins");
                OpenWindow(m_options);
                SDL_GL_MakeCurrent(m_window, nullptr);
            });
            g_opening = this;
            return;
        }
#endif
        OpenWindow(options);
        Settle(options);
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

bool Window::IsOpen() {
    return gl::ContextNumber() != 0 || g_opening;
}

void Window::AwaitOpening() {
    if (Window* window = std::exchange(g_opening, nullptr)) {
        window->m_opening.get();
        SDL_GL_MakeCurrent(window->m_window, window->m_context);
        window->Settle(window->m_options);
    }
}

void Window::StartVideo(const Options& options) {
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The window's surface then lies in memory shared with the display, not in a texture of SDL's own renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    // With no display SDL falls back to a driver that shows nothing. That is only right when it was asked for.
    const bool driverChosen = options.offscreen || SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    if (!started || (!driverChosen && (driver == "offscreen" || driver == "dummy"))) {
        throw std::runtime_error("There is no display to open a window on.");
    }
    m_openingHeight = options.offscreen ? kSmallestHeight : OpeningHeight();
}

void Window::OpenWindow(const Options& options) {
    LoadSoftwareDriverAhead();
    launch_steps::Mark("the software driver is loaded, where there is no graphics device");
    const int height = m_openingHeight;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The world is drawn straight into the window when nothing is done to its picture afterwards. Where the presenter
    // may show the frames, it draws them into pictures of its own, and a driver that draws in software would keep the
    // window's depth resident for nothing (6.4 MB at 972x1728); without it, a world that could have been drawn
    // straight into the window is drawn into a picture and copied there.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, MayShowThroughPresenter() ? 0 : 24);
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height),
                                height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    launch_steps::Mark("the window and its driver are made");
    if (m_window) m_context = SDL_GL_CreateContext(m_window);
    launch_steps::Mark("the drawing context is made");
    if (!m_context) {
        throw std::runtime_error(fmt::format("The graphics driver offers no OpenGL ES 3.0 ({}).", SDL_GetError()));
    }
    int depthBits = 0;
    SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depthBits);
    m_hasDepth = depthBits >= 16;
    SDL_SetWindowMinimumSize(m_window, WidthFor(kSmallestHeight), kSmallestHeight);
}

void Window::Settle(const Options& options) {
    SDL_StopTextInput();
    gl::ContextOpened();
    if (!options.offscreen && ShowsThroughPresenter()) m_presenter = WindowPresenter::Open(m_window);
    if (m_presenter) render::SetWaitForRecordedFrames([presenter = m_presenter.get()] { presenter->WaitUntilShown(); });
}

void Window::Close() {
    if (g_opening == this) g_opening = nullptr;
    if (m_opening.valid()) m_opening.wait();
    if (__has_feature(address_sanitizer)) KeepLibrariesLoaded();
    render::SetWaitForRecordedFrames(nullptr);
    m_presenter.reset();
    gl::ContextClosed();
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_Quit();
}

Rect Window::Letterbox(Vector2 area) {
    const float scale = std::min(area.x / kScreenSize.x, area.y / kScreenSize.y);
    const Vector2 picture = glm::max(glm::round(kScreenSize * scale), 1.0f);
    const Vector2 corner = glm::floor((area - picture) * 0.5f);
    return {corner, corner + picture};
}

Vector2 Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    return Vector2(width, height);
}

Vector2 Window::ToScreen(Vector2 fraction) const {
    const Rect box = Letterbox(size());
    return (Vector2(fraction.x, 1.0f - fraction.y) * size() - box.min) / box.size() * kScreenSize;
}

void Window::PollEvents() {
    // Nothing can have come to a window that is still opening, and the thread that opens it is inside SDL.
    if (m_opening.valid()) return;
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    const auto mouseAt = [this](int x, int y) { return ToScreen(Vector2(x, y) / size()); };
    const auto fingerAt = [&] { return ToScreen({event.tfinger.x, event.tfinger.y}); };
    const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId); };

    switch (event.type) {
        case SDL_QUIT: frame_loop::RequestQuit(); break;
        case SDL_FINGERDOWN: input::Press(fingerAt(), finger()); break;
        case SDL_FINGERMOTION: input::Move(fingerAt(), finger()); break;
        case SDL_FINGERUP: input::Release(finger()); break;
        case SDL_MOUSEMOTION: input::MoveMouse(mouseAt(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: input::TurnWheel(event.wheel.preciseY); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) break;
            input::MoveMouse(mouseAt(event.button.x, event.button.y));
            input::SetMouseButton(event.button.button == SDL_BUTTON_LEFT ? 0 : 1, event.button.state == SDL_PRESSED);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const std::optional<Key> key = KeyOf(event.key.keysym.sym); key && !event.key.repeat) {
                input::SetKey(*key, event.key.state == SDL_PRESSED);
            }
            break;
        default: break;
    }
}

void Window::Draw() {
    // A window that opened in the background shows the scene's backdrop first, which needs the fewest pictures and
    // shaders made, and the whole frame from the next drawing on.
    bool backdrop = false;
    if (g_opening == this) {
        render::PrepareFrame(static_cast<int>(Letterbox(Vector2(WidthFor(m_openingHeight), m_openingHeight)).size().x));
        launch_steps::Mark("the first frame is prepared");
        AwaitOpening();
        launch_steps::Mark("the window is taken over");
        backdrop = true;
    }
    const auto draw = [this, backdrop](const gl::RenderTarget& target, bool fillsWindow) {
        m_owesWholeFrame = backdrop && render::DrawBackdrop(target, fillsWindow);
        if (!m_owesWholeFrame) render::DrawFrame(target);
    };
    if (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) return;
    const int swapInterval = frame_loop::pacing().verticalSync ? 1 : 0;
    if (std::exchange(m_swapInterval, swapInterval) != swapInterval) SDL_GL_SetSwapInterval(swapInterval);

    if (m_presenter) {
        const Vector2 windowSize = size();
        const Rect box = Letterbox(windowSize);
        if (m_presenter->Begin(glm::ivec2(windowSize), box)) {
            const glm::ivec2 pictureSize(box.size());
            std::optional<render::ScreenWork> screen;
            if (backdrop) screen = render::RecordBackdropFrame(pictureSize, false);
            m_owesWholeFrame = screen.has_value();
            m_presenter->Finish(screen ? std::move(*screen) : render::RecordFrame(pictureSize, false));
            return;
        }
        Log::Warning("The window's frames cannot be shown through shared memory ({}); they are swapped in instead.",
                     m_presenter->failure());
        render::SetWaitForRecordedFrames(nullptr);
        m_presenter.reset();
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    const Rect box = Letterbox(Vector2(width, height));
    // Straight into the window's framebuffer, which is cleared whole, so that the bars beside the picture are black.
    draw(gl::RenderTarget::Window(glm::ivec4(box.min, box.size()), m_hasDepth),
         box.min == Vector2(0) && box.size() == Vector2(width, height));
    SDL_GL_SwapWindow(m_window);
    if (m_shownFrames < 2)
        launch_steps::Mark(++m_shownFrames == 1 ? "the first frame is shown" : "the second frame is shown");
}
