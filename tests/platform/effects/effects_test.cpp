/*
 * Runs visual effects in a stepped scene and checks what is left of them: sampled curve points,
 * particle counts, renderers and trail points. The ability test joins several components. The
 * runner launches the ability, which finds a figure through its collider, plays a clip on it and
 * attaches a copy of the aura. The effect object then goes when its life ends, while the aura
 * stays with the figure.
 */
#include "platform/animation/animator.h"
#include "platform/effects/ability.h"
#include "platform/effects/bezier.h"
#include "platform/effects/homing_effect.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"
#include "support/game_test.h"

namespace {

using EffectsTest = GameTest;

TEST(BezierTest, SamplesEveryWholePieceThroughItsEnds) {
    // Pieces take four points and share their ends: 0 to 3, then 3 to 6. The eighth point
    // completes no piece and is ignored. With two steps each, the middle of the first is (0 + 0 +
    // 6 + 2) / 8 = 1 across and (0 + 12 + 12 + 0) / 8 = 3 up.
    const std::vector<Vector3> control{{0, 0, 0}, {0, 4, 0}, {2, 4, 0}, {2, 0, 0},
                                       {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {9, 9, 9}};
    EXPECT_THAT(bezier::Sample(control, 2), testing::ElementsAre(Vector3(), Vector3(1, 3, 0), Vector3(2, 0, 0),
                                                                 Vector3(3.5f, 0, 0), Vector3(5, 0, 0)));
}

TEST_F(EffectsTest, HomingParticlesEndAtTheirTarget) {
    const auto homing =
        Build("components: {ParticleSystem: {playOnAwake: false, burst: 20, speed: 6, life: 99}, HomingEffect: {}}")
            ->GetComponent<HomingEffect>();
    const auto system = homing->GetComponent<ParticleSystem>();
    homing->Target(Build("position: [9, 0, 0]")->transform());
    homing->Run();
    StepSeconds(0.5f);
    // The target is 9 away at a speed of 6, so after half a second none can have arrived.
    EXPECT_EQ(system->particleCount(), 20);
    // With a life of 99 the particles cannot die of age in this time, so only their arrival can
    // end the system.
    EXPECT_TRUE(StepUntil([&] { return system->isStopped(); }, 3.0f));

    homing->Run();
    Step();
    homing->Stop();
    EXPECT_EQ(system->particleCount(), 0);
}

/// Does what a game's ability would: finds a figure near it and wraps it in an aura.
class Curse : public Component, public Ability {
public:
    void Launch() override {
        for (const auto& collider : GetComponent<ObjectFinder>()->Find(TargetPosition())) {
            const Ref<Transform> figure = collider->transform();
            GetComponent<AnimatorAffector>()->Play(figure);
            // The aura is an inactive child, hence the search that includes inactive ones. Its
            // copy hangs on the figure and so outlives the effect.
            const auto aura = Instantiate(GetComponentInChildren<AuraCloner>(true), {.parent = figure});
            aura->SetUp(figure);
            aura->Run();
        }
    }
};

TEST_F(EffectsTest, ARunnerLaunchesItsAbilityOnceItHasBeenPlaced) {
    AddContent("animators/victim.yaml", "states: {Idle: {clip: heroes/apro/idle}, Pain: {clip: heroes/apro/hit}}");
    const Ref<SceneObject> figure = Build(R"(
        {position: [20, 0, 0],
         components: {SphereCollider: {}, SkinnedMeshRenderer: {mesh: particles/globe}, Animator: {machine: victim}}})");
    const Ref<SceneObject> effect = Build(R"(
        {components: {AbilityRunner: {lifeTime: 1}, ObjectFinder: {radius: 1}, AnimatorAffector: {clip: Pain}},
         children: [{name: Aura, active: false, components: {AuraCloner: {}}}]})");
    effect->AddComponent<Curse>();
    // Moved only after it was built. A launch during the build would search around the origin and
    // miss the figure at 20.
    effect->transform()->position({20, 0, 0});
    StepSeconds(1.2f);

    EXPECT_FALSE(effect);
    EXPECT_TRUE(figure->GetComponent<Animator>()->currentState().Is("Pain"));
    const auto renderers = figure->GetComponentsInChildren<MeshRenderer>();
    // The figure's own renderer and the aura's.
    ASSERT_EQ(renderers.size(), 2u);
    EXPECT_VECTOR_NEAR(renderers[1]->bounds().center(), Vector3(20, 0, 0), 0.1);
    EXPECT_GT(renderers[1]->bounds().size().y, 1.0f);
}

TEST_F(EffectsTest, ATrailFadesAndDoesNotBridgeAReuse) {
    const auto trail = Build("components: {TrailRenderer: {time: 0.1}}")->GetComponent<TrailRenderer>();
    for (int frame = 0; frame < 30; ++frame) {
        trail->transform()->Translate({1, 0, 0});
        Step();
    }
    // Each frame adds a point, but those older than 0.1 seconds drop out, so 30 frames leave only
    // about 6.
    EXPECT_NEAR(trail->points().size(), 6, 1);
    // Switching off and on is how a reused object returns. Kept points would draw a line from its
    // old place to its new one.
    trail->object()->SetActive(false);
    trail->object()->SetActive(true);
    EXPECT_TRUE(trail->points().empty());
}

}  // namespace
