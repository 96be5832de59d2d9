#pragma once

#include "heroes/effects/fx_pool.h"

class LineRenderer;

/// The pooled line that marks a monster in the air. `EndPos` is an offset from the start, not a point.
class lineRenderer : public Component {
public:
    static void Describe(Schema<lineRenderer>& schema);

    void SetData(float _width, const Vector3& Startpos, const Vector3& EndPos);
    void SetData(float _width, Ref<Transform> TrStart, Ref<Transform> TrEnd) {
        SetData(_width, TrStart->position(), TrEnd->position());
    }
    /// A second call restarts the wait.
    void RemoveLine(float removeTime);

private:
    Routine Life(float seconds);

    Fx_Pool::EffectType effectType = Fx_Pool::EffectType::Line_AirBorn;
    Ref<LineRenderer> mlineRenderer;
};

/// The same line outside the pool, with a marker at its end.
class BlinkLineRender : public Component {
public:
    static void Describe(Schema<BlinkLineRender>& schema);

    void SetData(float _width, const Vector3& Startpos, const Vector3& EndPos);

private:
    Ref<LineRenderer> mlineRenderer;
    Ref<Transform> EndTarget;
};
