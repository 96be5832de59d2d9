#include "platform/render/world/world_pass.h"

#include "platform/core/clock.h"
#include "platform/render/frame.h"
#include "platform/render/line_renderer.h"
#include "platform/render/stage_clock.h"
#include "platform/render/text_mesh.h"
#include "platform/render/world/post_process.h"
#include "platform/render/world/scene_painter.h"
#include "platform/render/world/text_painter.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/live_list.h"

namespace render {
namespace {

using Pictures = std::array<std::optional<gl::RenderTarget>, kRecordedFramesInFlight>;

struct Painters {
    ScenePainter scene;
    // A set for each camera, in drawing order. A frame whose screen is drawn later, on another thread, reads the
    // pictures of one while the next frame draws into the other.
    std::vector<Pictures> pictures;
    int recorded = 0;  // frames whose screen is drawn later
};

/// The bound target, within the scissor if that is on.
void Clear(const Color& color) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

/// The world's pixels for each of the screen's.
float PixelRatio(const ScreenWork& screen) {
    const float atFullScale =
        std::min(1.0f / RenderPipeline::kDefaultRenderScale, static_cast<float>(kScreenWidth) / screen.width());
    return atFullScale * RenderPipeline::Current()->renderScale();
}

/// The set's picture of that size. The sets share one depth: only this thread draws into them, one after the other, and
/// what is read of them later is their colour.
const gl::RenderTarget& Fit(Pictures& pictures, int set, glm::ivec2 size) {
    std::optional<gl::RenderTarget>& picture = pictures[set];
    const auto fits = [&](const std::optional<gl::RenderTarget>& candidate) {
        return candidate && candidate->width() == size.x && candidate->height() == size.y;
    };
    if (fits(picture)) return *picture;
    picture.reset();
    const auto other = std::ranges::find_if(pictures, fits);
    if (other != pictures.end()) return picture.emplace(gl::RenderTarget::SharingDepth(**other));
    return picture.emplace(size.x, size.y, true);
}

void DrawCamera(const Camera& camera, ScreenWork& screen, Pictures& pictures, int set) {
    const Vector2 screenSize(screen.width(), screen.height());
    const Vector2 size = glm::round(camera.rect().size() * screenSize);
    if (size.x < 1.0f || size.y < 1.0f) return;

    Painters& painters = gl::PerContext<Painters>();
    const View view(camera, size.x / size.y);
    const glm::ivec4 area(glm::round(camera.rect().min * screenSize), size);
    const glm::ivec2 pictureSize = glm::max(glm::ivec2(glm::round(size * PixelRatio(screen))), 1);
    const Color background = camera.background().value_or(view.atmosphere.fog).WithAlpha(0.0f);
    const gl::RenderTarget* target = screen.target();
    if (target && !camera.postProcessing() && pictureSize == glm::ivec2(area.z, area.w) && screen.hasDepth()) {
        // Nothing is done to the picture afterwards, so it is drawn where it is shown, and not copied there.
        pictures[set].reset();
        target->Bind();
        target->Viewport(area);
        glEnable(GL_SCISSOR_TEST);
        target->Scissor(area);
        Clear(background);
        glDisable(GL_SCISSOR_TEST);
        painters.scene.Paint(view);
    } else {
        const gl::RenderTarget& picture = Fit(pictures, set, pictureSize);
        picture.Bind();
        {
            const stage_clock::Scope timed("world's picture cleared");
            Clear(background);
        }
        painters.scene.Paint(view);
        screen.Add([texture = picture.color().name(), pictureSize, area,
                    effects = camera.postProcessing()](const gl::RenderTarget& target) {
            gl::PerContext<PostProcess>().Present(gl::Texture::Borrowed(texture, pictureSize.x, pictureSize.y), target,
                                                  area, effects);
        });
    }
    TextPainter::Paint(view, area, screen);
}

void ClearScreen(const gl::RenderTarget& screen, const Color& color) {
    screen.Bind();
    glEnable(GL_SCISSOR_TEST);
    screen.Scissor({0, 0, screen.width(), screen.height()});
    Clear(color);
    glDisable(GL_SCISSOR_TEST);
}

/// Whether the camera writes every pixel of the screen: it clears its rectangle where it draws straight onto the
/// screen, and otherwise carries its picture there unblended.
bool CoversScreen(const Camera& camera) {
    const Rect rect = camera.rect();
    return glm::all(glm::lessThanEqual(rect.min, Vector2(0.0f))) &&
           glm::all(glm::greaterThanEqual(rect.max, Vector2(1.0f)));
}

void AddClear(ScreenWork& screen, const Color& color) {
    screen.Add([color](const gl::RenderTarget& target) { ClearScreen(target, color); });
}

/// Fills the screen, which it finds uncleared.
void DrawWorld(ScreenWork& screen) {
    std::vector<Ref<Camera>> cameras;
    Global<LiveList<Camera>>().ForEach([&](const Camera& camera) { cameras.push_back(&camera); });
    if (cameras.empty()) return AddClear(screen, Color::Black());
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order(); });

    RenderPipeline& pipeline = *RenderPipeline::Current();
    Painters& painters = gl::PerContext<Painters>();
    auto& pictures = painters.pictures;
    pictures.resize(cameras.size());
    const int set = screen.target() ? 0 : ++painters.recorded % kRecordedFramesInFlight;
    for (size_t i = 0; i < cameras.size(); ++i) {
        pipeline.beginCameraRendering(cameras[i]);
        cameras[i]->onPreCull();
        // Only before the first camera: a later clear would wipe out what the others have drawn. Where the first draws
        // over every pixel, no clear would show.
        const std::optional<Color> color = pipeline.TakeClear();
        if (i == 0 && !CoversScreen(*cameras[i])) AddClear(screen, color.value_or(Color::Black()));
        DrawCamera(*cameras[i], screen, pictures[i], set);
    }
}

void FinishFrame() {
    Global<LiveList<TrailRenderer>>().ForEach([](TrailRenderer& trail) { trail.Advance(Clock::deltaTime()); });
    MeshRenderer::UpdateVisibility();
}

}  // namespace

void InstallWorld(ComponentRegistry& registry) {
    registry.Add<Camera, MeshRenderer, SkinnedMeshRenderer, Environment, GroundMist, Light, LineRenderer, TrailRenderer,
                 TextMesh>();
    RenderPipeline::Current();  // takes its id now, so that the first drawn frame does not shift those of the game
    frame_loop::AddSystem(Phase::Layout, FinishFrame);
    SetWorldPass(DrawWorld, true);
}

}  // namespace render
