/*
 * Draws a straight warning line from a start point and an offset. Both components pass their data
 * to the shared `Lay`. `lineRenderer` also ends itself through the pool after a wait, and
 * `BlinkLineRender` puts a marker at the far end.
 */
#include "heroes/effects/warning_line.h"

#include "foundation/base/yield_instruction_cache.h"
#include "heroes/effects/effect_support.h"
#include "platform/render/line_renderer.h"

namespace {

// The second point is relative: a start of (1, 0, 0) with an offset of (0, 0, 5) ends at (1, 0,
// 5).
void Lay(LineRenderer& line, float width, const Vector3& start, const Vector3& offset) {
    line.startColor = {1.0f, 1.0f, 0.0f};
    line.startWidth = width;
    line.SetPosition(0, start);
    line.SetPosition(1, start + offset);
}

}  // namespace

void lineRenderer::Describe(Schema<lineRenderer>& schema) {
    schema.Optional("effectType", &lineRenderer::effectType);
    schema.Required("mlineRenderer", &lineRenderer::mlineRenderer);
}

void lineRenderer::SetData(float _width, const Vector3& Startpos, const Vector3& EndPos) {
    Lay(*mlineRenderer, _width, Startpos, EndPos);
}

void lineRenderer::RemoveLine(float removeTime) {
    // Drops a wait already running, which would otherwise end the line early. Two calls of 2
    // seconds, one second apart, remove it at second 3, not 2.
    StopRoutine("Life");
    StartRoutine(Life(removeTime), "Life");
}

Routine lineRenderer::Life(float seconds) {
    co_await YieldInstructionCache::WaitForSeconds(seconds);
    // `effectType` has to name the kind this line was taken as, since it goes back under that
    // kind.
    fx::End(effectType, *this);
}

void BlinkLineRender::Describe(Schema<BlinkLineRender>& schema) {
    schema.NeverPlaced("nothing calls it; the pooled warning line marks the attacks");
    schema.Required("mlineRenderer", &BlinkLineRender::mlineRenderer);
    schema.Required("EndTarget", &BlinkLineRender::EndTarget);
}

void BlinkLineRender::SetData(float _width, const Vector3& Startpos, const Vector3& EndPos) {
    Lay(*mlineRenderer, _width, Startpos, EndPos);
    // The same sum as in `Lay`, so the marker sits on the line's end.
    EndTarget->position(Startpos + EndPos);
}
