#pragma once

#include <array>

#include "platform/scene/scene_object.h"

/// The six planes around what a camera sees.
struct Frustum {
    explicit Frustum(const Matrix4& worldToClip);

    /// May also say yes to something just outside a corner.
    bool Touches(const Bounds& box) const;
    bool Touches(const Vector3& center, float radius) const;

    std::array<Vector4, 6> planes;  // unit normals that point inwards
};

/// Looks along its object's forward axis. The depth (z) of a screen or viewport point is its distance in front of the
/// camera, and is negative behind it.
class Camera : public SystemComponent {
public:
    static void Describe(Schema<Camera>& schema);

    /// The first enabled camera tagged "MainCamera".
    static Ref<Camera> Main();

    /// Vertical, in degrees.
    float fieldOfView() const { return m_fieldOfView; }
    void fieldOfView(float degrees) { m_fieldOfView = degrees; }
    bool orthographic() const { return m_orthographic; }
    void orthographic(bool value) { m_orthographic = value; }
    /// Half the height of an orthographic view.
    float orthographicSize() const { return m_orthographicSize; }
    void orthographicSize(float value) { m_orthographicSize = value; }
    float nearClipPlane() const { return m_near; }
    float farClipPlane() const { return m_far; }
    void farClipPlane(float distance) { m_far = distance; }
    /// The part of the screen that is drawn, in fractions from its bottom left.
    Rect rect() const {
        return {{m_viewport.x, m_viewport.y}, {m_viewport.x + m_viewport.z, m_viewport.y + m_viewport.w}};
    }
    void rect(const Rect& value) { m_viewport = Vector4(value.min, value.size()); }
    float aspect() const;
    LayerMask cullingMask() const { return m_cullingMask; }
    void cullingMask(LayerMask value) { m_cullingMask = value; }
    /// Cameras draw in rising order.
    int order() const { return m_order; }
    /// Replaces the environment's background.
    const std::optional<Color>& background() const { return m_background; }
    void background(std::optional<Color> value) { m_background = value; }

    /// Bloom, smoothed edges and the darkened corners.
    bool postProcessing() const { return m_postProcessing; }
    void postProcessing(bool value) { m_postProcessing = value; }
    /// Fog and mist are drawn only with this on.
    bool depthTexture() const { return m_depthTexture; }
    void depthTexture(bool value) { m_depthTexture = value; }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const {
        return ViewportToScreenPoint(WorldToViewportPoint(world));
    }
    Vector3 ScreenToWorldPoint(const Vector3& screen) const {
        return ViewportToWorldPoint(ScreenToViewportPoint(screen));
    }
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;

    Matrix4 WorldToClip() const { return WorldToClip(aspect()); }
    /// For a picture of another shape than the viewport.
    Matrix4 WorldToClip(float pictureAspect) const;

    void Validate() const override;

    /// Raised only for a frame that is drawn, so a handler must not change the game.
    Event<> onPreCull;

private:
    void OnEnable() override;
    void OnDisable() override;

    float HalfHeightAt(float depth) const;

    float m_fieldOfView = 60.0f;
    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    float m_near = 0.3f;
    float m_far = 120.0f;
    Vector4 m_viewport{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height
    LayerMask m_cullingMask = LayerMask::Everything();
    int m_order = 0;
    std::optional<Color> m_background;
    bool m_postProcessing = true;
    bool m_depthTexture = true;
};

/// What holds for every camera. It lasts across scene loads.
class RenderPipeline : public Tracked {
public:
    /// At this scale the world has one pixel for each of the window's, unless the window is wider than that share of
    /// the logical screen. A larger scale smooths edges; a smaller one is faster.
    static constexpr float kDefaultRenderScale = 0.7f;

    static Ref<RenderPipeline> Current();

    float renderScale() const { return m_renderScale; }
    /// Kept within [0.1, 2].
    void renderScale(float value);

    /// For the handlers below: clears colour and depth of the whole screen before the camera draws.
    void ClearScreen(const Color& color) { m_clear = color; }
    std::optional<Color> TakeClear() { return std::exchange(m_clear, std::nullopt); }

    /// Raised only for a frame that is drawn, so a handler must not change the game.
    Event<Ref<Camera>> beginCameraRendering;

private:
    float m_renderScale = kDefaultRenderScale;
    std::optional<Color> m_clear;
};
