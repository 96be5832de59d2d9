#pragma once

/// The built-in pictures of particles, lines and trails. They take the colour that they are given, and the hot ones
/// whiten towards their core. Those with a direction point up: along a stretched particle's flight, and forward on
/// the ground.
enum class SpriteShape {
    Glow,       // soft, without a core
    Orb,        // a hot core in a halo
    Spark,      // a thin lozenge, for stretching
    Star,       // four points
    Burst,      // ragged rays
    Ring,       // thin and bright
    Shockwave,  // a sharp outer edge that fades inwards
    Disc,
    Bubble,
    Smoke,
    Flame,
    Shard,
    Drop,
    Splat,
    Crack,
    Bolt,   // lightning from bottom to top
    Slash,  // a crescent over the upper half, heaviest at its right end
    Swirl,
    RuneCircle,
    Snowflake,
    Cross,
    Chevron,
    Arrow,
    Beam,          // a hot line with soft sides; the usual one for lines and trails
    Band,          // flat with narrow soft sides
    Pillar,        // a shaft of light that fades upwards
    MarkerCircle,  // the markers have a bright outline and a faint fill, and reach to the edge of the particle
    MarkerHalf,    // the upper half of the circle
    MarkerLine,
    FillHalf,  // the plain inside of `MarkerHalf`; `Disc` and `Square` fill the others
    Square,
    Skull,
};
