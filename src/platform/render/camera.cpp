/*
 * Turns points between world, viewport and screen, builds the world-to-clip matrix and tests boxes
 * and spheres against the planes taken from it. A camera is in the shared live list from OnEnable
 * to OnDisable, which is where Main looks. WorldToViewportPoint and ViewportToWorldPoint both take
 * their scale from HalfHeightAt, so they must change together, and with WorldToClip.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/process_state.h"
#include "platform/scene/live_list.h"

namespace {

constexpr Vector2 kScreenSize{kScreenWidth, kScreenHeight};
constexpr float kLeastDepth = 1e-4f;  // keeps a point beside the camera from dividing by zero

}  // namespace

// A point is inside when -w <= x, y, z <= w in clip space, so each plane is the fourth row plus or
// minus one of the first three. Dividing by the normal's length makes a dot product a distance in
// world units, which the radius test needs.
Frustum::Frustum(const Matrix4& worldToClip) {
    for (int i = 0; i < 6; ++i) {
        const Vector4 plane = glm::row(worldToClip, 3) + glm::row(worldToClip, i / 2) * (i % 2 ? -1.0f : 1.0f);
        planes[i] = plane / glm::length(Vector3(plane));
    }
}

// The half size projected onto the normal is the box's reach towards the plane. With normal (1, 0,
// 0), w 0, centre x -1 and half width 2, the test is -1 >= -2, so the box touches.
bool Frustum::Touches(const Bounds& box) const {
    const Vector3 center = box.center();
    const Vector3 half = box.size() * 0.5f;
    return std::ranges::all_of(planes, [&](const Vector4& plane) {
        return glm::dot(Vector3(plane), center) + plane.w >= -glm::dot(glm::abs(Vector3(plane)), half);
    });
}

bool Frustum::Touches(const Vector3& center, float radius) const {
    return std::ranges::all_of(
        planes, [&](const Vector4& plane) { return glm::dot(Vector3(plane), center) + plane.w >= -radius; });
}

void Camera::Describe(Schema<Camera>& schema) {
    schema.Optional("fieldOfView", &Camera::m_fieldOfView);
    schema.Optional("orthographic", &Camera::m_orthographic);
    schema.Optional("orthographicSize", &Camera::m_orthographicSize);
    schema.Optional("near", &Camera::m_near);
    schema.Optional("far", &Camera::m_far);
    schema.Optional("viewport", &Camera::m_viewport);
    schema.Optional("cullingMask", &Camera::m_cullingMask);
    schema.Optional("order", &Camera::m_order);
    schema.Optional("background", &Camera::m_background);
    schema.Optional("postProcessing", &Camera::m_postProcessing);
    schema.Optional("depthTexture", &Camera::m_depthTexture);
}

Ref<Camera> Camera::Main() {
    Ref<Camera> found;
    Global<LiveList<Camera>>().ForEach([&](Camera& camera) {
        if (!found && camera.CompareTag("MainCamera")) found = &camera;
    });
    return found;
}

void Camera::Validate() const {
    if (m_near <= 0.0f || m_far <= m_near) Reject("near must be above 0, and far beyond near");
    if (m_fieldOfView <= 0.0f || m_fieldOfView >= 180.0f) Reject("fieldOfView must lie between 0 and 180");
    if (m_viewport.z <= 0.0f || m_viewport.w <= 0.0f) Reject("the viewport is empty");
}

void Camera::OnEnable() {
    Global<LiveList<Camera>>().Add(this);
}

void Camera::OnDisable() {
    Global<LiveList<Camera>>().Remove(this);
}

float Camera::aspect() const {
    const Vector2 size = rect().size() * kScreenSize;
    return size.y > 0.0f && size.x > 0.0f ? size.x / size.y : 1.0f;
}

// At 60 degrees and depth 10 this is 10 * tan(30°), about 5.77. Behind the camera it is negative,
// which mirrors the viewport position.
float Camera::HalfHeightAt(float depth) const {
    if (m_orthographic) return m_orthographicSize;
    return (std::abs(depth) < kLeastDepth ? kLeastDepth : depth) * math::Tan(m_fieldOfView * 0.5f * math::kDegToRad);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = transform()->InverseTransformDirection(world - transform()->position());
    const Vector2 half = Vector2(aspect(), 1.0f) * HalfHeightAt(local.z);
    return {Vector2(local) / half * 0.5f + 0.5f, local.z};
}

// Undoes WorldToViewportPoint: 0 to 1 becomes -1 to 1, then is scaled by the half extents at that
// depth.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector2 half = Vector2(aspect(), 1.0f) * HalfHeightAt(viewport.z);
    const Vector3 local((Vector2(viewport) * 2.0f - 1.0f) * half, viewport.z);
    return transform()->position() + transform()->TransformDirection(local);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {(rect().min + Vector2(viewport) * rect().size()) * kScreenSize, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return {(Vector2(screen) / kScreenSize - rect().min) / rect().size(), screen.z};
}

Matrix4 Camera::WorldToClip(float pictureAspect) const {
    const Vector2 half = Vector2(pictureAspect, 1.0f) * m_orthographicSize;
    const Matrix4 projection =
        m_orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_near, m_far)
                       : glm::perspectiveLH_NO(m_fieldOfView * math::kDegToRad, pictureAspect, m_near, m_far);
    // The translation multiplies from the right, so it acts first: move to the camera, turn by the
    // inverse rotation, then project. The object's scale plays no part.
    return glm::translate(projection * glm::mat4_cast(glm::conjugate(transform()->rotation())),
                          -transform()->position());
}

Ref<RenderPipeline> RenderPipeline::Current() {
    return &Global<RenderPipeline>();
}

void RenderPipeline::renderScale(float value) {
    // NaN would pass through the clamp, so it is caught first. 5 becomes 2, while infinity gives
    // the default.
    m_renderScale = std::isfinite(value) ? std::clamp(value, 0.1f, 2.0f) : kDefaultRenderScale;
}
