#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Vectors start as zero, rotations and matrices as the identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// The logical screen, in pixels from its bottom left, whatever the size of the window.
inline constexpr int kScreenWidth = 1080;
inline constexpr int kScreenHeight = 1920;

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color From(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }

    Vector4 vector() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vector2 min;
    Vector2 max;

    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vector3 min;
    Vector3 max;

    static Bounds Around(const Vector3& center, const Vector3& size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }

    Vector3 size() const { return max - min; }
    Vector3 center() const { return (min + max) * 0.5f; }
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    void Include(const Vector3& point);
    /// The smallest box that holds this one after the transformation.
    Bounds Transformed(const Matrix4& matrix) const;
};

/// Angles are degrees. Every interpolation clamps its factor to [0, 1].
namespace math {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline constexpr Vector3 kZero{0, 0, 0};
inline constexpr Vector3 kOne{1, 1, 1};
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kLeft{-1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kDown{0, -1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Vector3 kBack{0, 0, -1};
inline constexpr Quaternion kIdentity{1, 0, 0, 0};

// The functions that the C library's mathematics would give, in bits that are the same on every platform: each C
// library rounds its own last bit, and one seed must give one game everywhere. Computed in double precision with
// nothing but the arithmetic that IEEE 754 rounds exactly, each is within a unit in the last place of the float.
// Radians; the simulation uses these, drawing and sound may use the C library's.
float Sin(float radians);
float Cos(float radians);
float Tan(float radians);
float Atan2(float y, float x);
float Acos(float cosine);
float Exp2(float x);
/// Of a negative base, only whole powers are real numbers.
float Pow(float base, float power);
double Pow(double base, double power);
float Cbrt(float x);
float Hypot(float x, float y);

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
template <glm::length_t N>
glm::vec<N, float> Lerp(const glm::vec<N, float>& a, const glm::vec<N, float>& b, float t) {
    return a + (b - a) * Clamp01(t);
}
Color Lerp(const Color& a, const Color& b, float t);
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
float InverseLerp(float a, float b, float value);
/// Blends direction and length about the origin.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
float MoveTowards(float from, float to, float maxStep);
Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

template <glm::length_t N>
float SqrLength(const glm::vec<N, float>& v) {
    return glm::dot(v, v);
}
/// Zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0.0f);
}
/// The vector without its height.
inline Vector3 Flat(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}
bool Approximately(float a, float b);
bool Approximately(const Vector3& a, const Vector3& b);

/// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
/// In [0, 180]; 0 when either vector is zero.
float Angle(const Vector3& a, const Vector3& b);
float Angle(const Quaternion& a, const Quaternion& b);
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

/// Applied z, then x, then y. Positive yaw turns clockwise seen from above.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}
/// Each in [0, 360).
Vector3 EulerAngles(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// About an axis of length 1.
Quaternion RadiansAboutAxis(float radians, const Vector3& unitAxis);
/// The identity for a zero direction.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

/// Smooth, repeatable noise in [0, 1].
float Noise(float x, float y);

}  // namespace math
