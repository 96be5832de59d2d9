#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

class Camera;
class Material;
class SceneObject;

/// Arithmetic for motion code. The nested classes are small motions whose owner calls `Update` once a frame.
class Misc {
public:
    class CatmullRom;
    class ObjectSender;
    class ObjectSender3DTo2D;
    struct JiggleForce;
    class Invincible;
    struct Shaking;

    /// Lines in world space for a development view. The game itself draws none.
    struct Gizmos {
        struct Line {
            Vector3 from;
            Vector3 to;
            Color color;
        };
        std::vector<Line> lines;
    };

    /// From `start` to `end` as `value` runs from 0 to 1.
    using EaseFunc = float (*)(float start, float end, float value);
    static float linear(float start, float end, float value);
    static float easeInQuad(float start, float end, float value);
    static float easeOutQuad(float start, float end, float value);
    static float easeInOutQuad(float start, float end, float value);
    static float easeInBack(float start, float end, float value);
    static float easeOutBack(float start, float end, float value);
    static float easeInOutBack(float start, float end, float value);
    static float easeInBounce(float start, float end, float value);
    static float easeOutBounce(float start, float end, float value);
    static float easeInOutBounce(float start, float end, float value);
    static float spring(float start, float end, float value);
    /// Between angles, the short way round. The result is not wrapped.
    static float clerp(float start, float end, float value);

    /// A swing about 0 that dies away as `value` runs from 0 to 1.
    static float punch(float amplitude, float value);
    /// A sine that, unless it loops, halves with each unit of `t`.
    static float Shake(float t, float freq, bool loop);

    /// Takes off whole turns until the angle is at most 180.
    static float getAngle(float angle);
    /// In [0, 360].
    static float getAngle360(float angle);
    static float MPStoKMPH(float f);
    static float KMPHtoMPS(float f);

    // The line through two points and the parabola through three, level beyond their ends.
    static float Liner(float x0, float x1, float x, float y0, float y1);
    static float Liner(float x0, float x1, float x2, float x, float y0, float y1, float y2);
    /// Also stores its result in `g_color`.
    static Color Liner(float x0, float x1, float x2, float x, const Color& y0, const Color& y1, const Color& y2);

    static Vector3 HermiteCurves(const Vector3& from, const Vector3& to, const Vector3& m0, const Vector3& m1, float t);
    /// The direction along a path of two points or more. Leaves that stretch's ends and tangents in `p0` to `p3`.
    static Vector3 HermiteDirectioin(std::span<const Vector3> path, float t);

    static Vector2 GetMainGameViewSize() { return {kScreenWidth, kScreenHeight}; }
    /// The edges of what the camera sees.
    static void DrawGizmosFrustum(Gizmos& gizmos, Ref<Camera> camera);
    /// The same, as wide as the whole game view whatever the camera's own shape.
    static void DrawGizmosFrustum2(Gizmos& gizmos, Ref<Camera> camera);
    /// A red cube at each corner of what the camera sees.
    static void DrawGizmosFrustum3(Gizmos& gizmos, Ref<Camera> camera, float cubeSize);

    static Color g_color;
    static Vector3 g_vector3;
    static Vector3 p0, p1, p2, p3;

private:
    /// The part of a path in which a share of its points lies.
    struct Stretch {
        Stretch(std::span<const Vector3> path, float share);

        Vector3 from, to;
        Vector3 fromTangent, toTangent;
        float t;  // within the stretch
    };
};

/// Progress along a smooth curve through a list of points.
class Misc::CatmullRom {
public:
    void AddPoint(const Vector3& point) { m_points.push_back(point); }
    void AddPoints(std::span<const Vector3> points) { m_points.insert(m_points.end(), points.begin(), points.end()); }
    void Clear() { m_points.clear(); }
    int Length() const { return static_cast<int>(m_points.size()); }

    /// Needs two points. `overPercent` is where to begin: what an earlier curve ran past its end.
    void Play(float overPercent, float delay);
    void Stop();
    Vector3 Update(float deltaTime);
    /// From the first point at 0 to the last at 1. Zero without points.
    Vector3 CurrentPosition(float persent) const;
    /// Takes over the other's progress, but not its points.
    void SetState(const CatmullRom& other);

    float IsPercent() const { return m_percent; }
    float OverPercent() const { return m_overPercent; }
    bool IsPlay() const { return m_isPlay; }

    float Delay = 0.0f;  // progress per second

private:
    std::vector<Vector3> m_points;
    float m_percent = 0.0f;
    float m_overPercent = 0.0f;
    bool m_isPlay = false;
};

/// An eased flight between two points, bent by the directions at its ends.
class Misc::ObjectSender {
public:
    enum class EaseType { None, EaseIn, EaseOut, EaseInOut };

    void Play(const Vector3& _begin, const Vector3& _end, float _speed);
    void SetEaseType(EaseType type);
    Vector3 Update(float deltaTime);
    Vector3 GetPosition(float t) const;
    /// The direction of flight, measured over the last `step`.
    Vector3 GetRotation(float t, float step) const;
    void OnDrawGizmos(Gizmos& gizmos, const Vector3& pivot, int count, const Color& color, bool drawRay) const;

    float timer = 0.0f;
    Vector3 beginPosition;
    Vector3 beginDirection;
    Vector3 endPosition;
    Vector3 endDirection;
    float life = 0.0f;
    float speed = 1.0f;
    float length = 0.0f;
    float timeStep = 0.0f;
    bool isPlay = false;
    EaseFunc function = &linear;

protected:
    void Begin(const Vector3& _begin, const Vector3& _end, float _speed);
    /// Returns the share of the flight that is done.
    float Advance(float step);
    Vector3 PointTowards(const Vector3& target, float t) const;
    void DrawPath(Gizmos& gizmos, const Vector3& pivot, const Vector3& target, int count, const Color& color) const;
};

/// A flight from a world point to whatever lies under a screen point, so that it follows the main camera.
class Misc::ObjectSender3DTo2D : public ObjectSender {
public:
    /// `_end` is in pixels; the flight ends `_distance` along the camera's ray through it.
    void Play(const Vector3& _begin, const Vector3& _end, float _speed, float _distance);
    Vector3 Update(float deltaTime);
    void OnDrawGizmos(Gizmos& gizmos, int count, const Color& color) const;

private:
    Vector3 Target() const;

    float m_distance = 0.0f;
};

/// A spring on one axis. The owner moves `targetPos` and reads `dynamicPos` and `stretch`.
struct Misc::JiggleForce {
    void Initialize() { *this = {}; }
    void Update(float deltaTime);

    float targetPos = 0.0f;
    float dynamicPos = 0.0f;
    float axis = 1.0f;
    float stiffness = 10.0f;
    float mass = 1.0f;
    float damping = 0.75f;
    float gravity = 0.0f;
    float force = 0.0f;
    float acc = 0.0f;
    float vel = 0.0f;
    bool squashAndStretch = true;
    float sideStretch = 0.15f;
    float frontStretch = 0.2f;
    float stretch = 0.0f;
};

/// Blinks an object, or fades a material in and out, for a while.
class Misc::Invincible {
public:
    enum class Type { Object, Material };

    void SetObject(Ref<SceneObject> object) { m_object = object; }
    void SetMaterial(Ref<Material> material) { m_material = material; }
    /// `delay` is the number of blinks a second.
    void Play(float lifeTime, float delay, Type type);
    void Update(float deltaTime);
    /// Ends the blinking and restores both targets.
    void Stop();

    bool IsPlay = false;

private:
    void Show(bool shown) const;
    void Fade(float alpha) const;

    Type m_type = Type::Object;
    Ref<SceneObject> m_object;
    Ref<Material> m_material;
    float m_timer = 0.0f;
    float m_alpha = 0.0f;  // the phase, in radians
    float m_delay = 0.0f;
};

/// The strength of a shake over time. `delta` is its change in the last step.
struct Misc::Shaking {
    void Initialize() { *this = {}; }
    void Play(float _freq, float _duration, bool _loop);
    /// False when it is not playing.
    bool Update(float deltaTime);
    void Stop() { isPlay = false; }

    float time = 0.0f;
    float delta = 0.0f;
    float freq = 0.0f;
    float delay = 0.0f;
    float prevStrength = 0.0f;
    float currStrength = 0.0f;
    bool isPlay = false;
    bool isLoop = false;
};
