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

void RestoreState(const gl::RenderTarget& target) {
    target.Bind();
    for (const GLenum feature : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST}) {
        glDisable(feature);
    }
    glDepthMask(GL_TRUE);
    // The world leaves its glow in the alpha, which a desktop could take for the window's opacity.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, target.onWindow() ? GL_FALSE : GL_TRUE);
}

void Run(Pass pass, const gl::RenderTarget& target) {
    if (pass) Guarded(nullptr, [&] { pass(target); });
    RestoreState(target);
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

void DrawFrame(const gl::RenderTarget& target) {
    frameCost() = {};
    RestoreState(target);
    // A software rasteriser pays for a clear of the whole frame about a sixth of a pass over it.
    const Passes& passes = Global<Passes>();
    if (target.onWindow() || !passes.world || !passes.worldFills) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        RestoreState(target);
    }
    gl::PerContext<Atlas>().BeginFrame(static_cast<float>(target.width()) / kScreenWidth);
    Run(passes.world, target);
    Run(DrawInterface, target);
}

FrameCost& frameCost() {
    return Global<FrameCost>();
}

void RequireContext() {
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
