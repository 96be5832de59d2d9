/*
 * Places colliders in an empty scene and checks which contacts are reported and what spatial
 * queries find. A ContactLog beside a collider writes trigger messages down as lines, and Take
 * hands them over and empties the log, so each check sees only what is new since the last one.
 * Trigger tests move objects by their transforms and then step; the query tests ask without any
 * step.
 */
#include "platform/physics/physics.h"

#include "support/game_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ContactLog : public Component {
public:
    void OnTriggerEnter(Ref<Collider> other) override {
        lines.push_back("enter " + other->name());
        // Switches the collider off from within its own callback, while other entries of the same
        // step may still be waiting.
        if (once) GetComponent<Collider>()->enabled(false);
    }
    void OnTriggerStay(Ref<Collider>) override { ++stays; }
    void OnTriggerExit(Ref<Collider> other) override { lines.push_back("exit " + other->name()); }

    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    int stays = 0;
    bool once = false;
};

class PhysicsTest : public GameTest {
protected:
    static Ref<ContactLog> Logged(std::string_view yaml) { return Build(yaml)->AddComponent<ContactLog>(); }
    static Ref<ContactLog> Room() {
        return Logged("{name: Room, components: {BoxCollider: {size: [4, 2, 4], isTrigger: true}}}");
    }
    static Ref<ContactLog> Figure(std::string_view name, float x) {
        return Logged(
            fmt::format("{{name: {}, layer: Monster, position: [{}, 0, 0], components: {{Rigidbody: {{}}, "
                        "CapsuleCollider: {{}}}}}}",
                        name, x));
    }
};

TEST_F(PhysicsTest, TriggersTellBothSidesAboutBodiesButNotAboutScenery) {
    const auto room = Room();
    const auto hero = Figure("Hero", 50);
    // Both the wall and the volume lie within the room, but neither has a Rigidbody, so nothing is
    // reported.
    Build("{name: Wall, components: {BoxCollider: {}}}");
    Build("{name: Volume, components: {SphereCollider: {isTrigger: true}}}")->transform()->position({1.9f, 0, 1.9f});
    Step(2);
    EXPECT_THAT(room->Take(), IsEmpty());

    hero->transform()->position({-1, 0, 0});
    StepSeconds(0.2f);
    EXPECT_THAT(room->Take(), ElementsAre("enter Hero"));
    EXPECT_THAT(hero->Take(), ElementsAre("enter Room"));
    EXPECT_NEAR(room->stays, 9, 1);

    hero->transform()->position({-50, 0, 0});
    Step(2);
    EXPECT_THAT(room->Take(), ElementsAre("exit Hero"));
    EXPECT_THAT(hero->Take(), ElementsAre("exit Room"));
}

TEST_F(PhysicsTest, AColliderSwitchedOffReportsNoExitAndEntersAgain) {
    const auto room = Room();
    const auto hero = Figure("Hero", 0);
    Step(2);
    // Off and on again between two steps, the collider enters a second time with no exit in
    // between. Destroying the object later brings no exit either.
    hero->GetComponent<Collider>()->enabled(false);
    hero->GetComponent<Collider>()->enabled(true);
    Step(2);
    DestroyImmediate(hero->object());
    Step(2);
    EXPECT_THAT(room->Take(), ElementsAre("enter Hero", "enter Hero"));
}

TEST_F(PhysicsTest, AVolumeThatSwitchesItselfOffTakesOneEntryWhichBothSidesHear) {
    const auto room = Room();
    room->once = true;
    const auto first = Figure("First", 1);
    const auto second = Figure("Second", -1);
    Step(4);
    EXPECT_THAT(room->Take(), ElementsAre("enter First"));
    EXPECT_THAT(first->Take(), ElementsAre("enter Room"));
    EXPECT_THAT(second->Take(), IsEmpty());
}

TEST_F(PhysicsTest, ShapesTouchByTheirSurfacesNotByTheirBounds) {
    // Turned by 45 degrees, the beam has bounds that reach about 3.9 along x and z and would take
    // in every position tried below.
    const auto beam =
        Logged("{name: Beam, rotation: [0, 45, 0], components: {BoxCollider: {size: [1, 1, 10], isTrigger: true}}}");
    // Two colliders on one body enter separately: the box by 1.15, where its corner reaches 0.5 +
    // 0.71 = 1.21, and the capsule only at 0.97. The distances must therefore shrink in this
    // order.
    const auto mover = Logged("{name: Mover, components: {Rigidbody: {}, BoxCollider: {}, CapsuleCollider: {}}}");
    const Vector3 across = glm::normalize(Vector3(1, 0, -1));
    // The capsule reaches the beam's side from 1.0 away, the corner of the box from 1.21.
    for (const auto& [distance, entries] : {std::pair(1.25f, 0u), {1.15f, 1u}, {1.03f, 0u}, {0.97f, 1u}}) {
        mover->transform()->position(Vector3(2, 0, 2) + across * distance);
        Step(2);
        EXPECT_EQ(beam->Take().size(), entries) << distance;
    }
}

TEST_F(PhysicsTest, OverlapsFillTheBufferNearestFirstAndSeeMovesAtOnce) {
    Room();
    // The capsules' radius of 0.5 decides: Far comes as near as 2.9 and is within 3, Absent only
    // 3.1 and is not.
    Figure("Far", 3.4f);
    Figure("Near", -1);
    const auto absent = Figure("Absent", 3.6f);
    const LayerMask monsters = LayerMask::Of({"Monster"});
    std::array<Ref<Collider>, 2> buffer;
    ASSERT_EQ(physics::OverlapSphere({}, 3, buffer, monsters), 2);
    EXPECT_EQ(buffer[0]->name() + buffer[1]->name(), "NearFar");

    absent->transform()->position({0, 0, 2});
    // Absent is now 2 away and pushes Far out of the full buffer; the count returned is that of
    // the places filled. Without a mask the room's trigger is found too, which makes four.
    ASSERT_EQ(physics::OverlapSphere({}, 3, buffer, monsters), 2);
    EXPECT_EQ(buffer[0]->name() + buffer[1]->name(), "NearAbsent");
    EXPECT_EQ(physics::OverlapSphere({}, 3).size(), 4u);
}

TEST_F(PhysicsTest, RaysAndSweepsFindTheFirstSurface) {
    Build("{name: Wall, layer: Wall, position: [10, 0, 0], scale: 2, components: {BoxCollider: {size: [1, 3, 3]}}}");
    Figure("Hero", 0);
    Figure("Ghoul", 5);

    // The direction need not have unit length. Scaled by 2, the wall has its face at 10 - 1 = 9,
    // where the ray has risen to z = 0.9.
    const auto wall = physics::Raycast({0, 0, 0}, {2, 0, 0.2f}, physics::kUnlimited, LayerMask::Of({"Wall"}));
    ASSERT_TRUE(wall);
    EXPECT_VECTOR_NEAR(wall->point, Vector3(9, 0, 0.9f), 1e-3);
    EXPECT_VECTOR_NEAR(wall->normal, math::kLeft, 1e-3);
    // The ray starts inside Hero, which it passes over. Ghoul's surface begins at 4.5, just beyond
    // the limit of 4.4 in the next check.
    EXPECT_EQ(physics::Raycast({}, math::kRight).value().collider->name(), "Ghoul");
    EXPECT_FALSE(physics::Raycast({}, math::kRight, 4.4f));
    EXPECT_FALSE(physics::Raycast({}, math::kLeft));

    const physics::SphereSweeper sweeper(LayerMask::Of({"Monster"}));
    // The radii add up to 0.25 + 0.5 = 0.75, so passing at 0.7 from the axis touches and at 0.8
    // misses. A sweep of no length that starts inside reports distance 0.
    const auto graze = sweeper.Sweep({5.7f, 0, -40}, {5.7f, 0, 40}, 0.25f);
    ASSERT_TRUE(graze);
    EXPECT_NEAR(glm::distance(graze->point, Vector3(5, 0, 0)), 0.5f, 1e-3f);
    EXPECT_FALSE(sweeper.Sweep({5.8f, 0, -40}, {5.8f, 0, 40}, 0.25f));
    EXPECT_EQ(sweeper.Sweep({5, 0, 0}, {5, 0, 0}, 0.1f).value().distance, 0.0f);
}

}  // namespace
