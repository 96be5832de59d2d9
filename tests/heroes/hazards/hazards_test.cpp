/*
 * Checks the traps: an arrow turret, a particle stream, a poison floor, particles that hurt on
 * contact, and a hit box that strikes as long as someone stays in it. Each is built from YAML with
 * its settings in the text. Apart from the turret, which is followed by its arrow's path, they are
 * judged by the fighter's health or poison. The timed ones are read between two strikes, so that a
 * frame more or less doesn't change the count.
 */
#include "heroes/hazards/arrow_dispenser.h"
#include "support/arena_test.h"

namespace {

using Hazards = ArenaTest;

TEST_F(Hazards, TheTurretShootsItsOneArrowAgainAndAgain) {
    const Ref<SceneObject> turret = Build(R"(
components:
  ArrowDispenser: {arrowTemplate: ./Pattern, arrowSpeed: 0.25, shootingDistance: 5, m_CreateArrowCount: 1}
children: [{name: String, position: [0, 1, 0]}, {name: Pattern, active: false}])");
    // The turret needs a frame to hang its arrow on the string, where it is picked up below.
    Step();
    const Ref<ArrowDispenser> dispenser = turret->GetComponent<ArrowDispenser>();
    const Ref<Transform> arrow = turret->transform()->Find("String")->GetChild(0);
    // A shot before any `CreateArrow` must not upset the rounds that follow.
    dispenser->Shoot();
    // The last two shots come before the arrow is grown.
    for (const int framesToGrow : {60, 10, 0}) {
        SCOPED_TRACE(framesToGrow);
        dispenser->CreateArrow();
        Step(framesToGrow);
        dispenser->Shoot();
        Step(10);
        // The arrow moves 0.25 a frame, so ten frames take it 2.5 along negative z from the string
        // at height 1.
        EXPECT_VECTOR_NEAR(arrow->position(), Vector3(0, 1, -2.5f), 0.01);
        // Even an arrow shot before it has grown flies at full size.
        EXPECT_VECTOR_NEAR(arrow->localScale(), Vector3(1.0f), 0.01);
        // The range of 5 takes 5 / 0.25 = 20 frames. There is just the one arrow, so the next
        // round waits until it is hidden.
        ASSERT_TRUE(StepUntil([&] { return !arrow->object()->activeSelf(); }));
    }
}

TEST_F(Hazards, AStreamHurtsFourTimesASecondAndCarriesItsBoxAlong) {
    EnterCalm();
    const Ref<SceneObject> stream = Build(R"(
position: [0, 1, -2]
components:
  ParticleSystem: {loop: true, rate: 60, direction: [0, 0, 1], speed: 10, life: 1, collideWith: Player}
  ParticleCollider: {objhitBox: ./Box, speed: 10, nextDistnace: 2}
children: [{name: Box}])");
    ASSERT_TRUE(StepUntil([] { return UserData::HP() < UserData::MaxHp(); }));
    const float oneHit = UserData::MaxHp() - UserData::HP();
    EXPECT_NEAR(oneHit, UserData::MaxHp() * 0.2f, UserData::MaxHp() * 0.03f);
    StepSeconds(0.65f);
    // With a hit each quarter second, two more fall at 0.25 and 0.5 after the first. The fourth
    // would come at 0.75, after this reading at 0.65.
    EXPECT_NEAR(UserData::MaxHp() - UserData::HP(), 3.0f * oneHit, 0.1f);
    EXPECT_NEAR(stream->transform()->Find("Box")->localPosition().z, 2.0f, 0.2f);
}

TEST_F(Hazards, APoisonFloorPoisonsWhoeverStepsOnIt) {
    EnterCalm();
    Build("{position: [4, 0, 0], components: {BoxCollider: {size: 2, isTrigger: true}, EffectPoisonPlane: {}}}");
    // The floor reaches from x = 3 to 5, and nobody is poisoned until he is moved there.
    Step(5);
    EXPECT_EQ(UserData::User().Poison, 0);
    Warp({4.0f, 0.0f, 0.0f});
    EXPECT_TRUE(StepUntil([] { return UserData::User().Poison > 0; }, 1.0f));
}

TEST_F(Hazards, ParticlesHurtTheFighterOnlyOnTheContactThatTheyWatchFor) {
    // The particles meet the player in each case. The component decides whether that contact
    // hurts, so a tag for another target costs him nothing.
    const std::pair<const char*, bool> cases[] = {{"EffectCollision: {HitTag: Apro}", true},
                                                  {"EffectCollision: {HitTag: Monster}", false},
                                                  {"EffectCollisionRunTrap: {fDamage: 20}", true}};
    for (const auto& [component, hurts] : cases) {
        EnterCalm();
        Build(fmt::format(R"(
position: [0, 1, -2]
components:
  ParticleSystem: {{burst: 1, direction: [0, 0, 1], speed: 10, life: 1, collideWith: Player}}
  {})",
                          component));
        StepSeconds(0.5f);
        EXPECT_NEAR(UserData::MaxHp() - UserData::HP(), hurts ? 20.0f : 0.0f, 2.0f) << component;
    }
}

TEST_F(Hazards, AStayingHitBoxStrikesAtOnceAndThenEverySecond) {
    EnterCalm();
    Build("components: {BoxCollider: {size: 20, isTrigger: true}, EffectHitBoxStay: {fdamage: 0.05}}");
    StepSeconds(0.2f);
    const float oneHit = UserData::MaxHp() - UserData::HP();
    EXPECT_NEAR(oneHit, 5.0f, 1.0f);
    StepSeconds(3.3f);
    // Some 3.5 seconds have passed: one strike at once and one after each full second make four,
    // and the fifth is not yet due.
    EXPECT_NEAR(UserData::MaxHp() - UserData::HP(), 4.0f * oneHit, 0.1f);
}

}  // namespace
