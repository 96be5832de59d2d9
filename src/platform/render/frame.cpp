#include "platform/render/frame.h"

#include "platform/render/atlas.h"
#include "platform/render/interface_pass.h"
#include "platform/render/window.h"
#include "platform/render/world/post_process.h"
#include "platform/scene/scene_object.h"

namespace render {
namespace {

struct Passes {
    Pass world = nullptr;
    bool worldFills = false;
};

struct FrameTarget {
    std::optional<gl::RenderTarget> target;
};

// Not a `Global`: it belongs to the window, which may outlive a reset of the process state.
std::function<void()> g_waitForRecordedFrames;

void WaitForRecordedFrames() {
    if (g_waitForRecordedFrames) g_waitForRecordedFrames();
}

void RestoreState(const gl::RenderTarget& target) {
    target.Bind();
    for (const GLenum feature : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST}) {
        glDisable(feature);
    }
    glDepthMask(GL_TRUE);
    // The world leaves its glow in the alpha, which a desktop could take for the window's opacity.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, target.onWindow() ? GL_FALSE : GL_TRUE);
}

void Clear(const gl::RenderTarget& target) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    RestoreState(target);
}

/// Whether the world writes every pixel of the screen, so that no clear before it would show. A software rasteriser
/// pays for a clear of the whole frame about a sixth of a pass over it.
bool WorldFills() {
    const Passes& passes = Global<Passes>();
    return passes.world && passes.worldFills;
}

/// Starts the frame's count and its atlas, at the screen's scale; a new atlas waits for the frames still reading the
/// old.
void BeginRecording(const ScreenWork& screen) {
    frameCost() = {};
    Atlas& atlas = gl::PerContext<Atlas>();
    const float scale = static_cast<float>(screen.width()) / kScreenWidth;
    if (!atlas.Keeps(scale)) WaitForRecordedFrames();
    atlas.BeginFrame(scale);
}

void Record(ScreenWork& screen) {
    BeginRecording(screen);
    if (const Pass world = Global<Passes>().world) {
        if (WorldFills()) screen.Filled();
        Guarded(nullptr, [&] { world(screen); });
    }
    if (const gl::RenderTarget* target = screen.target()) RestoreState(*target);
    Guarded(nullptr, [&] { DrawInterface(screen); });
}

bool RecordBackdrop(ScreenWork& screen) {
    BeginRecording(screen);
    bool drawn = false;
    Guarded(nullptr, [&] { drawn = DrawInterfaceBackdrop(screen); });
    return drawn;
}

constexpr std::string_view kCopySource = R"(
uniform sampler2D u_picture;
in vec2 v_uv;
out vec4 o_color;
void main() {
    o_color = texture(u_picture, v_uv);
}
)";

Picture Opaque(Picture picture) {
    for (Picture::Pixel& pixel : picture.pixels) pixel[3] = 255;
    return picture;
}

/// A picture as large as the frame, carried over the whole of it.
struct FullScreenPass {
    gl::Shader copy{"full-screen pass", kSheetSource, kCopySource};
    gl::Geometry sheet{sizeof(Vector2), {{2, GL_FLOAT, 0}}};
    std::optional<gl::Texture> picture;
    std::optional<gl::RenderTarget> target;

    FullScreenPass() { sheet.Upload(std::vector<Vector2>{{0, 0}, {2, 0}, {0, 2}}, {0, 1, 2}); }

    const gl::RenderTarget& Draw(int width, int height) {
        if (!target || target->width() != width || target->height() != height) {
            Picture pattern(width, height);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    pattern.at(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y),
                                        255};
                }
            }
            picture.emplace(pattern);
            target.emplace(width, height, false);
        }
        RestoreState(*target);
        copy.Use();
        picture->Bind();
        sheet.Draw();
        return *target;
    }
};

}  // namespace

void SetWorldPass(Pass pass, bool fills) {
    Global<Passes>() = {pass, fills};
}

const gl::RenderTarget& DrawFrame(int width, int height) {
    std::optional<gl::RenderTarget>& target = gl::PerContext<FrameTarget>().target;
    if (!target || target->width() != width || target->height() != height) target.emplace(width, height);
    DrawFrame(*target);
    return *target;
}

ScreenWork::ScreenWork(const gl::RenderTarget& target)
    : m_target(&target), m_size(target.width(), target.height()), m_hasDepth(target.hasDepth()) {}

ScreenWork::ScreenWork(glm::ivec2 size, bool withDepth) : m_size(size), m_hasDepth(withDepth) {}

void ScreenWork::Add(Step step) {
    if (!m_target) return m_steps.push_back(std::move(step));
    RestoreState(*m_target);
    step(*m_target);
    RestoreState(*m_target);
}

void ScreenWork::Draw(const gl::RenderTarget& target) const {
    RestoreState(target);
    if (!m_filled) Clear(target);
    for (const Step& step : m_steps) {
        step(target);
        RestoreState(target);
    }
}

void DrawFrame(const gl::RenderTarget& target) {
    WaitForRecordedFrames();
    RestoreState(target);
    // The window's framebuffer is cleared whole all the same, for the bars beside the letterbox.
    if (target.onWindow() || !WorldFills()) Clear(target);
    ScreenWork screen(target);
    Record(screen);
    Atlas::ForgetPrepared();
}

ScreenWork RecordFrame(glm::ivec2 size, bool withDepth) {
    ScreenWork screen(size, withDepth);
    Record(screen);
    Atlas::ForgetPrepared();
    return screen;
}

bool DrawBackdrop(const gl::RenderTarget& target, bool fillsWindow) {
    WaitForRecordedFrames();
    RestoreState(target);
    ScreenWork screen(target);
    BeginRecording(screen);
    // A clear before the copy would make the copy wait until the driver had finished the clear.
    if (fillsWindow && CopyInterfaceBackdrop(screen)) return true;
    Clear(target);
    const bool drawn = RecordBackdrop(screen);
    RestoreState(target);
    return drawn;
}

std::optional<ScreenWork> RecordBackdropFrame(glm::ivec2 size, bool withDepth) {
    ScreenWork screen(size, withDepth);
    if (!RecordBackdrop(screen)) return std::nullopt;
    return screen;
}

void PrepareFrame(int width) {
    Guarded(nullptr, [&] { PrepareInterface(static_cast<float>(width) / kScreenWidth); });
}

void SetWaitForRecordedFrames(std::function<void()> wait) {
    g_waitForRecordedFrames = std::move(wait);
}

FrameCost& frameCost() {
    // Of the game's thread: another thread draws only what the game's has counted already.
    if (gl::ThreadHasOwnContext()) {
        thread_local FrameCost own;
        return own;
    }
    return Global<FrameCost>();
}

void RequireContext() {
    Window::AwaitOpening();
    if (!Window::IsOpen()) {
        static const Window offscreen({.offscreen = true});
    }
}

Picture Capture(int width, int height) {
    RequireContext();
    return Opaque(DrawFrame(width, height).Read());
}

Picture CaptureFullScreenPass(int width, int height) {
    RequireContext();
    return Opaque(gl::PerContext<FullScreenPass>().Draw(width, height).Read());
}

}  // namespace render
