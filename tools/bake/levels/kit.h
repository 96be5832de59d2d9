#pragma once

#include "platform/core/schema.h"

namespace bake {

struct Paving {
    enum class Pattern { Slabs, Cobbles, Planks };

    static void Describe(Schema<Paving>& schema);

    Pattern pattern = Pattern::Slabs;
    Gradient colors;
    float cover = 1.0f;   // the share of the floor that still has its stones
    float cracks = 0.2f;  // the share of the stones that are split
};

struct Walling {
    enum class Style { Blocks, Rocks };

    static void Describe(Schema<Walling>& schema);

    Style style = Style::Blocks;
    Gradient colors;
    Vector3 heights;               // between the camera and a floor, beside one, behind one
    std::optional<Color> posts;    // at corners and every few metres
    std::optional<Color> railing;  // along the top
    float postWidth = 1.0f;
};

struct Prop {
    static void Describe(Schema<Prop>& schema);

    Node model;
    Vector2 scale{0.9f, 1.1f};  // least and most
    float turn = 180.0f;        // degrees either way
    Node tint;
    Node children;  // of the prop's object, such as a flame
};

/// A chapter's look, which dresses any layout.
struct Kit {
    static void Describe(Schema<Kit>& schema);

    Paving floor;
    Paving inlay;
    Gradient soil;  // between and in place of the stones
    Gradient land;  // outside the walls
    Color abyss = Color::Black();
    Color gate;  // the glowing tips of the bars that shut a room
    Walling walls;
    Dictionary<std::string, std::vector<Prop>> props;  // by role
};

}  // namespace bake
