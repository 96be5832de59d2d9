#pragma once

#include <optional>
#include <string_view>

#include "platform/render/gl.h"

namespace render {

/// The vertex stage of every pass over the whole picture: a unit square drawn as the screen, with its corner as `v_uv`.
inline constexpr std::string_view kSheetSource = R"(
layout(location = 0) in vec2 a_corner;
out vec2 v_uv;
void main() {
    v_uv = a_corner;
    gl_Position = vec4(a_corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

/// Makes the target anew unless it has that size already.
const gl::RenderTarget& Fit(std::optional<gl::RenderTarget>& target, glm::ivec2 size, bool withDepth);

/// Carries a camera's picture to its place on the screen. One lives in each context that draws screens.
class PostProcess {
public:
    PostProcess();

    /// `area` is x, y, width and height in the screen's pixels, and is left as the viewport.
    void Present(const gl::Texture& picture, const gl::RenderTarget& screen, const glm::ivec4& area, bool effects);

private:
    /// The picture's glow, small and blurred.
    const gl::Texture& Bloom(const gl::Texture& picture, glm::ivec2 size);

    gl::Shader m_copy;
    gl::Shader m_gather;
    gl::Shader m_blur;
    gl::Shader m_compose;
    gl::Geometry m_sheet;
    std::optional<gl::RenderTarget> m_glow;
    std::optional<gl::RenderTarget> m_halfBlurred;
    std::optional<gl::RenderTarget> m_blurred;
};

}  // namespace render
