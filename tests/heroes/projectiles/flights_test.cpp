/*
 * Fires the heroes' projectiles in a calm arena and checks where they fly, what they hit and how
 * much HP that costs. Most tests build a projectile from a short scene text, set it going by a
 * call, a key or an enable, and step the clock past the flight. Dummies placed in and beyond its
 * reach show where it stops. Distances, speeds and waiting times belong together, so changing one
 * of them usually means working out the others again.
 */
#include "heroes/projectiles/flights.h"
#include "dungeon/objects/object_move.h"
#include "heroes/armour.h"
#include "heroes/effects/fx_pool.h"
#include "heroes/projectiles/arrow_object.h"
#include "heroes/projectiles/fx_aisha_power_arrow.h"
#include "heroes/projectiles/magic_missile.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "support/arena_test.h"

namespace {

using Kind = Fx_Pool::EffectType;

class Projectiles : public ArenaTest {
protected:
    // Every test starts in a calm arena; tests that loop over cases enter it again, so that
    // dummies and shots of one case do not meet the next.
    Projectiles() { EnterCalm(); }

    static Vector3 PlaceOf(Ref<SceneObject> object) { return object->transform()->position(); }

    static void Strike(Key key) {
        // The key is down for exactly one step, so a shot that starts on a key press starts once.
        input::SetKey(key, true);
        Step();
        input::SetKey(key, false);
    }
};

TEST_F(Projectiles, APowerArrowStrikesByItsElement) {
    // Blows before defence: twice the companion's shot, or for the storm 1.2 times his attack. Either is a main hit.
    const auto shot = [] { return 2 * UserData::s_AishaDamage; };
    const auto storm = [] { return 1.2f * UserData::AttackDamage(); };
    const auto none = [] { return 0.0f; };
    // The blows are functions rather than numbers, because they are read after EnterCalm and the
    // flight of each case, not when the table is built.
    const std::pair<const char*, float (*)()> cases[] = {{"eFIRE", shot},   {"eICE", shot},   {"eLIGHTING", shot},
                                                         {"eSTORM", storm}, {"eEARTH", none}, {"eSHADOW", none}};
    for (const auto& [element, blow] : cases) {
        SCOPED_TRACE(element);
        EnterCalm();
        UserData::s_AishaCritical = -1;
        const Ref<Monster> inLine = SpawnDummy({0.0f, 0.0f, 4.0f});
        const Ref<Monster> beyond = SpawnDummy({0.0f, 0.0f, 8.0f});
        // With this armour half of the blow gets through, which is the factor 0.5 in the expected
        // loss.
        Armour(inLine, 1000);
        Build(fmt::format(R"(
components:
  BoxCollider: {{size: [1, 3, 1], isTrigger: true}}
  Rigidbody: {{}}
  FxAishaPowerArrow: {{eArrowType: {}, boxCol: ., strTag: Monster, speed: 10, nextDistnace: 5, IsCreate: true}})",
                          element));
        // The flight of 5 at speed 10 takes half a second, so after one second the arrow has
        // passed the dummy at 4 and ended well short of the one at 8.
        StepSeconds(1.0f);
        EXPECT_EQ(inLine->MaxHP() - inLine->HP, std::trunc(blow() * 0.5f));
        EXPECT_EQ(beyond->HP, beyond->MaxHP());
    }
}

TEST_F(Projectiles, AMovingHitObjectRestsUntilItIsSentAndThenFliesItsDistanceOnce) {
    const Ref<Monster> inLine = SpawnDummy({0.0f, 0.0f, 4.0f});
    const Ref<Monster> beyond = SpawnDummy({0.0f, 0.0f, 7.0f});
    Armour(inLine, 1000);
    const Ref<SceneObject> holder = Build("{}");
    const Ref<SceneObject> blade = Build(R"(
components:
  BoxCollider: {size: [1, 3, 1], isTrigger: true}
  Rigidbody: {}
  ObjectMove: {boxCol: ., strTag: Monster, speed: 10, nextDistnace: 5})");
    blade->transform()->SetParent(holder->transform(), false);
    StepSeconds(0.5f);
    EXPECT_EQ(PlaceOf(blade), math::kZero) << "the first enable only makes it ready";

    // Switching the object off and on again is what sends it; the enable that came with building
    // it did not.
    blade->SetActive(false);
    blade->SetActive(true);
    // At speed 10 the blade has covered about 4.5 of its 5 after 0.45 seconds, so its collider
    // must still be on. Another 0.1 seconds takes it past the end at 0.5, where the collider goes
    // off.
    StepSeconds(0.45f);
    EXPECT_TRUE(blade->GetComponent<BoxCollider>()->enabled());
    StepSeconds(0.1f);
    EXPECT_NEAR(PlaceOf(blade).z, 5.0f, 0.2f);
    EXPECT_FALSE(blade->GetComponent<BoxCollider>()->enabled());
    // The blade strikes with twice the attack damage, halved by the armour, and the fraction is
    // dropped.
    EXPECT_EQ(inLine->MaxHP() - inLine->HP, std::trunc(2 * UserData::AttackDamage() * 0.5f));
    EXPECT_EQ(beyond->HP, beyond->MaxHP());
    StepSeconds(0.5f);
    EXPECT_NEAR(PlaceOf(blade).z, 5.0f, 0.2f) << "it rests until it is sent again";
}

TEST_F(Projectiles, AFanHasAnArrowForEachLevelBegun) {
    // The angles fit a fan that starts at -(level - 1) / 2 * 40 and goes on in steps of 40. Level
    // 3 starts at -40 and has three arrows; level 1.5 starts at -0.5 / 2 * 40 = -10 and has a
    // second arrow at 30 for the level begun.
    const std::pair<float, std::vector<float>> cases[] = {{0.0f, {}}, {3.0f, {-40, 0, 40}}, {1.5f, {-10, 30}}};
    for (const auto& [level, offsets] : cases) {
        EnterCalm();
        const Ref<SceneObject> bow = Build("{rotation: [0, 90, 0], components: {Arrow_Radial: {}}}");
        bow->GetComponent<Arrow_Radial>()->Fire(level, Kind::Tornado, bow->transform(), 40.0f);
        std::vector<float> flying;
        for (const Ref<ArrowObject>& arrow : scene::FindComponents<ArrowObject>()) {
            // The bow is turned by 90 degrees, which keeps the yaws, here from 50 to 130, clear of
            // the wrap at zero. Taking 90 off again gives the offset within the fan.
            if (arrow->object()->activeSelf()) flying.push_back(std::round(arrow->transform()->eulerAngles().y - 90));
        }
        EXPECT_THAT(flying, testing::UnorderedElementsAreArray(offsets)) << level;
    }
}

TEST_F(Projectiles, HomingTurnsIntoItsTargetAndJumpsBack) {
    const Ref<SceneObject> missile = Build("{position: [1, 1, 1], components: {Homing: {speed: 8, angle: 360}}}");
    const Ref<SceneObject> target = Build("position: [6, 1, -4]");
    Strike(Key::Q);  // there is no target yet
    Step(2);

    // A second shot takes over from the first, rather than doubling its speed.
    for (int shot = 0; shot < 2; ++shot) missile->GetComponent<Homing>()->Fire(target->transform());
    const Vector3 before = PlaceOf(missile);
    Step(6);
    // At sixty steps a second, six steps at speed 8 cover 0.8. Two flights moving the missile at
    // once would cover twice that and fail here.
    EXPECT_LT(glm::distance(PlaceOf(missile), before), 0.85f);
    ASSERT_TRUE(StepUntil([&] { return glm::distance(PlaceOf(missile), PlaceOf(target)) < 1.0f; }));
    Step(3);
    // Having reached the target, the missile is back exactly where it was built, ready for another
    // shot.
    EXPECT_EQ(PlaceOf(missile), Vector3(1.0f));

    // The key now works, since the missile still knows the target of its last shot.
    Strike(Key::Q);
    Step(5);
    EXPECT_NE(PlaceOf(missile), Vector3(1.0f));
    // Losing the target in mid-flight must end the flight in the same way as reaching it.
    Destroy(target);
    Step(3);
    EXPECT_EQ(PlaceOf(missile), Vector3(1.0f));
}

TEST_F(Projectiles, HommingParticlesFindAMonster) {
    const Ref<Monster> dummy = SpawnDummy({4.0f, 0.0f, 4.0f});
    const Ref<SceneObject> swarm = Build(R"(
position: [0, 1, 0]
components:
  ParticleSystem: {burst: 20, maxParticles: 20, speed: 1, drag: 1.5, life: 3, collideWith: Monster, contactRadius: 0.75}
  Homming: {effectType: Max, Force: 0.8})");
    // At speed 1 and with a life of 3 a particle gets no further than 3 by itself, while the dummy
    // is about 5.7 away. A hit therefore shows that the swarm is pulled to its target.
    swarm->GetComponent<Homming>()->SetTarget(dummy->transform());
    EXPECT_TRUE(StepUntil([&] { return dummy->HP < dummy->MaxHP(); }, 3.0f));
}

TEST_F(Projectiles, AParabolaWaitsForTheSpaceBarAndArcsToItsTarget) {
    const Ref<SceneObject> range = Build(R"(
children:
  - {name: Target, position: [6, 1, 0]}
  - {name: Arrow, position: [0, 1, 0], components: {Arrow_Parabola: {m_Target: ../Target, m_HeightArc: 2}}})");
    const Ref<Transform> arrow = range->transform()->Find("Arrow");
    Step(5);
    EXPECT_EQ(arrow->position().x, 0.0f);
    Strike(Key::Space);
    ASSERT_TRUE(StepUntil([&] { return arrow->position().x >= 3.0f; }));
    // Halfway, at x = 3, the arc is at its top: the starting height 1 plus m_HeightArc 2 makes 3.
    EXPECT_NEAR(arrow->position().y, 3.0f, 0.1f);
    StepSeconds(0.5f);
    // The arrow must also stay at the target, as part of the half second may be left after it
    // arrives.
    EXPECT_VECTOR_NEAR(arrow->position(), Vector3(6, 1, 0), 0.01);
}

TEST_F(Projectiles, AHowitzerShotLandsAtItsTargetAndThenReports) {
    const Ref<SceneObject> shell = Build("active: false");
    bool landed = false;
    // The target comes first and the start second. The routine runs on the fighter, and its
    // callback is the sign that the flight is over.
    apro()->StartRoutine(Arrow_Howitzer::SimulateProjectile(
        Build("position: [5, 0, 5]")->transform(), apro()->transform(), shell, Bind(apro(), [&] { landed = true; })));
    // The shell has to be seen high up before the landing counts, so a straight slide along the
    // ground would fail.
    ASSERT_TRUE(StepUntil([&] { return PlaceOf(shell).y > 1.5f; }));
    ASSERT_TRUE(StepUntil([&] { return landed; }));
    EXPECT_VECTOR_NEAR(PlaceOf(shell), Vector3(5, 0, 5), 0.3);
}

TEST_F(Projectiles, ASoulSwordFliesToWhereItsTargetStood) {
    const Ref<SceneObject> sword = Build("components: {SoulSword: {m_Speed: 10}}");
    sword->GetComponent<SoulSword>()->SetStart(SpawnDummy({3.0f, 0.0f, 4.0f}));
    // The dummy is 5 away and the speed is 10, so the sword arrives after half a second and must
    // then stay.
    StepSeconds(1.0f);
    EXPECT_VECTOR_NEAR(PlaceOf(sword), Vector3(3, 0, 4), 0.3);
}

TEST_F(Projectiles, AParticleDealsTheDamageOfItsEffect) {
    // The damages are computed once, before the loop, so they hold only as long as EnterCalm
    // leaves the heroes' damage values unchanged.
    const std::pair<const char*, float> cases[] = {
        {"FxEffectTrigger: {Damage: 12}", 12.0f},
        {"FxEffectTrigger: {Damage: 12, eCharacter: AISHA}", 12.0f + UserData::s_AishaSkillDamage},
        {"FxGunHitEffect: {}", UserData::AttackDamage() * 0.1f},
        {"FxBounceAttack: {}", 0.0f}};
    for (const auto& [component, damage] : cases) {
        EnterCalm();
        const Ref<Monster> dummy = SpawnDummy({0.0f, 0.0f, 4.0f});
        // A burst of one particle gives a single blow. It starts 2 in front of the dummy and needs
        // about 0.2 seconds at speed 10.
        Build(fmt::format(R"(
position: [0, 1, 2]
components:
  ParticleSystem: {{burst: 1, direction: [0, 0, 1], speed: 10, life: 1, collideWith: Monster}}
  {})",
                          component));
        StepSeconds(0.5f);
        EXPECT_NEAR(dummy->MaxHP() - dummy->HP, damage, 0.5f) << component;
    }
}

}  // namespace
