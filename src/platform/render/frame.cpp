#include "platform/render/frame.h"

#include "platform/render/atlas.h"
#include "platform/render/interface_pass.h"
#include "platform/render/window.h"
#include "platform/scene/scene_object.h"

namespace render {
namespace {

struct Passes {
    Pass world = nullptr;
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
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Run(Pass pass, const gl::RenderTarget& target) {
    if (pass) Guarded(nullptr, [&] { pass(target); });
    RestoreState(target);
}

}  // namespace

void SetWorldPass(Pass pass) {
    Global<Passes>().world = pass;
}

const gl::RenderTarget& DrawFrame(int width, int height) {
    std::optional<gl::RenderTarget>& target = gl::PerContext<FrameTarget>().target;
    if (!target || target->width() != width || target->height() != height) target.emplace(width, height);

    frameCost() = {};
    RestoreState(*target);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    gl::PerContext<Atlas>().BeginFrame(static_cast<float>(width) / kScreenWidth);
    Run(Global<Passes>().world, *target);
    Run(DrawInterface, *target);
    return *target;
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
    Picture picture = DrawFrame(width, height).Read();
    for (Picture::Pixel& pixel : picture.pixels) pixel[3] = 255;
    return picture;
}

}  // namespace render
