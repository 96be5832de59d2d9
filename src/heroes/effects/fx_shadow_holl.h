#pragma once

#include <optional>
#include <vector>

#include "foundation/base/object_pool.h"
#include "foundation/base/scene_component.h"
#include "platform/effects/ability.h"

class AudioClip;
class LineRenderer;

/// The control points of one curved line from an effect to its target.
struct EffectCurve {
    static void Describe(Schema<EffectCurve>& schema);

    /// Drags all points but the first towards `end`, where they stay, and shows the line through them.
    void Lay(LineRenderer& line, const Vector3& end, int stepsPerPiece) const;

    std::vector<Ref<Transform>> ControlPoints;
};

/// Tendrils from a roaring monster to a hole under the companion. Its user shows and hides the object.
class FxShadowHoll : public SceneComponent {
public:
    using CurveSettings = EffectCurve;

    static void Describe(Schema<FxShadowHoll>& schema);

    /// Aims at `TargetObj`, or without one at `TargetPosition`.
    void Activate();

    Ref<Transform> Emitter;
    Vector3 TargetPosition;
    Ref<Transform> Target;
    Ref<Transform> TargetObj;

private:
    void Start() override;

    Ref<SceneObject> ShadowHole;
    Ref<SceneObject> m_ShadowHole;
    Ref<::LineRenderer> LineRenderer;
    int BezierCurveSegmentCount = 12;
    std::vector<CurveSettings> Curves;
    AssetReference<::AudioClip> AudioClip;
    std::vector<Ref<::LineRenderer>> _lrs;
    bool isStart = false;
};

/// The same curves as an ability, with pooled lines.
class RegenEffect : public Component, public Ability {
public:
    using CurveSettings = EffectCurve;

    static void Describe(Schema<RegenEffect>& schema);

    void Activate() override;
    void Launch() override {}
    void Clear();

private:
    void Start() override;

    Ref<::LineRenderer> LineRenderer;
    std::optional<Velmora::Patterns::ObjectPool<::LineRenderer>> lineRenders;
    Ref<Transform> ShowHol;
    int BezierCurveSegmentCount = 12;
    std::vector<CurveSettings> Curves;
    std::vector<Ref<::LineRenderer>> _lrs;
};
