/*
 * Moves each motion on by one frame and returns a position, or leaves a strength, stretch or
 * visibility behind. `Play` sets the rate and raises a playing flag, which `Update` lowers once
 * the motion is over. The two senders share `Begin`, `Advance` and `PointTowards`, and differ in
 * whether the end stays fixed or is found anew through the main camera. The spring has no end and
 * runs for as long as it is updated.
 */
#include "foundation/motion/misc.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"

namespace {
constexpr float kCycle = 2.0f * math::kPi;
constexpr std::string_view kFadedProperty = "_Tint";  // "_Color" is painted over a surface, and cannot fade it
}  // namespace

void Misc::CatmullRom::Play(float overPercent, float delay) {
    if (Length() < 2) return;
    m_percent = overPercent;
    m_isPlay = true;
    Delay = delay;
}

void Misc::CatmullRom::Stop() {
    m_isPlay = false;
    m_percent = 0.0f;
}

Vector3 Misc::CatmullRom::Update(float deltaTime) {
    m_percent += Delay * deltaTime;
    if (m_percent >= 1.0f) {
        // The overshoot can start the next curve: from 0.95, a step of 0.08 leaves 0.03.
        m_overPercent = m_percent - 1.0f;
        m_isPlay = false;
    }
    return CurrentPosition(m_percent);
}

Vector3 Misc::CatmullRom::CurrentPosition(float persent) const {
    if (Length() < 2) return m_points.empty() ? math::kZero : m_points.front();
    const Stretch stretch(m_points, persent);
    return HermiteCurves(stretch.from, stretch.to, stretch.fromTangent, stretch.toTangent, stretch.t);
}

void Misc::CatmullRom::SetState(const CatmullRom& other) {
    m_percent = other.m_percent;
    m_overPercent = other.m_overPercent;
    m_isPlay = other.m_isPlay;
    Delay = other.Delay;
}

void Misc::ObjectSender::Begin(const Vector3& _begin, const Vector3& _end, float _speed) {
    speed = _speed;
    beginPosition = _begin;
    endPosition = _end;
    beginDirection = endDirection = _end - _begin;
    timer = 0.0f;
    isPlay = true;
    // With a life of 1, `speed` is the share of the flight done per second: 0.5 takes two seconds
    // at any distance.
    life = 1.0f;
    // Resets the ease, so a call to `SetEaseType` has to follow `Play`, not precede it.
    SetEaseType(EaseType::None);
}

void Misc::ObjectSender::Play(const Vector3& _begin, const Vector3& _end, float _speed) {
    Begin(_begin, _end, _speed);
    length = glm::distance(_begin, _end);
}

void Misc::ObjectSender::SetEaseType(EaseType type) {
    switch (type) {
        case EaseType::None: function = &linear; break;
        case EaseType::EaseIn: function = &easeInQuad; break;
        case EaseType::EaseOut: function = &easeOutQuad; break;
        case EaseType::EaseInOut: function = &easeInOutQuad; break;
    }
}

float Misc::ObjectSender::Advance(float step) {
    timer += step;
    if (timer < life) return timer / life;
    // Held at the end, so that a long last frame cannot overshoot the target.
    timer = life;
    isPlay = false;
    return 1.0f;
}

Vector3 Misc::ObjectSender::Update(float deltaTime) {
    timeStep = speed * deltaTime;
    return GetPosition(Advance(timeStep));
}

Vector3 Misc::ObjectSender::PointTowards(const Vector3& target, float t) const {
    return HermiteCurves(beginPosition, target, beginDirection, endDirection, t);
}

Vector3 Misc::ObjectSender::GetPosition(float t) const {
    return PointTowards(endPosition, function(0.0f, 1.0f, t));
}

Vector3 Misc::ObjectSender::GetRotation(float t, float step) const {
    if (t == 0.0f) return math::Normalized(beginDirection);
    if (t >= 1.0f) return math::Normalized(endDirection);
    // `step` must not be 0, or both samples coincide and leave no direction.
    return math::Normalized(GetPosition(t) - GetPosition(t - step));
}

void Misc::ObjectSender3DTo2D::Play(const Vector3& _begin, const Vector3& _end, float _speed, float _distance) {
    Begin(_begin, _end, _speed);
    m_distance = _distance;
}

Vector3 Misc::ObjectSender3DTo2D::Update(float deltaTime) {
    return PointTowards(Target(), function(0.0f, 1.0f, Advance(speed * deltaTime)));
}

Vector3 Misc::ObjectSender3DTo2D::Target() const {
    const Ref<Camera> camera = Camera::Main();
    const auto atDepth = [&](float depth) { return camera->ScreenToWorldPoint({endPosition.x, endPosition.y, depth}); };
    // The distance counts from the near plane, not from the eye.
    const Vector3 origin = atDepth(camera->nearClipPlane());
    return origin + math::Normalized(atDepth(camera->farClipPlane()) - origin) * m_distance;
}

void Misc::JiggleForce::Update(float deltaTime) {
    // From rest with the default settings, a target 1 away and a step of 0.1: `force` and `acc`
    // are 1, `vel` becomes 0.25, `dynamicPos` overshoots to 1.25 and `stretch` is 1.05.
    force = (targetPos - dynamicPos) * stiffness * deltaTime;
    acc = force / mass;
    vel += acc * (1.0f - damping);
    dynamicPos += force + vel;
    if (squashAndStretch) stretch = 1.0f + std::abs(dynamicPos - targetPos) * frontStretch;
}

void Misc::Invincible::Play(float lifeTime, float delay, Type type) {
    m_type = type;
    m_timer = lifeTime;
    m_delay = delay;
    m_alpha = 0.0f;
    IsPlay = true;
    if (type == Type::Material) Fade(0.0f);  // only this type ever fades it back in
}

void Misc::Invincible::Update(float deltaTime) {
    if (!IsPlay) return;
    m_timer = std::max(m_timer - deltaTime, 0.0f);
    m_alpha += kCycle * deltaTime;
    // The wrap goes unnoticed when `m_delay` is whole, since the sine's argument then drops by
    // whole turns.
    if (m_alpha >= kCycle) m_alpha -= kCycle;
    IsPlay = m_timer > 0.0f;

    // The last step uses 1, which leaves the object shown or the material at full alpha without a
    // call to `Stop`.
    const float wave = IsPlay ? math::Sin(m_alpha * m_delay) : 1.0f;
    if (m_type == Type::Material) {
        Fade(std::abs(wave));
    } else {
        Show(wave >= 0.0f);
    }
}

void Misc::Invincible::Stop() {
    IsPlay = false;
    m_timer = 0.0f;
    Show(true);
    Fade(1.0f);
}

void Misc::Invincible::Show(bool shown) const {
    if (m_object) m_object->SetActive(shown);
}

void Misc::Invincible::Fade(float alpha) const {
    if (m_material) m_material->SetColor(kFadedProperty, Color::White().WithAlpha(alpha));
}

// Progress runs from 0 to `_freq` in `_duration` seconds: 6 over 2 gives 3 a second. `_duration`
// must not be 0.
void Misc::Shaking::Play(float _freq, float _duration, bool _loop) {
    *this = {.freq = _freq, .delay = _freq / _duration, .isPlay = true, .isLoop = _loop};
}

bool Misc::Shaking::Update(float deltaTime) {
    if (!isPlay) return false;
    time += delay * deltaTime;
    currStrength = Shake(time, freq, isLoop);
    delta = currStrength - prevStrength;
    prevStrength = currStrength;
    if (!isLoop) {
        isPlay = time < freq;
    } else if (time >= kCycle) {
        // Subtracting keeps the part past the cycle, where a reset to 0 would lose it.
        time -= kCycle;
    }
    // Also true for the step that ends the shake, so its `delta` still counts.
    return true;
}
