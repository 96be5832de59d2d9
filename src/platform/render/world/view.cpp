/*
 * Takes what drawing needs from a camera once, so that later steps work from one fixed set of
 * values: its matrix, frustum and axes, the point it looks at, the lights that matter most there,
 * and fog and mist. The focus comes first, since the lights are ranked by their distance from it
 * and the fog is centred on it.
 */
#include "platform/render/world/view.h"

#include "platform/core/process_state.h"
#include "platform/scene/live_list.h"

namespace render {
namespace {

constexpr float kLevelFocus = 8.0f;     // how far ahead a camera looks that sees no floor in its middle
constexpr float kLeastDescent = 0.25f;  // of the forward axis, for the floor to count as seen
constexpr float kLightHandover = 2.5f;  // metres over which a light fades before another takes its place

Vector3 FocusOf(const Vector3& position, const Vector3& forward) {
    // A shallow or upward gaze would meet the floor very far off or not at all.
    if (forward.y > -kLeastDescent || position.y <= 0.0f) return position + forward * kLevelFocus;
    // Follows the gaze down to height 0: from height 10 with `forward.y` at -0.5, the focus lies
    // 20 units along the axis.
    return position - forward * (position.y / forward.y);
}

}  // namespace

// Members are initialised in the order of their declaration, so `worldToClip` must be declared
// before `frustum`, and `position` and `forward` before `focus`.
View::View(const Camera& camera, float aspect)
    : worldToClip(camera.WorldToClip(aspect)),
      frustum(worldToClip),
      mask(camera.cullingMask()),
      orthographic(camera.orthographic()),
      position(camera.transform()->position()),
      right(camera.transform()->right()),
      up(camera.transform()->up()),
      forward(camera.transform()->forward()),
      focus(FocusOf(position, forward)),
      atmosphere(Environment::Current()) {
    ChooseLights();
    if (!camera.depthTexture()) return;
    fogged = true;

    const Vector2 range = atmosphere.fogRange;
    // Holds the centre on the floor, the start, and one over the width: a range of 10 to 30 gives
    // 0.05. The least width avoids a division by zero.
    fog = {focus.x, focus.z, range.x, 1.0f / std::max(range.y - range.x, 0.01f)};
    // With several layers, the last one visited decides.
    Global<LiveList<GroundMist>>().ForEach([&](const GroundMist& layer) {
        mist = layer.color.value_or(atmosphere.mist).WithAlpha(layer.density).vector();
        mistHeight = std::max(layer.height, 0.01f);
    });
}

void View::ChooseLights() {
    std::vector<std::pair<float, const Light*>> candidates;
    Global<LiveList<Light>>().ForEach([&](const Light& light) {
        const Vector3 place = light.transform()->position();
        if (light.range <= 0.0f || !Shows(light) || !frustum.Touches(place, light.range)) return;
        if (light.Brightness() > 0.0f)
            candidates.emplace_back(glm::distance(place, focus) - light.range * 0.5f, &light);
    });
    std::ranges::stable_sort(candidates, {}, [](const auto& candidate) { return candidate.first; });

    // The remoteness of the nearest light left out. With no light left out it is infinite, and all
    // keep full strength.
    const float cutoff = candidates.size() > kMaxLights ? candidates[kMaxLights].first : HUGE_VALF;
    for (size_t i = 0; i < std::min<size_t>(candidates.size(), kMaxLights); ++i) {
        const auto& [remoteness, light] = candidates[i];
        // A light about to lose its place has faded to nothing by then, so the change does not
        // show. With the cutoff at 9, remoteness 8 gives a weight of 0.4, and 6.5 or less gives 1.
        const float weight = math::Clamp01((cutoff - remoteness) / kLightHandover);
        lightPlaces[i] = Vector4(light->transform()->position(), 1.0f / (light->range * light->range));
        lightColors[i] = light->color.vector() * light->Brightness() * weight;
    }
}

}  // namespace render
