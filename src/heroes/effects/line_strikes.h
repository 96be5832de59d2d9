#pragma once

#include <vector>

#include "foundation/common/enums.h"
#include "heroes/effects/fx_pool.h"

class ParticleSystem;

/// An item skill that strikes a row of spots one after another, as many as its passive has levels.
class LineStrike : public Component {
public:
    static void Describe(Schema<LineStrike>& schema);
    void Validate() const override;

protected:
    virtual Routine Strike() = 0;

    /// Strikes and waits at each spot in turn, showing it first if asked, and then lingers for a second.
    Routine StrikeSpots(eItemPassive passive, Fx_Pool::EffectType flash, float flashHeight, bool showsSpots);

    std::vector<Ref<Transform>> arryPos;
    float delayTime = 0.0f;  // between spots

private:
    void OnEnable() override;
    void OnDisable() override;

    Fx_Pool::EffectType FxEffType = Fx_Pool::EffectType::Max;
    LayerMask TargetMask;
    bool IsCreate = false;
};

class FxStraightFire : public LineStrike {
public:
    static void Describe(Schema<FxStraightFire>& schema);

private:
    Routine Strike() override;

    Ref<ParticleSystem> particl;
    float fDamage = 0.0f;
};

class FxStraighLighting : public LineStrike {
    Routine Strike() override;
};
