/*
 * Checks the smaller visual effects one by one: timed objects, a wind wall, a ghost, lines, an
 * aura, homing souls and a killed particle. Some are built here from YAML, others come from the
 * shared pool. Many tests run their effect at least twice, because a timer, target or flag left
 * over from one use would only show in the next. Lines are judged by where their last point lies,
 * so a line that is hidden or still points at an old target is not counted.
 */
#include "heroes/effects/visual_effects.h"
#include "heroes/effects/fx_pool.h"
#include "heroes/effects/fx_shadow_holl.h"
#include "heroes/effects/warning_line.h"
#include "platform/particles/particle_system.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "support/arena_test.h"

namespace {

class VisualEffects : public ArenaTest {
protected:
    VisualEffects() { EnterCalm(); }

    static Ref<Fx_Pool> pool() { return Fx_Pool::Instance(); }

    // Counts the visible lines whose last point lies within 0.01 of `end`. The visibility test
    // comes first, so only a line that shows needs to have points.
    static auto LinesEndingAt(const Vector3& end) {
        return std::ranges::count_if(scene::FindComponents<LineRenderer>(), [&](Ref<LineRenderer> line) {
            return line->object()->activeInHierarchy() && glm::distance(line->positions().back(), end) < 0.01f;
        });
    }
};

TEST_F(VisualEffects, TimedEffectsEndOnTimeAtEveryUse) {
    // Each row holds an effect and the seconds it should last. In the fourth the particles live
    // only 0.2 seconds, yet the object must stay for its full second.
    const std::pair<const char*, float> cases[] = {
        {"components: {SelfDestruct: {}}", 1.0f},
        {"components: {EffectGhost: {LifeTime: 0.5}}", 0.5f},
        {"components: {YasuoEffect: {}}", 1.0f},
        {"components: {ParticleSystem: {burst: 1, life: 0.2, stopAction: Callback}, ParticleStop: {}, SelfDestruct: "
         "{}}",
         1.0f},
        {"{components: {ActionObjectExplosion: {objAim: ./A, objEffect: ./B}}, children: [{name: A}, {name: B}]}",
         4.0f},
    };
    for (const auto& [yaml, seconds] : cases) {
        const Ref<SceneObject> effect = Build(yaml);
        for (int use = 0; use < 2; ++use) {
            // Changes nothing in the first round, as the effect is built active. In the second it
            // starts the effect again, and a timer that had kept its old count would end it too
            // soon.
            effect->SetActive(true);
            const float start = Clock::time();
            ASSERT_TRUE(StepUntil([&] { return !effect->activeSelf(); })) << yaml;
            EXPECT_NEAR(Clock::time() - start, seconds, 0.06f) << yaml;
        }
    }
}

TEST_F(VisualEffects, AWallOfWindTravelsTwoMetresAndCanBeRaisedAgain) {
    const Ref<AirDefance> wall = Build("{active: false, components: {AirDefance: {}}}")->GetComponent<AirDefance>();
    for (const bool cutShort : {false, true, false}) {
        wall->Active(math::kZero, math::kRight);
        // Called while the wall is already up, so it must change nothing: the wall still goes to
        // the right and not forward.
        wall->Active(math::kUp, math::kForward);
        StepSeconds(1.8f);
        // Still up at 1.8 seconds and gone at 2.1.
        ASSERT_TRUE(wall->object()->activeSelf());
        EXPECT_VECTOR_NEAR(wall->transform()->position(), Vector3(2, 0, 0.5f), 0.1);
        // The second pass hides the wall before its time. The third then shows that a broken run
        // doesn't stop the wall from being raised again.
        if (cutShort) wall->object()->SetActive(false);
        StepSeconds(0.3f);
        EXPECT_FALSE(wall->object()->activeSelf());
    }
}

TEST_F(VisualEffects, AGhostKeepsACopyOfThePose) {
    const Ref<SceneObject> figure = Build(R"(
extends: models/heroes/apro/Skin_0
children:
  - {name: Ghost, components: {MeshRenderer: {}, GhostEffect: {skinnedMeshRenderer: /, meshFilter: .}}})");
    Step();
    const Asset<Mesh> pose = figure->transform()->Find("Ghost")->GetComponent<MeshRenderer>()->sharedMesh();
    ASSERT_TRUE(pose);
    // The ghost must hold a mesh of its own. If it shared the figure's mesh, it would not keep the
    // pose.
    EXPECT_NE(pose, figure->GetComponent<SkinnedMeshRenderer>()->sharedMesh());
}

TEST_F(VisualEffects, ABlinkLineTakesItsEndAsAnOffset) {
    const Ref<SceneObject> blink = Build(
        "{components: {LineRenderer: {}, BlinkLineRender: {mlineRenderer: ., EndTarget: ./End}}, children: [{name: "
        "End}]}");
    // The third argument is added to the second: (1, 0, 1) + (0, 0, 3) = (1, 0, 4). Taken as a
    // point, it would end the line at (0, 0, 3).
    blink->GetComponent<BlinkLineRender>()->SetData(0.5f, {1, 0, 1}, {0, 0, 3});
    EXPECT_EQ(LinesEndingAt({1, 0, 4}), 1);
    EXPECT_EQ(blink->transform()->Find("End")->position(), Vector3(1, 0, 4));
}

TEST_F(VisualEffects, TheShadowHoleLaysItsTendrilsToEachNewTarget) {
    const Ref<FxShadowHoll> hole = pool()->fxShadowhole;
    hole->object()->SetActive(true);
    hole->TargetPosition = {5, 0, 5};
    hole->Activate();
    EXPECT_EQ(LinesEndingAt({5, 0, 5}), 2);
    // `TargetPosition` still holds (5, 0, 5). Once an object is set it goes first, and both
    // tendrils must leave the old point.
    hole->TargetObj = aisha()->transform();
    hole->Activate();
    EXPECT_EQ(LinesEndingAt({5, 0, 5}), 0);
    EXPECT_EQ(LinesEndingAt(aisha()->transform()->position()), 2);
    Step(10);
}

TEST_F(VisualEffects, RegenLinesAreShownUntilCleared) {
    const Ref<RegenEffect> regen = Build(R"(
components:
  RegenEffect: {LineRenderer: ./Line, ShowHol: ./Mark, Curves: [{ControlPoints: [., ./A, ./B, ./C]}]}
children: [{name: Line, active: false, components: {LineRenderer: {}}}, {name: Mark}, {name: A}, {name: B}, {name: C}])")
                                       ->GetComponent<RegenEffect>();
    // The first use comes before the effect's first frame.
    for (const Vector3& end : {Vector3(3, 0, 3), Vector3(-2, 0, 1)}) {
        regen->TargetPosition(end);
        // The line's object starts inactive, so this call has to show it as well as lay its
        // points.
        regen->Activate();
        Step();
        EXPECT_EQ(LinesEndingAt(end), 1);
        regen->Clear();
        // No step comes between, so `Clear` has to take the line away at once.
        EXPECT_EQ(LinesEndingAt(end), 0);
    }
}

TEST_F(VisualEffects, ParalysisWrapsTheCompanionOnceAndWearsOff) {
    const auto auras = [] { return aisha()->GetComponentsInChildren<AuraCloner>().size(); };
    for (int cast = 0; cast < 2; ++cast) {
        const Ref<SceneObject> paralysis = pool()->IFx_DarkParalysis();
        // The effect takes whoever stands where it is placed, so it is put on her before it is
        // switched on.
        paralysis->transform()->position(aisha()->transform()->position());
        paralysis->SetActive(true);
        Step(5);
        // The second cast finds her still wrapped by the first and must not add another aura.
        EXPECT_EQ(auras(), 1u);
    }
    EXPECT_FALSE(apro()->GetComponentInChildren<AuraCloner>());
    EXPECT_TRUE(StepUntil([&] { return auras() == 0; }));
}

TEST_F(VisualEffects, SoulsEndInTheirTargetLongBeforeTheyFade) {
    const Ref<ParticleSystem> souls = pool()->transform()->Find("Soul")->GetComponent<ParticleSystem>();
    for (int use = 0; use < 2; ++use) {
        pool()->HommingSoul({6, 0, 6}, apro()->transform());
        Step(5);
        EXPECT_FALSE(souls->particles().empty());
        // The limit of three seconds tells the two endings apart: souls that missed their target
        // would still be alive then.
        EXPECT_TRUE(StepUntil([&] { return souls->particles().empty(); }, 3.0f));
    }
}

TEST_F(VisualEffects, AKilledParticleIsDestroyedOnTime) {
    const Ref<SceneObject> effect = Build("components: {killParticle: {time: 0.5}}");
    StepSeconds(0.4f);
    EXPECT_TRUE(effect);
    StepSeconds(0.2f);
    // The reference itself turns false once the object is destroyed. It is still good at 0.4
    // seconds and empty at 0.6, on either side of the set 0.5.
    EXPECT_FALSE(effect);
}

}  // namespace
