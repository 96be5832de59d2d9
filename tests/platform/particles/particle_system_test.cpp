/*
 * Runs particle systems built from short field lists and checks how many particles they hold,
 * where these go, what they touch and when the effect ends. Make builds an effect with an optional
 * child system, Target sets up something to hit, and a Listener on either side records the
 * messages. Listeners are added after the build and before the first step, so that they hear
 * everything from the first frame on.
 */
#include "platform/particles/particle_system.h"

#include "platform/render/frame.h"
#include "support/game_test.h"

namespace {

class Listener : public Component {
public:
    // Serves both sides of a contact: on the effect's object it also fetches the contact points,
    // on a target there is no system to ask. Hiding comes last, once the contact is recorded.
    void OnParticleCollision(Ref<SceneObject> other) override {
        touched.push_back(other->name());
        if (const auto system = GetComponent<ParticleSystem>()) system->GetCollisionEvents(other, events);
        if (hideOnContact) object()->SetActive(false);
    }
    void OnParticleSystemStopped() override { ++stops; }

    std::vector<std::string> touched;
    std::vector<ParticleCollisionEvent> events;
    int stops = 0;
    bool hideOnContact = false;
};

class ParticleTest : public GameTest {
protected:
    static Ref<ParticleSystem> Make(std::string_view fields, std::string_view child = {}) {
        const std::string children =
            child.empty() ? "" : fmt::format("{{name: Child, components: {{ParticleSystem: {{{}}}}}}}", child);
        return Build(fmt::format("{{name: Effect, components: {{ParticleSystem: {{{}}}}}, children: [{}]}}", fields,
                                 children))
            ->GetComponent<ParticleSystem>();
    }

    // Needs a system that was made with child fields, since it takes the first child unasked.
    static Ref<ParticleSystem> ChildOf(Ref<ParticleSystem> system) {
        return system->transform()->GetChild(0)->GetComponent<ParticleSystem>();
    }

    static Ref<Listener> Target(std::string_view name, float z, std::string_view layer = "Monster") {
        return Build(
                   fmt::format(
                       "{{name: {}, layer: {}, position: [0, 0, {}], components: {{SphereCollider: {{radius: 0.4}}}}}}",
                       name, layer, z))
            ->AddComponent<Listener>();
    }
};

TEST_F(ParticleTest, EmitsAsMuchAsItIsTold) {
    // The 66 frames last about 1.1 seconds, and a life of 9 keeps every particle until the count.
    // A rate of 9 over half a second gives 5, as the first comes at once; a delay of 0.55 leaves
    // time for 6 at a rate of 10; a loop of 0.25 bursts 5 times. The system moves 6.6 metres, and
    // 6.6 * 2.1 = 13.86 counts as 13.
    const std::pair<const char*, int> cases[] = {
        {"burst: 7", 7},
        {"burst: {0: 1, 0.5: 10, 1.9: 100}", 11},
        {"rate: 9, duration: 0.5", 5},
        {"rate: 10, duration: 9, delay: 0.55", 6},
        {"burst: 2, loop: true, duration: 0.25", 10},
        {"burst: 500, maxParticles: 30", 30},
        {"rateOverDistance: 2.1, duration: 9", 13},
        {"burst: 7, playOnAwake: false", 0},
    };
    for (const auto& [fields, expected] : cases) {
        const auto system = Make(fmt::format("life: 9, {}", fields));
        for (int frame = 0; frame < 66; ++frame) {
            system->transform()->Translate({0.1f, 0, 0});
            Step();
        }
        EXPECT_EQ(system->particleCount(), expected) << fields;
    }
}

TEST_F(ParticleTest, MovesByItsForcesAndStandsStillInAPause) {
    // Positions after one second, with the system turned so that its forward points along x.
    // Gravity 2 gives a fall of 2 / 2 = 1. With the floor, half a second takes the particle from
    // 0.29 down by 0.25 to 0.04, where it stops at x = 1. Drag 4 gives 2 * (1 - e^-4) / 4 = 0.49.
    const std::pair<const char*, Vector3> cases[] = {
        {"speed: 2", {2, 0, 0}},
        {"speed: 2, local: true", {0, 0, 2}},
        {"speed: 2, gravity: 2", {2, -1, 0}},
        {"speed: 2, gravity: 2, floor: Stop, offset: [0, 0.29, 0]", {1, 0.04f, 0}},
        {"speed: 2, speedOverLife: 0.5", {1, 0, 0}},
        {"speed: 2, drag: 4", {0.49f, 0, 0}},
        {"offset: [0, 0, 1], orbit: 90", {0, 0, -1}},
    };
    for (const auto& [fields, expected] : cases) {
        SCOPED_TRACE(fields);
        const auto system = Make(fmt::format("burst: 1, life: 9, direction: [0, 0, 1], {}", fields));
        system->transform()->eulerAngles({0, 90, 0});
        // The round before left the clock at 0, and without this the next particle would never
        // move.
        Clock::timeScale(1);
        Step(61);
        Clock::timeScale(0);
        Step(30);
        EXPECT_VECTOR_NEAR(system->particles()[0].position, expected, 0.04);
    }
}

TEST_F(ParticleTest, AFastParticleEndsAtTheFirstThingOfItsLayers) {
    const auto hero = Target("Hero", 1, "Player");
    const auto near = Target("Near", 3);
    const auto far = Target("Far", 5);
    // At 600 a second a particle covers about 10 metres a frame and would leap all three targets,
    // so its whole way must be searched. The hero stands nearest but is on another layer.
    const auto system = Make("burst: 2, direction: [0, 0, 1], speed: 600, collideWith: Monster");
    const auto effect = system->object()->AddComponent<Listener>();
    Step(3);
    EXPECT_THAT(effect->touched, testing::ElementsAre("Near", "Near"));
    EXPECT_THAT(near->touched, testing::ElementsAre("Effect", "Effect"));
    EXPECT_TRUE(hero->touched.empty() && far->touched.empty());
    // Two contacts were reported, yet one event is left: each call replaces the list instead of
    // adding to it. The point lies on the sphere's front, at 3 - 0.4 = 2.6.
    ASSERT_EQ(effect->events.size(), 1u);
    EXPECT_VECTOR_NEAR(effect->events[0].intersection, Vector3(0, 0, 2.6f), 0.05);
    EXPECT_EQ(effect->stops, 1);
}

TEST_F(ParticleTest, APiercingParticleTouchesEachThingOnce) {
    Target("Near", 3);
    // Far reaches from 3.3 to 4.1 and Near from 2.6 to 3.4, so the slow particle is for a while
    // inside both and spends many frames in each. The fast one passes both within a single frame.
    Target("Far", 3.7f);
    for (const int speed : {5, 600}) {
        const auto system =
            Make(fmt::format("burst: 1, direction: [0, 0, 1], speed: {}, collideWith: Monster, pierce: true", speed));
        const auto effect = system->object()->AddComponent<Listener>();
        StepSeconds(1.0f);
        EXPECT_THAT(effect->touched, testing::ElementsAre("Near", "Far")) << speed;
    }
}

TEST_F(ParticleTest, AContactHandlerMaySwitchTheEffectOff) {
    Target("Near", 1);
    const auto effect =
        Make("burst: 5, direction: [0, 0, 1], speed: 600, collideWith: Monster")->object()->AddComponent<Listener>();
    // The effect switches itself off at the first of five contacts; the other four must go
    // unreported, and being switched off does not count as a stop.
    effect->hideOnContact = true;
    Step(3);
    EXPECT_EQ(effect->touched.size(), 1u);
    EXPECT_EQ(effect->stops, 0);
}

TEST_F(ParticleTest, TheStopActionEndsLoopsBelowWaitsForThemAndWorksAgainOnReuse) {
    // The parent is done after about 0.2 seconds, which also ends the child's loop. The child's
    // last particles live 0.5 longer, so the effect still plays at 0.6 and is switched off by 0.8.
    const auto system = Make("burst: 1, life: 0.2, stopAction: Disable", "loop: true, rate: 60, life: 0.5");
    const auto effect = system->object()->AddComponent<Listener>();
    for (int use = 1; use <= 2; ++use) {
        system->object()->SetActive(true);
        StepSeconds(0.6f);
        EXPECT_TRUE(system->isPlaying());
        StepSeconds(0.2f);
        EXPECT_FALSE(system->object()->activeSelf());
        EXPECT_EQ(effect->stops, use);
    }

    const auto once = Make("burst: 1, life: 0.1, stopAction: Destroy");
    StepSeconds(0.2f);
    EXPECT_FALSE(once);
}

TEST_F(ParticleTest, ChildrenArePlayedStoppedAndSizedWithTheirParent) {
    // The child would play on its own by its fields, but waits for the parent's Play.
    const auto system = Make("playOnAwake: false", "loop: true, rate: 30, life: 0.2, sizeFromParent: true");
    Step(5);
    EXPECT_EQ(ChildOf(system)->particleCount(), 0);
    system->startSize3D({1, 25, 0});
    system->Play();
    StepSeconds(2.0f);
    EXPECT_GT(ChildOf(system)->particleCount(), 0);
    EXPECT_EQ(ChildOf(system)->size3.y, 25);
    system->Stop();
    StepSeconds(0.3f);
    EXPECT_TRUE(system->isStopped());
}

TEST_F(ParticleTest, ParticlesLetOutOthersOnTheirWayAndWhereTheyEnd) {
    // A shot flies 10 * 0.5 = 5 metres, so a trail of 12 a metre leaves about 60 particles, and
    // the burst at its death appears at z = 5.
    const char* shot = "burst: 1, direction: [0, 0, 1], speed: 10, life: 0.5";
    const auto trail = ChildOf(Make(shot, "source: Trail, rateOverDistance: 12, life: 9"));
    const auto system = Make(shot, "source: Death, burst: 3, life: 9");
    StepSeconds(0.4f);
    EXPECT_EQ(ChildOf(system)->particleCount(), 0);
    StepSeconds(0.4f);
    EXPECT_NEAR(trail->particleCount(), 60, 3);
    ASSERT_EQ(ChildOf(system)->particleCount(), 3);
    EXPECT_VECTOR_NEAR(ChildOf(system)->particles()[0].position, Vector3(0, 0, 5), 0.2);
    // The shot itself is gone, but the child's particles live for 9 seconds and keep the whole
    // effect playing.
    EXPECT_TRUE(system->isPlaying());
}

TEST_F(ParticleTest, OneSeedGivesOneRunWhetherOrNotItIsDrawn) {
    const auto run = [&](uint64_t seed, bool drawn) {
        Restart(seed);
        const uint64_t gameRandom = Random().state();
        Build("{position: [0, 0, -9], components: {Camera: {}}}");
        Step();
        if (drawn) render::Capture(18, 32);
        const auto system = Spawn("particles/blast")->GetComponent<ParticleSystem>();
        for (int frame = 0; frame < 5; ++frame) {
            Step();
            if (drawn) render::Capture(18, 32);
        }
        // Particles must not draw from the game's own random numbers, or an effect would change
        // the course of the game.
        EXPECT_EQ(Random().state(), gameRandom);
        return system->particles().back().position;
    };
    EXPECT_EQ(run(1, false), run(1, true));
    EXPECT_NE(run(1, false), run(2, false));
}

TEST_F(ParticleTest, RejectsSettingsThatCannotWork) {
    // In turn: no lifetime, a burst given as a list, a burst at 2 seconds in a run of 1, and a
    // trail in local space. The message must name the place in the source.
    for (const char* fields :
         {"life: 0", "burst: [1, 2]", "burst: {2: 1}, duration: 1", "source: Trail, local: true"}) {
        EXPECT_THAT(ErrorOf([&] { Make(fmt::format("playOnAwake: false, {}", fields))->Validate(); }),
                    testing::HasSubstr("test.yaml:1"))
            << fields;
    }
}

}  // namespace
