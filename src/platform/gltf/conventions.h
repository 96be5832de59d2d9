#pragma once

#include <cmath>
#include <string_view>

#include "platform/core/math.h"

/// What the reader and the writer agree on.
namespace gltf {

inline constexpr const char* kGlowAttribute = "_GLOW";
/// glTF cannot animate opacity, so it travels as the scale of a node named after the target with this ending.
inline constexpr std::string_view kAlphaSuffix = ":alpha";

// Changing hands reverses x, in either direction.
inline Vector3 OtherHand(const Vector3& v) {
    return {-v.x, v.y, v.z};
}
inline Quaternion OtherHand(const Quaternion& q) {
    return {q.w, q.x, -q.y, -q.z};
}
inline Matrix4 OtherHand(const Matrix4& matrix) {
    Matrix4 flip(1.0f);
    flip[0][0] = -1.0f;
    return flip * matrix * flip;
}

inline Quaternion FromXyzw(const Vector4& v) {
    return {v.w, v.x, v.y, v.z};
}
inline Vector4 ToXyzw(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

// The colours of a file are linear.
inline float ToLinear(float srgb) {
    return srgb <= 0.04045f ? srgb / 12.92f : std::pow((srgb + 0.055f) / 1.055f, 2.4f);
}
inline float ToSrgb(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}

}  // namespace gltf
