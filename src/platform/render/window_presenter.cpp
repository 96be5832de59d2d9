#include "platform/render/window_presenter.h"

#include <fmt/format.h>

#include "platform/core/loaded_library.h"
#include "platform/core/log.h"
#include "platform/render/frame.h"
#include "platform/render/gl.h"

#ifdef __EMSCRIPTEN__

// A browser shows its canvas itself, from the one thread that it has.
struct WindowPresenter::Shared {};

std::unique_ptr<WindowPresenter> WindowPresenter::Open(SDL_Window*) {
    return nullptr;
}

WindowPresenter::WindowPresenter(std::unique_ptr<Shared> shared) : m_shared(std::move(shared)) {}
WindowPresenter::~WindowPresenter() = default;

bool WindowPresenter::Begin(glm::ivec2, const Rect&) {
    return false;
}

void WindowPresenter::Finish(render::ScreenWork) {}

void WindowPresenter::WaitUntilShown() {}

std::string WindowPresenter::failure() const {
    return "there is no display";
}

#else

#include <SDL.h>
#include <SDL_syswm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <EGL/egl.h>
#include <X11/extensions/XShm.h>

#include <algorithm>
#include <array>
#include <bit>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <span>
#include <thread>

namespace {

constexpr GLenum kBlueGreenRedAlpha = 0x80E1;  // of GL_EXT_read_format_bgra
constexpr GLuint64 kLongestWaitNanoseconds = 1'000'000'000;

struct X11 : LoadedLibrary {
    X11() : LoadedLibrary("libX11.so.6", "the display's library") {
        Find(OpenDisplay, "XOpenDisplay");
        Find(CloseDisplay, "XCloseDisplay");
        Find(GetWindowAttributes, "XGetWindowAttributes");
        Find(CreateGC, "XCreateGC");
        Find(FreeGC, "XFreeGC");
        Find(SetForeground, "XSetForeground");
        Find(FillRectangle, "XFillRectangle");
        Find(Sync, "XSync");
    }
    decltype(&XOpenDisplay) OpenDisplay = nullptr;
    decltype(&XCloseDisplay) CloseDisplay = nullptr;
    decltype(&XGetWindowAttributes) GetWindowAttributes = nullptr;
    decltype(&XCreateGC) CreateGC = nullptr;
    decltype(&XFreeGC) FreeGC = nullptr;
    decltype(&XSetForeground) SetForeground = nullptr;
    decltype(&XFillRectangle) FillRectangle = nullptr;
    decltype(&XSync) Sync = nullptr;
};

struct SharedMemoryExtension : LoadedLibrary {
    SharedMemoryExtension() : LoadedLibrary("libXext.so.6", "the display's shared memory library") {
        Find(QueryExtension, "XShmQueryExtension");
        Find(CreateImage, "XShmCreateImage");
        Find(Attach, "XShmAttach");
        Find(Detach, "XShmDetach");
        Find(PutImage, "XShmPutImage");
    }
    decltype(&XShmQueryExtension) QueryExtension = nullptr;
    decltype(&XShmCreateImage) CreateImage = nullptr;
    decltype(&XShmAttach) Attach = nullptr;
    decltype(&XShmDetach) Detach = nullptr;
    decltype(&XShmPutImage) PutImage = nullptr;
};

struct Egl : LoadedLibrary {
    Egl() : LoadedLibrary("libEGL.so.1", "the drawing contexts' library") {
        Find(GetCurrentDisplay, "eglGetCurrentDisplay");
        Find(GetCurrentContext, "eglGetCurrentContext");
        Find(QueryContext, "eglQueryContext");
        Find(ChooseConfig, "eglChooseConfig");
        Find(BindAPI, "eglBindAPI");
        Find(CreateContext, "eglCreateContext");
        Find(MakeCurrent, "eglMakeCurrent");
        Find(DestroyContext, "eglDestroyContext");
        Find(GetError, "eglGetError");
    }
    decltype(&eglGetCurrentDisplay) GetCurrentDisplay = nullptr;
    decltype(&eglGetCurrentContext) GetCurrentContext = nullptr;
    decltype(&eglQueryContext) QueryContext = nullptr;
    decltype(&eglChooseConfig) ChooseConfig = nullptr;
    decltype(&eglBindAPI) BindAPI = nullptr;
    decltype(&eglCreateContext) CreateContext = nullptr;
    decltype(&eglMakeCurrent) MakeCurrent = nullptr;
    decltype(&eglDestroyContext) DestroyContext = nullptr;
    decltype(&eglGetError) GetError = nullptr;
};

/// A frame handed over. Once the driver has passed `drawn`, its world's pictures are done, and its screen is drawn into
/// `picture`; once the driver has passed `screened`, that is done too, and it is shown at `topLeft` of the window.
struct Job {
    GLsync drawn = nullptr;
    std::optional<render::ScreenWork> screen;
    glm::ivec2 size{0, 0};
    glm::ivec2 topLeft{0, 0};  // in the window's pixels, from its top left, as the display counts
    glm::ivec2 windowSize{0, 0};
    int64_t number = 0;
    bool taken = false;  // by the thread that draws its screen
    bool screened = false;
    bool read = false;  // back from `picture`, which may then be drawn into again
    GLsync screenDrawn = nullptr;
    GLuint picture = 0;
};

// The threads that draw screens take the frames in turn, each into a picture of its own. One keeps up: a second let the
// rasteriser work on one frame's passes while the other thread waited for its last pass, but held a context and a
// picture of the window's size more (15 MB).
constexpr int kScreenThreads = 1;

bool ReadsBlueFirst() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find("GL_EXT_read_format_bgra") != std::string_view::npos;
}

void Await(GLsync& fence) {
    while (glClientWaitSync(fence, 0, kLongestWaitNanoseconds) == GL_TIMEOUT_EXPIRED) {
    }
    glDeleteSync(std::exchange(fence, nullptr));
}

}  // namespace

struct WindowPresenter::Shared {
    X11 x11;
    SharedMemoryExtension shm;
    Egl egl;
    std::string displayName;
    ::Window window = 0;
    EGLDisplay eglDisplay = EGL_NO_DISPLAY;
    EGLContext drawingContext = EGL_NO_CONTEXT;

    std::mutex mutex;
    std::condition_variable changed;
    // Held by whichever thread gives the driver commands. The software rasteriser's contexts look into each other's
    // queued drawings at every picture that a drawing binds, which is unsafe while another context queues at the
    // same time; its threads go on drawing what is queued without it.
    std::mutex commands;
    int started = 0;       // of the threads
    std::string failure;   // of a start, after which nothing is shown
    std::deque<Job> jobs;  // oldest first; a job leaves once it has been shown
    bool quitting = false;

    // The game's thread's own.
    std::unique_lock<std::mutex> gameCommands{commands, std::defer_lock};  // from `Begin` to `Finish`
    Job drawing;
    int64_t handedOver = 0;
    std::array<std::thread, kScreenThreads + 1> threads;
};

namespace {

/// A drawing context of a thread of the presenter, which shares the pictures of the game's, and needs no surface.
class ThreadContext {
public:
    explicit ThreadContext(WindowPresenter::Shared& shared) : m_shared(shared) {}
    ThreadContext(const ThreadContext&) = delete;
    ThreadContext& operator=(const ThreadContext&) = delete;
    ~ThreadContext() {
        gl::ThreadContextClosed();
        if (m_context == EGL_NO_CONTEXT) return;
        m_shared.egl.MakeCurrent(m_shared.eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        m_shared.egl.DestroyContext(m_shared.eglDisplay, m_context);
    }

    /// An empty text, or what is missing.
    std::string Open() {
        const Egl& egl = m_shared.egl;
        EGLint configId = 0;
        EGLint count = 0;
        EGLConfig config = nullptr;
        egl.QueryContext(m_shared.eglDisplay, m_shared.drawingContext, EGL_CONFIG_ID, &configId);
        const std::array<EGLint, 3> wanted{EGL_CONFIG_ID, configId, EGL_NONE};
        if (!egl.ChooseConfig(m_shared.eglDisplay, wanted.data(), &config, 1, &count) || count < 1) {
            return "the drawing context's configuration cannot be found";
        }
        egl.BindAPI(EGL_OPENGL_ES_API);
        const std::array<EGLint, 5> version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
        m_context = egl.CreateContext(m_shared.eglDisplay, config, m_shared.drawingContext, version.data());
        if (m_context == EGL_NO_CONTEXT)
            return fmt::format("the driver makes no second context ({:#x})", egl.GetError());
        if (!egl.MakeCurrent(m_shared.eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context)) {
            return fmt::format("a second context cannot be used without a surface ({:#x})", egl.GetError());
        }
        gl::ThreadContextOpened();
        return {};
    }

private:
    WindowPresenter::Shared& m_shared;
    EGLContext m_context = EGL_NO_CONTEXT;
};

/// The display's end: a connection of its own, an image in memory that it shares with the display, and the window.
class SharedImage {
public:
    explicit SharedImage(WindowPresenter::Shared& shared) : m_shared(shared) {}
    SharedImage(const SharedImage&) = delete;
    SharedImage& operator=(const SharedImage&) = delete;
    ~SharedImage() {
        ForgetImage();
        if (m_framebuffer) glDeleteFramebuffers(1, &m_framebuffer);
        if (m_gc) m_shared.x11.FreeGC(m_display, m_gc);
        if (m_display) m_shared.x11.CloseDisplay(m_display);
    }

    /// An empty text, or what is missing. Its thread's context must be current.
    std::string Open() {
        const X11& x11 = m_shared.x11;
        m_display = x11.OpenDisplay(m_shared.displayName.c_str());
        if (!m_display) return "the display cannot be reached a second time";
        if (!m_shared.shm.QueryExtension(m_display)) return "the display shares no memory";
        XWindowAttributes attributes{};
        if (!x11.GetWindowAttributes(m_display, m_shared.window, &attributes)) return "the window cannot be read";
        m_visual = attributes.visual;
        m_depth = attributes.depth;
        m_gc = x11.CreateGC(m_display, m_shared.window, 0, nullptr);
        x11.SetForeground(m_display, m_gc, BlackPixel(m_display, DefaultScreen(m_display)));
        glGenFramebuffers(1, &m_framebuffer);
        m_blueFirst = ReadsBlueFirst();
        return {};
    }

    /// Reads the job's picture into the image, holding `commands` meanwhile; false where the display takes no image of
    /// that size.
    bool Read(const Job& job, std::mutex& commands) {
        if (!Fit(job.size)) return false;
        if (job.windowSize != m_windowSize) {
            // The bars beside the picture, once for each size of the window.
            m_shared.x11.FillRectangle(m_display, m_shared.window, m_gc, 0, 0, job.windowSize.x, job.windowSize.y);
            m_windowSize = job.windowSize;
        }
        const std::scoped_lock lock(commands);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, job.picture, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glPixelStorei(GL_PACK_ROW_LENGTH, m_image->bytes_per_line / 4);
        glReadPixels(0, 0, job.size.x, job.size.y, m_inOrder ? kBlueGreenRedAlpha : GL_RGBA, GL_UNSIGNED_BYTE,
                     m_image->data);
        return true;
    }

    /// Shows what `Read` read.
    void Show(const Job& job) {
        TurnUpright(job.size);
        m_shared.shm.PutImage(m_display, m_shared.window, m_gc, m_image, 0, 0, job.topLeft.x, job.topLeft.y, job.size.x,
                              job.size.y, False);
        // Done when the display has taken the picture, which may then be overwritten.
        m_shared.x11.Sync(m_display, False);
    }

private:
    bool Fit(glm::ivec2 size) {
        if (m_image && m_image->width == size.x && m_image->height == size.y) return true;
        ForgetImage();
        m_image = m_shared.shm.CreateImage(m_display, m_visual, m_depth, ZPixmap, nullptr, &m_segment, size.x, size.y);
        if (!m_image) return false;
        if (m_image->bits_per_pixel != 32 || m_image->byte_order != LSBFirst) {
            ForgetImage();
            return false;
        }
        m_segment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(m_image->bytes_per_line) * size.y, IPC_CREAT | 0600);
        m_segment.shmaddr = m_image->data = static_cast<char*>(shmat(m_segment.shmid, nullptr, 0));
        m_segment.readOnly = False;
        m_shared.shm.Attach(m_display, &m_segment);
        m_shared.x11.Sync(m_display, False);
        // Freed once both sides have let go of it, also when the process ends unexpectedly.
        shmctl(m_segment.shmid, IPC_RMID, nullptr);
        m_inOrder = m_blueFirst && m_visual->red_mask == 0xff0000 && m_visual->green_mask == 0xff00 &&
                    m_visual->blue_mask == 0xff;
        return true;
    }

    void ForgetImage() {
        if (!m_image) return;
        if (m_segment.shmaddr) {
            m_shared.shm.Detach(m_display, &m_segment);
            m_shared.x11.Sync(m_display, False);
            shmdt(m_segment.shmaddr);
        }
        m_image->data = nullptr;
        m_image->f.destroy_image(m_image);
        m_image = nullptr;
        m_segment = {};
    }

    /// The picture is read with its bottom row first; the display wants the top row first, in its own channels.
    void TurnUpright(glm::ivec2 size) {
        const auto row = [&](int y) {
            return std::span(
                reinterpret_cast<uint32_t*>(m_image->data + static_cast<size_t>(y) * m_image->bytes_per_line),
                static_cast<size_t>(size.x));
        };
        for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom) {
            std::ranges::swap_ranges(row(top), row(bottom));
        }
        if (m_inOrder) return;
        const int red = std::countr_zero(m_visual->red_mask);
        const int green = std::countr_zero(m_visual->green_mask);
        const int blue = std::countr_zero(m_visual->blue_mask);
        for (int y = 0; y < size.y; ++y) {
            for (uint32_t& pixel : row(y)) {
                pixel =
                    ((pixel & 0xffu) << red) | (((pixel >> 8) & 0xffu) << green) | (((pixel >> 16) & 0xffu) << blue);
            }
        }
    }

    WindowPresenter::Shared& m_shared;
    ::Display* m_display = nullptr;
    Visual* m_visual = nullptr;
    int m_depth = 0;
    GC m_gc = nullptr;
    GLuint m_framebuffer = 0;
    bool m_blueFirst = false;
    bool m_inOrder = false;
    XImage* m_image = nullptr;
    XShmSegmentInfo m_segment{};
    glm::ivec2 m_windowSize{0, 0};
};

bool Start(WindowPresenter::Shared& shared, const std::string& problem) {
    {
        const std::scoped_lock lock(shared.mutex);
        ++shared.started;
        if (shared.failure.empty()) shared.failure = problem;
    }
    shared.changed.notify_all();
    return problem.empty();
}

/// The first threads of the presenter draw the frames' screens from their world's pictures, each into a picture of its
/// own, which the last thread reads back before the same thread draws into it again.
void DrawScreens(WindowPresenter::Shared& shared, int thread) {
    ThreadContext context(shared);
    std::unique_lock commands(shared.commands);
    if (!Start(shared, context.Open())) return;
    commands.unlock();
    std::optional<gl::RenderTarget> picture;
    for (;;) {
        Job* job = nullptr;
        {
            std::unique_lock lock(shared.mutex);
            const auto ready = [&] {
                const auto mine = std::ranges::find_if(shared.jobs, [&](const Job& candidate) {
                    return candidate.number % kScreenThreads == thread && !candidate.taken;
                });
                if (mine == shared.jobs.end()) return false;
                // The job that drew into the same picture before must have been read back.
                const auto before = std::ranges::find(shared.jobs, mine->number - kScreenThreads, &Job::number);
                if (before != shared.jobs.end() && !before->read) return false;
                job = &*mine;  // in place while others join behind it
                return true;
            };
            shared.changed.wait(lock, [&] { return shared.quitting || ready(); });
            if (shared.quitting) return;
            job->taken = true;
        }
        Await(job->drawn);
        commands.lock();
        if (!picture || picture->width() != job->size.x || picture->height() != job->size.y) {
            picture.emplace(job->size.x, job->size.y, false);
        }
        try {
            job->screen->Draw(*picture);
        } catch (const std::exception& error) {
            Log::Error("The window's frame cannot be drawn: {}", error.what());
        }
        job->screen.reset();
        job->picture = picture->color().name();
        job->screenDrawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
        commands.unlock();
        {
            const std::scoped_lock lock(shared.mutex);
            job->screened = true;
        }
        shared.changed.notify_all();
    }
}

/// The last reads each screen back, straight into memory that it shares with the display, and has it shown.
void ShowScreens(WindowPresenter::Shared& shared) {
    ThreadContext context(shared);
    SharedImage display(shared);
    std::unique_lock commands(shared.commands);
    std::string problem = context.Open();
    if (problem.empty()) problem = display.Open();
    if (!Start(shared, problem)) return;
    commands.unlock();
    for (;;) {
        Job* job = nullptr;
        {
            std::unique_lock lock(shared.mutex);
            const auto ready = [&] { return !shared.jobs.empty() && shared.jobs.front().screened; };
            shared.changed.wait(lock, [&] { return shared.quitting || ready(); });
            if (shared.quitting) return;
            job = &shared.jobs.front();
        }
        Await(job->screenDrawn);
        const bool read = display.Read(*job, shared.commands);
        {
            const std::scoped_lock lock(shared.mutex);
            job->read = true;
        }
        // The next screen is drawn into the picture while this one is turned upright and shown.
        shared.changed.notify_all();
        if (read) display.Show(*job);
        {
            const std::scoped_lock lock(shared.mutex);
            shared.jobs.pop_front();
        }
        shared.changed.notify_all();
    }
}

}  // namespace

std::unique_ptr<WindowPresenter> WindowPresenter::Open(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    // Memory is shared only with a display on this machine.
    const std::string_view name = DisplayString(info.info.x11.display);
    if (!name.starts_with(':') && !name.starts_with("unix:")) return nullptr;

    auto shared = std::make_unique<Shared>();
    for (const LoadedLibrary* library :
         std::initializer_list<const LoadedLibrary*>{&shared->x11, &shared->shm, &shared->egl}) {
        if (!library->error().empty()) return nullptr;
    }
    shared->displayName = name;
    shared->window = info.info.x11.window;
    shared->eglDisplay = shared->egl.GetCurrentDisplay();
    shared->drawingContext = shared->egl.GetCurrentContext();
    if (shared->drawingContext == EGL_NO_CONTEXT) return nullptr;
    for (int thread = 0; thread < kScreenThreads; ++thread) {
        shared->threads[thread] = std::thread(DrawScreens, std::ref(*shared), thread);
    }
    shared->threads.back() = std::thread(ShowScreens, std::ref(*shared));
    return std::unique_ptr<WindowPresenter>(new WindowPresenter(std::move(shared)));
}

WindowPresenter::WindowPresenter(std::unique_ptr<Shared> shared) : m_shared(std::move(shared)) {}

WindowPresenter::~WindowPresenter() {
    if (m_shared->gameCommands.owns_lock()) m_shared->gameCommands.unlock();
    {
        const std::scoped_lock lock(m_shared->mutex);
        m_shared->quitting = true;
    }
    m_shared->changed.notify_all();
    for (std::thread& thread : m_shared->threads) thread.join();
    for (const Job& job : m_shared->jobs) {
        for (const GLsync fence : {job.drawn, job.screenDrawn}) {
            if (fence) glDeleteSync(fence);
        }
    }
}

bool WindowPresenter::Begin(glm::ivec2 windowSize, const Rect& box) {
    Shared& shared = *m_shared;
    {
        std::unique_lock lock(shared.mutex);
        // The world's pictures to draw into were last drawn for the frame handed over `kRecordedFramesInFlight`
        // frames before: its screen must have been drawn from them.
        const auto ready = [&] {
            const auto pending = std::ranges::find_if(shared.jobs, [&](const Job& job) {
                return !job.screened && job.number <= shared.handedOver - render::kRecordedFramesInFlight;
            });
            return shared.started == kScreenThreads + 1 && pending == shared.jobs.end();
        };
        shared.changed.wait(lock, [&] { return ready() || !shared.failure.empty(); });
        if (!shared.failure.empty()) return false;
    }
    if (!shared.gameCommands.owns_lock()) shared.gameCommands.lock();
    const glm::ivec2 size(box.size());
    const glm::ivec2 corner(box.min);
    shared.drawing = {.size = size, .topLeft = {corner.x, windowSize.y - corner.y - size.y}, .windowSize = windowSize};
    return true;
}

void WindowPresenter::Finish(render::ScreenWork screen) {
    Shared& shared = *m_shared;
    shared.drawing.screen.emplace(std::move(screen));
    shared.drawing.number = shared.handedOver++;
    shared.drawing.drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    shared.gameCommands.unlock();
    {
        const std::scoped_lock lock(shared.mutex);
        shared.jobs.push_back(std::exchange(shared.drawing, {}));
    }
    shared.changed.notify_all();
}

void WindowPresenter::WaitUntilShown() {
    // Called in the middle of a frame too, whose commands the threads would otherwise wait for.
    const bool giving = m_shared->gameCommands.owns_lock();
    if (giving) m_shared->gameCommands.unlock();
    {
        std::unique_lock lock(m_shared->mutex);
        m_shared->changed.wait(lock, [&] { return m_shared->jobs.empty() || !m_shared->failure.empty(); });
    }
    if (giving) m_shared->gameCommands.lock();
}

std::string WindowPresenter::failure() const {
    const std::scoped_lock lock(m_shared->mutex);
    return m_shared->failure;
}

#endif
