#pragma once

#include <span>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/sprite_shape.h"
#include "platform/scene/scene_object.h"

/// A ribbon through points, with the sprite drawn once along its whole length.
class LineRenderer : public SystemComponent {
public:
    static void Describe(Schema<LineRenderer>& schema);

    int positionCount() const { return static_cast<int>(m_points.size()); }
    void positionCount(int count) { m_points.resize(std::max(count, 0)); }
    /// These two throw for an index that the line does not have.
    Vector3 GetPosition(int index) const { return m_points.at(index); }
    void SetPosition(int index, const Vector3& point) { m_points.at(index) = point; }
    /// Also sets the count.
    void SetPositions(std::span<const Vector3> points) { m_points.assign(points.begin(), points.end()); }
    std::span<const Vector3> positions() const { return m_points; }

    float startWidth = 0.2f;
    std::optional<float> endWidth;  // none: as at the start
    Color startColor;
    std::optional<Color> endColor;
    SpriteShape sprite = SpriteShape::Beam;
    Blend blend = Blend::Additive;
    bool worldSpace = true;
    bool flat = false;    // lies level instead of facing the camera
    float jitter = 0.0f;  // how far it crackles sideways, like lightning

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Vector3> m_points{Vector3(), Vector3()};
};

/// A fading ribbon along the way that its object has come. It starts afresh whenever it is enabled.
class TrailRenderer : public SystemComponent {
public:
    struct Point {
        Vector3 position;
        Vector3 tip;
        float age;
    };

    static void Describe(Schema<TrailRenderer>& schema);

    void Clear() { m_points.clear(); }
    /// Oldest first.
    std::span<const Point> points() const { return m_points; }
    /// Ages the trail and extends it to where the object is; once a frame.
    void Advance(float seconds);

    bool emitting = true;
    float time = 0.25f;  // seconds that a point lasts
    float width = 0.3f;  // at the head; it tapers to nothing
    /// A point in the object's space. With it the trail is the sheet swept by the line from the object to it: a
    /// blade's.
    std::optional<Vector3> tip;
    Color color;
    std::optional<Color> endColor;
    SpriteShape sprite = SpriteShape::Beam;
    Blend blend = Blend::Additive;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Point> m_points;
};
