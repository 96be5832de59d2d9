#pragma once

#include "platform/scene/scene_object.h"

/// North is +z, up the screen. Pieces are never turned, since their walls are built for a camera in the south.
enum class Side { North, East, South, West };

inline Side Opposite(Side side) {
    return static_cast<Side>((static_cast<int>(side) + 2) % 4);
}

/// An opening in the edge of a piece, with its object in the middle. It joins one of the same width that faces it.
class Doorway final : public SystemComponent {
public:
    static void Describe(Schema<Doorway>& schema);

    /// Shows `whenOpen` or `whenClosed`.
    void SetOpen(bool open);
    bool isOpen() const { return m_isOpen; }

    Side side = Side::North;
    int width = 4;

private:
    Ref<SceneObject> m_whenOpen;
    Ref<SceneObject> m_whenClosed;
    bool m_isOpen = false;
};

/// Stands on the root of a template that levels are made of.
class LevelPiece final : public SystemComponent {
public:
    static void Describe(Schema<LevelPiece>& schema);

    /// In x and z about the piece's origin. The footprints of a level never overlap.
    Rect footprint() const { return {m_min, m_max}; }
    /// Those that are active and enabled within the piece, so a template can rule one out.
    std::vector<Ref<Doorway>> doorways() const;

private:
    Vector2 m_min;
    Vector2 m_max;
};
