#pragma once

#include "platform/engine.h"

class LevelPiece;
class NavAgent;

/// Lies on the obstacle that closes a room, and brings in a hero whom that would shut out.
class GatherHeroes : public Component {
public:
    static void Describe(Schema<GatherHeroes>& schema);

private:
    void OnEnable() override;

    /// The nearest point that is clear of the room's walls and bars.
    Vector3 Inside(const Vector3& point) const;
    /// A figure that is well away from the room goes to `fallback`.
    void BringIn(Ref<NavAgent> figure, const Vector3& fallback) const;

    Ref<LevelPiece> room;
};
