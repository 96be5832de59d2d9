/*
 * Implements colours, boxes, interpolation, angles, rotations and noise on top of glm. Rotations
 * are built from RadiansAboutAxis or from a set of axes, and angles are measured with Atan2.
 * Functions that divide by a length or a sine first branch off the cases where it vanishes. Repeat
 * underlies the wrapping of angles.
 */
#include "platform/core/math.h"

#include <charconv>
#include <cstdint>

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so anything short of the end
    // is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Makes both forms alike, with opaque alpha: "#FF8000" becomes 0xFF8000FF.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

bool Bounds::Contains(const Vector3& point) const {
    // A point is a box without size, so points on a face count as inside.
    return Intersects({point, point});
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Include(const Vector3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const Vector3 local = size();
    Vector3 reach;
    // Each local axis adds its absolute share to the new full size. A box 2 x 1 x 1 turned 45
    // degrees about y becomes about 2.12 wide and deep.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis])) * local[axis];
    return Around(Vector3(matrix * Vector4(center(), 1.0f)), reach);
}

namespace math {
namespace {

constexpr float kTiny = 1e-5f;

Vector3 AnyPerpendicular(const Vector3& unit) {
    // Crossing with a nearly parallel vector would leave almost nothing to normalize, so steep
    // vectors use kRight.
    return glm::normalize(glm::cross(unit, std::abs(unit.y) < 0.9f ? kUp : kRight));
}

// Hashes a grid point to [0, 1]. Unsigned arithmetic makes overflow and negative coordinates wrap
// in a defined way.
float LatticeValue(int x, int y) {
    uint32_t hash = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    hash = (hash ^ hash >> 13) * 1274126177u;
    return static_cast<float>((hash ^ hash >> 16) & 0xFFFF) / 65535.0f;
}

}  // namespace

Color Lerp(const Color& a, const Color& b, float t) {
    return Color::From(Lerp(a.vector(), b.vector(), t));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign of b's weight blends
    // along the shorter way.
    return glm::normalize(a * (1.0f - t) + b * (glm::dot(a, b) < 0.0f ? -t : t));
}

float InverseLerp(float a, float b, float value) {
    // Also works for falling ranges: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

// Turns a's direction about the axis perpendicular to both vectors, and blends the lengths
// separately.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Clamp01(t);
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    if (lengthA < kTiny || lengthB < kTiny) return Lerp(a, b, t);
    const Vector3 normal = glm::cross(a / lengthA, b / lengthB);
    const float sine = glm::length(normal);
    const float cosine = glm::dot(a, b) / (lengthA * lengthB);
    // Directions this close give no usable axis, and a straight blend is as good. Opposite ones
    // pass on and turn about an arbitrary perpendicular.
    if (sine < kTiny && cosine > 0.0f) return Lerp(a, b, t);
    const Vector3 axis = sine < kTiny ? AnyPerpendicular(a / lengthA) : normal / sine;
    return RadiansAboutAxis(Atan2(sine, cosine) * t, axis) * (a / lengthA) * Lerp(lengthA, lengthB, t);
}

namespace {

/// Along the great circle from a to b, which may be the longer way round.
Quaternion Mix(const Quaternion& a, const Quaternion& b, float t) {
    const float cosine = glm::dot(a, b);
    // Here Sin(angle) nears zero, and the division below would break down.
    if (cosine > 1.0f - std::numeric_limits<float>::epsilon()) {
        return a * (1.0f - t) + b * t;
    }
    const float angle = Acos(cosine);
    return (Sin((1.0f - t) * angle) * a + Sin(t * angle) * b) / Sin(angle);
}

}  // namespace

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    // The shorter way round.
    return glm::normalize(Mix(a, glm::dot(a, b) < 0.0f ? -b : b, Clamp01(t)));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test matters for a negative maxStep, where the first test fails and the division
    // would be by zero.
    return distance <= maxStep || distance == 0.0f ? to : from + (to - from) * (maxStep / distance);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Slerp clamps the factor, so a large maxDegrees stops at the target. With 90 degrees to go
    // and 30 allowed, the factor is a third.
    return angle < kTiny ? to : Slerp(from, to, maxDegrees / angle);
}

bool Approximately(float a, float b) {
    // The tolerance is absolute up to magnitude 1 and grows with the larger value beyond it.
    return std::abs(a - b) <= 1e-6f * std::max({1.0f, std::abs(a), std::abs(b)});
}

bool Approximately(const Vector3& a, const Vector3& b) {
    return SqrLength(a - b) < kTiny * kTiny;
}

float Repeat(float value, float length) {
    // Rounding down lifts negative values: -90 in 360 gives -90 + 360 = 270.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land a tiny negative value on length itself, and a zero length gives NaN; both
    // become 0.
    return wrapped >= 0.0f && wrapped < length ? wrapped : 0.0f;
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360.0f);
    // From 10 to 350 the turn is 340, which becomes -20.
    return turn > 180.0f ? turn - 360.0f : turn;
}

float Angle(const Vector3& a, const Vector3& b) {
    if (SqrLength(a) * SqrLength(b) == 0.0f) return 0.0f;
    // Both arguments scale with the two lengths, so nothing needs normalizing, and precision holds
    // near 0 and 180, where an arc cosine loses it.
    return Atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion between = glm::conjugate(a) * b;
    // The absolute value treats a quaternion and its negative alike, which keeps the angle within
    // 180.
    return 2.0f * Atan2(glm::length(Vector3(between.x, between.y, between.z)), std::abs(between.w)) * kRadToDeg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return glm::dot(glm::cross(from, to), axis) < 0.0f ? -Angle(from, to) : Angle(from, to);
}

Quaternion Euler(const Vector3& degrees) {
    const Vector3 radians = degrees * kDegToRad;
    return RadiansAboutAxis(radians.y, kUp) * RadiansAboutAxis(radians.x, kRight) *
           RadiansAboutAxis(radians.z, kForward);
}

Vector3 EulerAngles(const Quaternion& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vector3& forward = axes[2];
    const float level = Hypot(forward.x, forward.z);
    Vector3 radians(Atan2(-forward.y, level), 0.0f, 0.0f);
    // Near the vertical, forward says too little about heading, so roll stays 0 and yaw takes the
    // whole turn.
    if (level > 1e-3f) {
        radians.y = Atan2(forward.x, forward.z);
        radians.z = Atan2(axes[0].y, axes[1].y);
    } else {
        radians.y = Atan2(-axes[0].z, axes[0].x);  // straight up or down, where yaw and roll are one turn
    }
    // Rounding must not turn an angle of 0 into 359.99997.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-6f ? 0.0f : Repeat(angle * kRadToDeg, 360.0f); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    return unit == kZero ? kIdentity : RadiansAboutAxis(degrees * kDegToRad, unit);
}

Quaternion RadiansAboutAxis(float radians, const Vector3& unitAxis) {
    const float half = radians * 0.5f;
    return {Cos(half), unitAxis * Sin(half)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (z == kZero) return kIdentity;
    const Vector3 x = Normalized(glm::cross(up, z));
    // With up along the view there is no sideways axis, so the shortest turn from kForward serves
    // instead.
    if (x == kZero) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite directions the quaternion below would shrink to zero; any perpendicular axis
    // gives a valid half turn.
    if (cosine < -1.0f + 1e-6f) return RadiansAboutAxis(kPi, AnyPerpendicular(a));
    // Normalizing this halves the angle without trigonometry: kRight to kUp gives (1, 0, 0, 1), a
    // quarter turn about z.
    return glm::normalize(Quaternion(1.0f + cosine, glm::cross(a, b)));
}

Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0.0f), Vector4(axes[1] * scale.y, 0.0f), Vector4(axes[2] * scale.z, 0.0f),
            Vector4(position, 1.0f)};
}

float Noise(float x, float y) {
    const Vector2 cell = glm::floor(Vector2(x, y));
    // The weights flatten out at cell borders, so neighbouring cells join without a crease.
    const Vector2 t = glm::smoothstep(0.0f, 1.0f, Vector2(x, y) - cell);
    const int column = static_cast<int>(cell.x);
    const int row = static_cast<int>(cell.y);
    return Lerp(Lerp(LatticeValue(column, row), LatticeValue(column + 1, row), t.x),
                Lerp(LatticeValue(column, row + 1), LatticeValue(column + 1, row + 1), t.x), t.y);
}

}  // namespace math
