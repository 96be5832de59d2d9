/*
 * Draws curved lines from an effect to a target by dragging the control points there and sampling
 * a Bezier curve through them. `EffectCurve::Lay` does this for one curve, and both components
 * call it once per curve when activated. `FxShadowHoll` keeps the lines it has cloned and lays
 * them again on the next activation. `RegenEffect` borrows its lines from a pool instead and holds
 * them until `Clear` hands them back.
 */
#include "heroes/effects/fx_shadow_holl.h"

#include "platform/audio/audio_clip.h"
#include "platform/effects/bezier.h"
#include "platform/render/line_renderer.h"

namespace {

constexpr int kLinesAtFirst = 3;
constexpr float kMarkerLift = 0.15f;

}  // namespace

void EffectCurve::Describe(Schema<EffectCurve>& schema) {
    schema.Required("ControlPoints", &EffectCurve::ControlPoints);
}

// Needs at least one control point, since the last one is what gets measured against `end`. It is
// const, yet it moves the scene's transforms through their references. With the last point at z =
// 4 and `end` at z = 10, the shift is 6, so a middle point at z = 2 goes to z = 8.
void EffectCurve::Lay(LineRenderer& line, const Vector3& end, int stepsPerPiece) const {
    // Measured from where the last call left the points, so laying towards the same `end` again
    // shifts them by nothing.
    const Vector3 shift = end - ControlPoints.at(ControlPoints.size() - 1)->position();
    std::vector<Vector3> points;
    for (const Ref<Transform>& point : ControlPoints) {
        // `points` is empty only for the first control point, which therefore stays at the
        // emitter's side.
        if (!points.empty()) point->Translate(shift, Space::World);
        points.push_back(point->position());
    }
    line.SetPositions(bezier::Sample(points, stepsPerPiece));
    line.enabled(true);
    line.object()->SetActive(true);
}

void FxShadowHoll::Describe(Schema<FxShadowHoll>& schema) {
    schema.Optional("ShadowHole", &FxShadowHoll::ShadowHole);
    schema.Optional("m_ShadowHole", &FxShadowHoll::m_ShadowHole);
    schema.Required("LineRenderer", &FxShadowHoll::LineRenderer);
    schema.Optional("BezierCurveSegmentCount", &FxShadowHoll::BezierCurveSegmentCount);
    schema.Required("Curves", &FxShadowHoll::Curves);
    schema.Optional("AudioClip", &FxShadowHoll::AudioClip);
    schema.Optional("TargetObj", &FxShadowHoll::TargetObj);
    schema.Optional("isStart", &FxShadowHoll::isStart);
}

void FxShadowHoll::Start() {
    if (isStart) Activate();
}

// `Target` is overwritten from `TargetObj` here. The position is read once, so lines and hole stay
// where they are if the target walks on, until the next call.
void FxShadowHoll::Activate() {
    Target = TargetObj;
    if (Target) TargetPosition = Target->position();
    while (_lrs.size() < Curves.size()) _lrs.push_back(Instantiate(LineRenderer, {.parent = transform()}));
    // The loop above has grown `_lrs` to at least the number of curves, so the index is valid for
    // both lists.
    for (size_t i = 0; i < Curves.size(); ++i) Curves[i].Lay(*_lrs[i], TargetPosition, BezierCurveSegmentCount);
    if (ShadowHole) ShadowHole->transform()->position(TargetPosition);
}

void RegenEffect::Describe(Schema<RegenEffect>& schema) {
    schema.NeverPlaced("nothing in the game drives it");
    schema.Required("LineRenderer", &RegenEffect::LineRenderer);
    schema.Required("ShowHol", &RegenEffect::ShowHol);
    schema.Optional("BezierCurveSegmentCount", &RegenEffect::BezierCurveSegmentCount);
    schema.Required("Curves", &RegenEffect::Curves);
}

void RegenEffect::Start() {
    // Runs a second time when `Activate` came before the engine's own call. The check keeps that
    // from replacing a pool whose lines are already on loan.
    if (!lineRenders) lineRenders.emplace(LineRenderer, transform(), kLinesAtFirst, 0, false);
}

void RegenEffect::Activate() {
    Start();  // it may be cast in the frame in which it is made
    ShowHol->object()->SetActive(true);
    ShowHol->position(TargetPosition() + math::kUp * kMarkerLift);
    for (const CurveSettings& curve : Curves) {
        // Lines are appended, so `back()` is the one for this curve even if an earlier cast has
        // not been cleared.
        _lrs.push_back(lineRenders.value().Pop(false));
        _lrs.back()->transform()->SetParent(transform()->root());
        curve.Lay(*_lrs.back(), TargetPosition(), BezierCurveSegmentCount);
    }
}

void RegenEffect::Clear() {
    // The pool does not exist before the first `Start` or `Activate`, and clearing must work then
    // too.
    if (lineRenders) lineRenders->PushAll(false);
    // These lines belong to the pool again and may not be touched through the old references.
    _lrs.clear();
    ShowHol->object()->SetActive(false);
}
