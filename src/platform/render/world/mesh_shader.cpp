/*
 * Draws meshes with shaders put together from options: fog, dissolving and the number of lights.
 * `Begin` keeps the view and passes it to the shaders already compiled; `Draw` counts the lights
 * that reach the given box, takes the variant for few lights or for all, and sets what belongs to
 * this one surface. A variant compiled in the middle of a frame is given the view at once by
 * `Use`. Colours leave the vertex stage already multiplied by opacity, which the blend factors in
 * `UseBlend` rely on.
 */
#include "platform/render/world/mesh_shader.h"

#include "platform/core/clock.h"
#include "platform/render/mesh.h"

namespace render {
namespace {

// The drifts in `MistAt` are 0.023, 0.017, 0.031 and 0.013 a second, so after 1000 s they have
// moved by 23, 17, 31 and 13 whole waves and time can start again without a jump. A speed with a
// fourth decimal would break this. Keeping time small also keeps it precise in a float.
constexpr float kMistPeriod = 1000.0f;  // seconds after which every drift below has come round
constexpr int kFewLights = 4;           // most parts of a floor lie within reach of so many
constexpr float kLightSlack = 0.25f;    // metres around a part's box, for what moves within a frame

constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_glow;

uniform mat4 u_worldToClip;
uniform vec3 u_eye;
uniform vec3 u_toSun;
uniform vec4 u_sun, u_sky, u_ground, u_rim, u_fogColor, u_mist;
uniform vec2 u_mistShape;  // 1 / height, time
uniform vec4 u_lightPlaces[LIGHTS], u_lightColors[LIGHTS];

uniform mat4 u_placement;
uniform vec4 u_tint, u_overlay;
uniform vec4 u_surface;  // glow, rim, 1 when blended, 1 when additive

out vec4 v_color;
#ifdef DISSOLVE
out vec3 v_world;
#endif

vec3 PointLight(vec4 place, vec4 color, vec3 world, vec3 normal) {
    vec3 way = place.xyz - world;
    float squared = dot(way, way);
    float falloff = max(1.0 - squared * place.w, 0.0);
    float facing = max(dot(normal, way) * inversesqrt(squared + 0.05) * 0.7 + 0.42, 0.0);
    return color.rgb * (falloff * falloff * facing * 3.4 / (1.0 + 4.0 * squared * place.w));
}

vec2 Waves(vec2 phase) {
    vec2 ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (3.0 - 2.0 * ramp);
}

float MistAt(vec3 world) {
    float time = u_mistShape.y;
    vec2 bend = Waves(world.zx * vec2(0.13, 0.17) + time * vec2(0.023, -0.017));
    vec2 banks = Waves(world.xz * vec2(0.083, 0.11) + bend * 0.33 + time * vec2(0.031, 0.013));
    return u_mist.a * (0.05 + banks.x * banks.y) * clamp(1.0 - world.y * u_mistShape.x, 0.0, 1.0);
}

void main() {
    vec3 world = (u_placement * vec4(a_position, 1.0)).xyz;
    vec3 normal = normalize(mat3(u_placement) * a_normal);
    gl_Position = u_worldToClip * vec4(world, 1.0);

    vec3 light = mix(u_ground.rgb, u_sky.rgb, normal.y * 0.5 + 0.5) + u_sun.rgb * max(dot(normal, u_toSun), 0.0);
    light *= 0.72 + 0.28 * clamp(world.y * 1.4 + normal.y, 0.0, 1.0);  // walls darken where they meet the floor

    // Where fires burn the cold light gives way to theirs, and however many they are it does not glare.
    vec3 fires = vec3(0.0);
    POINT_LIGHTS
    float room = 1.0 / (1.0 + 0.45 * max(fires.r, max(fires.g, fires.b)));
    light = (light + fires) * room;

    // Figures get a soft light from the camera as well as the rim, so that they read in the darkest room.
    float facing = max(dot(normal, normalize(u_eye - world)), 0.0);
    float outline = (1.0 - facing) * (1.0 - facing);
    vec4 own = a_color * u_tint;
    vec3 color = own.rgb * (light + u_surface.y * 0.24 * facing);
    color += u_rim.rgb * (own.rgb * 0.6 + 0.25) * (outline * u_surface.y * (0.55 + 0.35 * normal.y));
    float peak = max(color.r, max(color.g, color.b));
    color /= 1.0 + max(peak - 0.75, 0.0) * 0.8;  // keeps the hue of what is overlit

    float glow = min(a_glow + u_surface.x, 1.0);
#ifdef FOG
    color = mix(color, u_mist.rgb, MistAt(world) * room * room * (1.0 - 0.6 * min(u_surface.y, 1.0)));
#endif
    color = mix(color, own.rgb, max(glow, u_surface.w));
    color = mix(color, u_overlay.rgb * (0.82 + 0.18 * facing), u_overlay.a);
#ifdef FOG
    float fog = FogAt(world);
    color = mix(color, u_fogColor.rgb * (1.0 - u_surface.w), fog);
#else
    const float fog = 0.0;
#endif

    float opacity = own.a * mix(1.0, 0.3 + 1.2 * outline, u_surface.w * min(u_surface.y, 1.0));
    vec4 blended = vec4(color, mix(1.0, FULL_GLOW * (1.0 - fog), u_surface.w)) * min(opacity, 1.0);
    v_color = mix(vec4(color, FULL_GLOW * glow * (1.0 - fog)), blended, u_surface.z);
#ifdef DISSOLVE
    v_world = world;
#endif
}
)";

// The pattern runs from 0 to 0.8, so a dissolve of 0.8 leaves nothing. At 0.3 with an edge of 1,
// what lies below 0.3 is discarded and what lies up to 0.45 takes the edge colour. It hangs on the
// world position, so a moving mesh slides through it.
constexpr std::string_view kFragmentSource = R"(
in vec4 v_color;
out vec4 o_color;
#ifdef DISSOLVE
in vec3 v_world;
uniform vec2 u_dissolve;  // how far, width of the edge
uniform vec4 u_edgeColor;
#endif

void main() {
    o_color = v_color;
#ifdef DISSOLVE
    vec3 bend = abs(fract(v_world.yzx * 1.3 + v_world.zxy * 0.7) - 0.5);
    vec3 ramp = abs(fract(v_world * 1.9 + bend * 1.4) - 0.5);
    float left = (ramp.x + ramp.y + ramp.z) * (0.8 / 1.5) - u_dissolve.x;
    if (left <= 0.0) discard;
    o_color = mix(o_color, vec4(u_edgeColor.rgb, FULL_GLOW), step(left, u_dissolve.y * 0.15));
#endif
}
)";

gl::Shader Compile(std::string_view options, int lights) {
    // Written out, because an index that is not a constant is slow in software, and so is a branch.
    std::string pointLights;
    // Each call ends in its own semicolon and a space, not a line break, because a `#define` ends
    // with its line.
    for (int i = 0; i < lights; ++i) {
        pointLights += fmt::format("fires += PointLight(u_lightPlaces[{0}], u_lightColors[{0}], world, normal); ", i);
    }
    // Both stages get the same defines, since `v_world` must be declared in both or in neither.
    const std::string defines = fmt::format("{}\n#define LIGHTS {}\n#define POINT_LIGHTS {}\n#define FULL_GLOW {}\n",
                                            options, lights, pointLights, kFullGlow);
    return {"mesh", fmt::format("{}{}{}", defines, kFogSource, kVertexSource), defines + std::string(kFragmentSource)};
}

/// Whether the light's pool reaches the box: beyond its range it adds nothing at all.
bool Reaches(const Vector4& place, const Vector4& color, const Bounds& box) {
    if (place.w <= 0.0f || Vector3(color) == math::kZero) return false;
    const Vector3 center(place);
    // The nearest point of the widened box decides, so a light inside it always counts. With a
    // range of 5 (`w` 0.04), 4.8 away gives 0.92 and reaches; 5.2 gives 1.08 and does not.
    const Vector3 nearest = glm::clamp(center, box.min - kLightSlack, box.max + kLightSlack);
    return math::SqrLength(nearest - center) * place.w < 1.0f;
}

}  // namespace

void UseBlend(Blend blend) {
    // Blended surfaces leave the depth alone, so they do not cut off what is drawn behind them
    // later. The mask also holds for `glClear`: after a blended draw, depth cannot be cleared
    // until it is switched on again.
    glDepthMask(blend == Blend::Opaque);
    if (blend == Blend::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // Colour is already multiplied by opacity, hence `GL_ONE`. Alpha in the picture is glow, so an
    // alpha-blended surface only dims it: opacity 0.5 over a glow of 0.4 leaves 0.2. An additive
    // one puts its own on top: 0.275 over 0.4 gives 0.275 + 0.4 * 0.725 = 0.565.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, blend == Blend::Additive ? GL_ONE : GL_ZERO,
                        GL_ONE_MINUS_SRC_ALPHA);
}

// Only the tint's alpha turns an opaque surface into a blended one; that of the vertex colours is
// not looked at.
Blend EffectiveBlend(const Surface& surface) {
    return surface.blend == Blend::Opaque && surface.tint.a < 1.0f ? Blend::Alpha : surface.blend;
}

void MeshShader::Begin(const View& view) {
    m_view.emplace(view);
    m_fogged = view.fogged;
    // Only variants with the present fog setting are brought up to date; the others keep old
    // values until a `Begin` that selects them.
    for (size_t dissolving = 0; dissolving < 2; ++dissolving) {
        for (const Lights lights : {kEveryLight, kNearLights}) {
            if (const std::optional<gl::Shader>& shader = m_shaders[m_fogged][dissolving][lights]) {
                SetView(*shader, lights);
            }
        }
    }
}

void MeshShader::SetView(const gl::Shader& shader, Lights lights) const {
    const View& view = *m_view;
    const Atmosphere& air = view.atmosphere;
    shader.Use();
    shader.Set("u_worldToClip", view.worldToClip);
    shader.Set("u_eye", view.position);
    shader.Set("u_toSun", math::Euler(air.sunAngles.x, air.sunAngles.y, 0.0f) * math::kBack);
    shader.Set("u_sun", air.sun);
    shader.Set("u_sky", air.sky);
    shader.Set("u_ground", air.ground);
    shader.Set("u_rim", air.rim);
    shader.Set("u_fog", view.fog);
    shader.Set("u_fogColor", air.fog);
    shader.Set("u_mist", view.mist);
    // A mist height of 2 is passed as 0.5, so the mist thins out to nothing at a height of 2. The
    // height must not be zero.
    shader.Set("u_mistShape", Vector2(1.0f / view.mistHeight, std::fmod(Clock::preciseTime(), kMistPeriod)));
    // The variant for few lights gets its lights from `Draw`, anew for each mesh.
    if (lights == kEveryLight) {
        shader.Set("u_lightPlaces", view.lightPlaces);
        shader.Set("u_lightColors", view.lightColors);
    }
}

const gl::Shader& MeshShader::Use(bool dissolving, Lights lights) const {
    // Compiled when first needed, since a software driver compiles slowly and most games never switch the fog off.
    std::optional<gl::Shader>& shader = m_shaders[m_fogged][dissolving][lights];
    // A shader made here was not there when `Begin` ran, so it needs the view's values before its
    // first draw.
    if (!shader) {
        const std::string options =
            fmt::format("{}{}", m_fogged ? "#define FOG\n" : "", dissolving ? "#define DISSOLVE\n" : "");
        shader.emplace(Compile(options, lights == kNearLights ? kFewLights : View::kMaxLights));
        SetView(*shader, lights);
    }
    shader->Use();
    return *shader;
}

void MeshShader::Draw(const gl::Geometry& geometry, const Surface& surface, const Matrix4& placement,
                      const Bounds* within) const {
    const Blend blend = EffectiveBlend(surface);
    const bool dissolving = surface.dissolve > 0.0f;
    std::array<Vector4, kFewLights> places{};
    std::array<Vector4, kFewLights> colors{};
    // Without a box the count starts at 5, past the limit, so the loop never runs, `within` is not
    // dereferenced and all lights are used.
    int reaching = within ? 0 : kFewLights + 1;
    for (int i = 0; i < View::kMaxLights && reaching <= kFewLights; ++i) {
        const Vector4& place = m_view->lightPlaces[i];
        const Vector4& color = m_view->lightColors[i];
        if (!Reaches(place, color, *within)) continue;
        // A fifth light is counted but not stored: it ends the loop and selects the variant with
        // all lights. With fewer than four, the slots left over stay zero, and a black light adds
        // nothing.
        if (reaching < kFewLights) std::tie(places[reaching], colors[reaching]) = std::tie(place, color);
        ++reaching;
    }
    // In the order of the view's lights, so that they add up as they would with all of them.
    const Lights lights = reaching <= kFewLights ? kNearLights : kEveryLight;
    const gl::Shader& shader = Use(dissolving, lights);
    if (lights == kNearLights) {
        shader.Set("u_lightPlaces", places);
        shader.Set("u_lightColors", colors);
    }
    shader.Set("u_placement", placement);
    shader.Set("u_tint", surface.tint);
    shader.Set("u_overlay", surface.overlay);
    shader.Set("u_surface", Vector4(surface.emission / Surface::kFullEmission, surface.rim, blend != Blend::Opaque,
                                    blend == Blend::Additive));
    // Only the dissolving variant declares these uniforms.
    if (dissolving) {
        shader.Set("u_dissolve", Vector2(surface.dissolve, surface.dissolveEdge));
        shader.Set("u_edgeColor", surface.edgeColor);
    }
    UseBlend(blend);
    glEnable(GL_CULL_FACE);
    // A mirrored placement, such as a scale of -1 along one axis, reverses the winding of every
    // triangle; without the switch culling would remove the front faces and show the back ones.
    glFrontFace(glm::determinant(glm::mat3(placement)) < 0.0f ? GL_CCW : GL_CW);
    geometry.Draw();
}

}  // namespace render
