#include "platform/render/world/post_process.h"
#include "platform/render/stage_clock.h"

namespace render {
namespace {

constexpr int kGlowShrink = 4;        // of the gathered glow; it is blurred into a picture half as wide and high
constexpr int kMostGlowHeight = 240;  // so that the glow spreads as far in a large window as in a small one

constexpr std::string_view kCopySource = "o_color = vec4(texture(u_picture, v_uv).rgb, 1.0);";

constexpr std::string_view kGatherSource = R"(
    vec4 a = texture(u_picture, v_uv + u_step);
    vec4 b = texture(u_picture, v_uv - u_step);
    vec4 c = texture(u_picture, v_uv + vec2(u_step.x, -u_step.y));
    vec4 d = texture(u_picture, v_uv - vec2(u_step.x, -u_step.y));
    o_color = (a * a.a + b * b.a + c * c.a + d * d.a) * 0.4;
)";

constexpr std::string_view kBlurSource = R"(
    o_color = (texture(u_picture, v_uv + u_step * 0.7) + texture(u_picture, v_uv - u_step * 0.7)) * 0.25
            + (texture(u_picture, v_uv + u_step * 2.5) + texture(u_picture, v_uv - u_step * 2.5)) * 0.17
            + (texture(u_picture, v_uv + u_step * 4.4) + texture(u_picture, v_uv - u_step * 4.4)) * 0.08;
)";

// One read of the picture and one of the glow, since at full size a software rasteriser pays for every read. Where the
// picture has a pixel for each of the screen's, `u_step` moves its read half a pixel, so that it averages four, which
// takes the hard steps out of edges; a picture drawn smaller or larger is smoothed by its scaling. The glow is small
// and blurred, so its read between pixels is smooth.
constexpr std::string_view kComposeSource = R"(
    vec4 own = texture(u_picture, v_uv + u_step);
    vec3 glow = texture(u_glow, v_uv).rgb * max(1.2 - own.a * 1.8, 0.2);  // around what glows, rather than over it
    vec2 off = v_uv - 0.5;
    float corner = dot(off, off);
    o_color = vec4((own.rgb + glow * (1.0 - own.rgb * 0.75)) * (1.0 - corner * corner * 1.5), 1.0);
)";

gl::Shader Filter(std::string_view label, std::string_view body) {
    constexpr std::string_view kHead =
        "uniform sampler2D u_picture, u_glow;\nuniform vec2 u_step;\nin vec2 v_uv;\nout vec4 o_color;\n";
    return {label, kSheetSource, fmt::format("{}void main() {{{}}}", kHead, body)};
}

}  // namespace

const gl::RenderTarget& Fit(std::optional<gl::RenderTarget>& target, glm::ivec2 size, bool withDepth) {
    size = glm::max(size, 1);
    if (!target || target->width() != size.x || target->height() != size.y) target.emplace(size.x, size.y, withDepth);
    return *target;
}

PostProcess::PostProcess()
    : m_copy(Filter("copy", kCopySource)),
      m_gather(Filter("gather glow", kGatherSource)),
      m_blur(Filter("blur", kBlurSource)),
      m_compose(Filter("compose", kComposeSource)),
      m_sheet(sizeof(Vector2), {{2, GL_FLOAT, 0}}) {
    m_sheet.Upload(std::vector<Vector2>{{0, 0}, {2, 0}, {0, 2}}, {0, 1, 2});
}

const gl::Texture& PostProcess::Bloom(const gl::Texture& picture, glm::ivec2 size) {
    // Each blur writes half as many pixels as it reads, with its steps in the pixels that it reads, so that the glow
    // spreads as far as from a blur at the gathered size.
    const gl::RenderTarget& glow = Fit(m_glow, size, false);
    const gl::RenderTarget& halfBlurred = Fit(m_halfBlurred, {size.x / 2, size.y}, false);
    const gl::RenderTarget& blurred = Fit(m_blurred, size / 2, false);
    const auto filter = [&](const char* stage, const gl::Shader& shader, const gl::Texture& from,
                            const gl::RenderTarget& to, Vector2 step) {
        const stage_clock::Scope timed(stage);
        to.Bind();
        from.Bind();
        shader.Use();
        shader.Set("u_step", step);
        m_sheet.Draw();
    };
    const Vector2 pixel = 1.0f / Vector2(glow.width(), glow.height());
    filter("glow gathered", m_gather, picture, glow, pixel * 0.25f);
    filter("glow blurred across", m_blur, glow.color(), halfBlurred, {pixel.x, 0.0f});
    filter("glow blurred down", m_blur, halfBlurred.color(), blurred, {0.0f, pixel.y});
    return blurred.color();
}

void PostProcess::Present(const gl::Texture& picture, const gl::RenderTarget& screen, const glm::ivec4& area,
                          bool effects) {
    for (const GLenum feature : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(feature);
    if (effects) {
        const int height = std::min(area.w / kGlowShrink, kMostGlowHeight);
        Bloom(picture, {area.z * height / area.w, height}).Bind(1);
        m_compose.Use();
        m_compose.Set("u_glow", 1);
    } else {
        m_copy.Use();
    }
    screen.Bind();
    screen.Viewport(area);
    const bool oneToOne = picture.width() == area.z && picture.height() == area.w;
    if (effects) m_compose.Set("u_step", oneToOne ? 0.5f / Vector2(area.z, area.w) : Vector2());
    picture.Bind();
    const stage_clock::Scope timed(effects ? "compose" : "copy");
    m_sheet.Draw();
}

}  // namespace render
