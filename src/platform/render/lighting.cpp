/*
 * Supplies the air, the mist and the point lights of a scene. Components enter the live list of
 * their type when enabled and leave it when disabled, so what walks a list meets only enabled
 * ones. The atmosphere in force and a light's brightness are worked out afresh at each call, not
 * stored.
 */
#include "platform/render/lighting.h"

#include "platform/core/clock.h"
#include "platform/core/process_state.h"
#include "platform/scene/live_list.h"

namespace {

constexpr float kFlickersPerSecond = 7.0f;

// A template because the schemas of Atmosphere and Environment are distinct types; both take the
// same keys from here.
template <class T>
void DescribeAtmosphere(Schema<T>& schema) {
    schema.Optional("sun", &Atmosphere::sun);
    schema.Optional("sunAngles", &Atmosphere::sunAngles);
    schema.Optional("sky", &Atmosphere::sky);
    schema.Optional("ground", &Atmosphere::ground);
    schema.Optional("rim", &Atmosphere::rim);
    schema.Optional("fog", &Atmosphere::fog);
    schema.Optional("fogRange", &Atmosphere::fogRange);
    schema.Optional("mist", &Atmosphere::mist);
}

}  // namespace

void Atmosphere::Describe(Schema<Atmosphere>& schema) {
    DescribeAtmosphere(schema);
}

void Environment::Describe(Schema<Environment>& schema) {
    DescribeAtmosphere(schema);
}

const Atmosphere& Environment::Current() {
    static constexpr Atmosphere kDefault;
    const Atmosphere* current = &kDefault;
    // Each visit overwrites the last, so the order of the list decides which environment holds.
    Global<LiveList<Environment>>().ForEach([&](const Environment& environment) { current = &environment; });
    return *current;
}

void Environment::OnEnable() {
    Global<LiveList<Environment>>().Add(this);
}

void Environment::OnDisable() {
    Global<LiveList<Environment>>().Remove(this);
}

void GroundMist::Describe(Schema<GroundMist>& schema) {
    schema.Optional("color", &GroundMist::color);
    schema.Optional("density", &GroundMist::density);
    schema.Optional("height", &GroundMist::height);
}

void GroundMist::OnEnable() {
    Global<LiveList<GroundMist>>().Add(this);
}

void GroundMist::OnDisable() {
    Global<LiveList<GroundMist>>().Remove(this);
}

void Light::Describe(Schema<Light>& schema) {
    schema.Optional("color", &Light::color);
    schema.Optional("intensity", &Light::intensity);
    schema.Optional("range", &Light::range);
    schema.Optional("flicker", &Light::flicker);
    schema.Optional("duration", &Light::duration);
    schema.Optional("delay", &Light::delay);
}

void Light::OnEnable() {
    // Enabling again restarts the delay, the flash and the flicker.
    m_enabledAt = Clock::preciseTime();
    Global<LiveList<Light>>().Add(this);
}

void Light::OnDisable() {
    Global<LiveList<Light>>().Remove(this);
}

float Light::Brightness() const {
    // Subtracted as doubles first, since a float would lose the fine steps of a large clock time.
    const float age = static_cast<float>(Clock::preciseTime() - m_enabledAt) - delay;
    if (age < 0.0f) return 0.0f;
    // With a duration of 2 and an age of 0.5, 0.75 is left; past the duration it stays at 0.
    const float left = duration > 0.0f ? 1.0f - math::Clamp01(age / duration) : 1.0f;
    // The id picks the row of noise, so that neighbouring lights don't waver in step. Noise of
    // 0.75 gives a waver of 0.5, which at a flicker of 0.2 makes the light 1.1 times as bright.
    const float waver = math::Noise(age * kFlickersPerSecond, static_cast<float>(id() % 251)) * 2.0f - 1.0f;
    return intensity * left * (1.0f + flicker * waver);
}
