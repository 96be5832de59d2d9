/*
 * Holds the GLSL text that draws the interface in one pass: the vertex stage places corners and
 * hands their values on, and the fragment stage colours sprites, glyphs and plain shapes. Neither
 * string has a #version line or sets EFFECTS or UNTEXTURED, so the code that compiles them must
 * put these in front. The effects run after the texel is tinted and greyed, and each has a value
 * that leaves the colour alone: with dissolve at 0, left is at least 0.12, so nothing is eaten or
 * edged, and an iris of 1 hides even the corners.
 */
#pragma once

#include <string_view>

namespace render::interface_shaders {

// Position and screenSize share one unit, with y upwards: on an 800 by 600 screen (400, 300) lands
// in the middle and (0, 0) at the bottom left. The style is flat, so the corners of a triangle
// must agree on it.
inline constexpr std::string_view kVertex = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 style;
uniform vec2 screenSize;
out vec2 vPosition;
out vec2 vUv;
out vec4 vColor;
flat out vec3 vStyle;

void main() {
    vPosition = position;
    vUv = uv;
    vColor = color;
    vStyle = style;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Colours are premultiplied. The effects are compiled in only where they are needed, because a driver that draws in
// software pays for every branch, and plain colours are drawn without reading the atlas, which it pays for at every
// pixel.
inline constexpr std::string_view kFragment = R"(
uniform sampler2D atlas;
in vec2 vPosition;
in vec2 vUv;
in vec4 vColor;
flat in vec3 vStyle;  // a glyph's sharpness (0 for a sprite) and contour, and how grey it is
out vec4 result;

#ifdef EFFECTS
uniform vec4 area;  // middle and size
uniform vec4 fill;
uniform float dissolve;
uniform vec4 dissolveEdge;
uniform float iris;
uniform vec3 shine;  // place, width, brightness

float Hash(vec2 cell) {
    vec2 mixed = fract(cell * vec2(0.3183, 0.3679) + 0.17) * 23.0;
    return fract(mixed.x * mixed.y * (mixed.x + mixed.y));
}

float Noise(vec2 at) {
    vec2 cell = floor(at);
    vec2 t = smoothstep(0.0, 1.0, at - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), t.x), t.y);
}

vec4 ApplyEffects(vec4 color) {
    vec2 offset = vPosition - area.xy;
    color.rgb = mix(color.rgb, fill.rgb * color.a, fill.a);

    float slant = (offset.x - 0.5 * offset.y) / (area.z + 0.5 * area.w) + 0.5;
    float band = 1.0 - abs(slant - mix(-0.5 * shine.y, 1.0 + 0.5 * shine.y, shine.x)) / max(0.5 * shine.y, 0.001);
    color.rgb += vec3(1.0, 0.95, 0.8) * smoothstep(0.0, 1.0, band) * shine.z * color.a;

    vec2 grain = offset / max(area.z, area.w) * 7.0;
    float left = 0.65 * Noise(grain) + 0.35 * Noise(grain * 2.7) - mix(-0.12, 1.0, dissolve);
    color.rgb = mix(color.rgb, dissolveEdge.rgb * color.a, (1.0 - smoothstep(0.02, 0.12, left)) * dissolveEdge.a);
    color *= smoothstep(0.0, 0.04, left);

    return color * smoothstep(-0.2, 0.0, 2.0 * length(offset) / length(area.zw) - 1.2 * iris);
}
#endif

void main() {
#ifdef UNTEXTURED
    const vec4 texel = vec4(1.0);
#else
    vec4 texel = texture(atlas, vUv);
#endif
    float ink = clamp((texel.a - vStyle.y) * vStyle.x + 0.5, 0.0, 1.0);
    vec4 color = (vStyle.x > 0.0 ? vec4(ink) : texel) * vColor;
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), vStyle.z);
#ifdef EFFECTS
    color = ApplyEffects(color);
#endif
    result = color;
}
)";

}  // namespace render::interface_shaders
