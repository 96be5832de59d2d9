/*
 * Tries the dungeon's mechanisms as a player would: levers, plates, ferries, lifts, rune sockets
 * and shrines. A test places a piece, moves the heroes by warping, presses the button the HUD
 * offers and lets time run. The result is read from the piece's objects, from a figure pushed
 * along the way, or from the stick, which is hidden while a scene holds the controls.
 */
#include "dungeon/dungeon_piece_test.h"
#include "dungeon/objects/soul_stones.h"
#include "platform/particles/particle_system.h"

namespace {

class Mechanisms : public DungeonPieceTest {
protected:
    static bool IsStickShown() { return hud()->transform()->Find("**/JoyStick")->object()->activeInHierarchy(); }

    /// Brings him aboard again: a platform offers its button to whoever steps on to it.
    static void Board(Ref<Transform> platform) {
        // He steps off for a few frames first, because standing on the platform already would not
        // count as stepping on to it.
        Warp(kWaiting);
        Step(5);
        Warp(platform->position());
        PressWhenOffered("BtnEvent");
    }

    /// Hands her the rune of that index from a pedestal beside the way.
    static void GiveRune(int index) {
        aisha()->Active();
        // The index also sets the place: rune 0 stands at z -2 and rune 2 at z -6, so pedestals
        // from successive calls do not overlap.
        const Ref<SceneObject> pedestal = Build(fmt::format(
            "{{extends: objects/rune_pedestal, with: {{index: {}}}, position: [-6, 0, {}]}}", index, -2 * index - 2));
        Warp(pedestal->transform()->position() + math::kRight);
        PressWhenOffered("BtnRune");
        EXPECT_TRUE(StepUntil([] { return aisha()->IsDrop(); }, 1.0f));
        // Ends whatever she is doing and clears her path, so that she stays put with the rune in
        // hand.
        aisha()->StopAllRoutines();
        aisha()->pathFinder->ResetPath();
    }
};

TEST_F(Mechanisms, ALeverOrButtonOpensItsWay) {
    for (const auto& [address, handle] :
         {std::pair{"objects/drawbridge", "Lever"}, {"objects/button_door", "Button"}}) {
        SCOPED_TRACE(address);
        const Ref<SceneObject> piece = Place(address);
        // Checked first, as a way that was never shut would pass the later check without the
        // mechanism.
        EXPECT_FALSE(IsWayOpen());
        Warp(PositionOf(piece, handle) + math::kBack);
        PressWhenOffered("BtnEvent");
        StepSeconds(3.0f);
        EXPECT_TRUE(IsWayOpen());
    }
}

TEST_F(Mechanisms, APulledLeverOrABrokenWallOffersNoButtonAgain) {
    for (const auto& [address, handle] : {std::pair{"objects/drawbridge", "Lever"}, {"objects/cracked_wall", "Wall"}}) {
        SCOPED_TRACE(address);
        const Ref<SceneObject> piece = Place(address);
        const Vector3 beside = PositionOf(piece, handle) + math::kBack * 1.2f;
        Warp(beside);
        PressWhenOffered("BtnEvent");
        StepSeconds(4.0f);
        // Leaving and coming back is what would bring up the button again, so the full round is
        // needed before its absence means anything.
        Warp(kWaiting);
        Step(5);
        Warp(beside);
        StepSeconds(1.0f);
        EXPECT_FALSE(hud()->transform()->Find("**/BtnEvent")->object()->activeInHierarchy());
        EXPECT_TRUE(IsStickShown());
    }
}

TEST_F(Mechanisms, AGateLiftsForTheFighter) {
    Place("objects/lifting_gate");
    // The figure pushed here is the companion, so this also shows that the gate does not lift for
    // her.
    EXPECT_FALSE(IsWayOpen());
    // He stands 1.5 to the side, out of the line along which she is pushed.
    Warp({1.5f, 0.0f, -3.0f});
    StepSeconds(1.0f);
    EXPECT_TRUE(IsWayOpen());
}

TEST_F(Mechanisms, PlatesNeedBothHeroesAtOnce) {
    const Ref<SceneObject> gate = Place("objects/plate_gate");
    // The fighter alone visits both plates in turn and ends on the right one. The gate must not
    // add up presses made at different times.
    for (const char* plate : {"Left", "Right"}) {
        Warp(kWaiting);
        Step(5);
        Warp(PositionOf(gate, plate));
        StepSeconds(1.5f);
    }
    EXPECT_FALSE(IsWayOpen());
    WarpAisha(PositionOf(gate, "Left"));
    StepSeconds(1.5f);
    // The probe takes her off the left plate, so the gate has to stay passable after she has left
    // it.
    EXPECT_TRUE(IsWayOpen());
}

TEST_F(Mechanisms, AFerryTakesTheCompanionOnlyFromNear) {
    for (const float herZ : {-1.0f, -6.0f}) {
        Place("objects/ferry");
        WarpAisha({-1.0f, 0.0f, herZ});
        Warp(math::kZero);
        PressWhenOffered("BtnEvent");
        StepSeconds(1.2f);
        EXPECT_NEAR(apro()->_position().z, 8.0f, 0.3f);
        // The ferry travels 8 along z. From -1 she is carried to 7, while from -6 she stays where
        // she was.
        EXPECT_NEAR(aisha()->_position().z, herZ > -4.0f ? herZ + 8.0f : herZ, 0.3f);
        // After the ride he must be back on the navigation mesh, or he could not walk on.
        EXPECT_TRUE(apro()->pathFinder->isOnNavMesh());
    }
}

TEST_F(Mechanisms, ARuneDoorTakesAnyRuneAndOpensForItsOwn) {
    const Ref<SceneObject> door = Place("objects/rune_door");
    // The wrong rune goes first: the door takes it from her but stays shut. Rune 0 comes last,
    // because it opens the way and nothing could be learned after it.
    for (const int index : {2, 0}) {
        GiveRune(index);
        Warp(PositionOf(door, "Socket") + math::kBack);
        StepSeconds(3.0f);
        EXPECT_FALSE(aisha()->IsDrop());
        EXPECT_EQ(IsWayOpen(), index == 0);
    }
}

TEST_F(Mechanisms, ABargePassesItsWaypointOnBothTrips) {
    const Ref<SceneObject> barge = Place("objects/barge");
    const Ref<Transform> platform = barge->transform()->Find("Platform");
    const Vector3 start = platform->position();
    // Out to the far end, then back to the start. The widest x is measured afresh on each trip, so
    // a return that skipped the waypoint would fail.
    for (const Vector3& end : {PositionOf(barge, "End"), start}) {
        Board(platform);
        float widest = 0.0f;
        for (int frame = 0; frame < 130; ++frame) {
            Step();
            widest = std::max(widest, platform->position().x);
        }
        EXPECT_NEAR(widest, PositionOf(barge, "Via").x, 0.05f);
        EXPECT_VECTOR_NEAR(platform->position(), end, 1e-3);
        EXPECT_TRUE(IsStickShown());
    }
}

TEST_F(Mechanisms, ALiftOpensItsGapOnlyWhileItFillsIt) {
    const Ref<SceneObject> lift = Place("objects/lift");
    const Ref<SceneObject> block = lift->transform()->Find("Block")->object();
    const Ref<Transform> platform = lift->transform()->Find("Platform");
    const Vector3 start = platform->position();
    EXPECT_TRUE(block->activeSelf());
    // Too far for a ferry to take her, near enough for this.
    const Vector3 her = PositionOf(lift, "Platform/Lever") + math::kLeft * 4.5f;
    WarpAisha(her);
    Board(platform);
    StepSeconds(1.2f);
    EXPECT_FALSE(block->activeSelf());
    EXPECT_VECTOR_NEAR(platform->position(), PositionOf(lift, "Gap"), 1e-3);
    // She keeps her offset from the platform, moving by just as much as it does from start to gap.
    EXPECT_VECTOR_NEAR(aisha()->_position(), her + PositionOf(lift, "Gap") - start, 0.3);

    Board(platform);
    StepSeconds(1.2f);
    // Once the platform has left the gap, the block must close it again.
    EXPECT_TRUE(block->activeSelf());
    EXPECT_VECTOR_NEAR(platform->position(), start, 1e-4);
}

TEST_F(Mechanisms, ARuneBeaconShowsItsMarkBeforeItFiresAndOnlyThenGivesTheStickBack) {
    // Place takes only an address, so the beacon and its barricade are registered as a template
    // first. The socket stands at x 3, beside the way that is probed.
    AddContent("templates/test/beacon.yaml", R"(
children:
  - {name: Barricade, extends: objects/barricade}
  - name: Socket
    extends: objects/rune_beacon
    with: {target: ../Barricade, onEvent: [{target: ../Barricade, call: ActiveDestory}]}
    position: [3, 0, -2.5])");
    const Ref<SceneObject> piece = Place("test/beacon");
    const Ref<SceneObject> heap = piece->transform()->Find("Barricade/Heap")->object();
    EXPECT_FALSE(IsWayOpen());
    GiveRune(0);
    Warp(PositionOf(piece, "Socket") + math::kBack);
    // The frame in which the rune leaves her hand is time zero for the moments below.
    ASSERT_TRUE(StepUntil([] { return !aisha()->IsDrop(); }, 1.0f));
    // The camera lingers 1.5 s on the mark, the meteor takes 1.8 s to land, the camera comes back after 1 s and
    // lingers 1.5 s more.
    const std::pair<float, bool> moments[] = {{0.2f, true}, {3.2f, true}, {3.4f, false}, {3.9f, false}};
    float elapsed = 0.0f;
    for (const auto& [at, standing] : moments) {
        SCOPED_TRACE(at);
        // Steps only the difference from the previous moment: for 3.2 after 0.2 that is 3.0
        // seconds.
        StepSeconds(at - std::exchange(elapsed, at));
        EXPECT_FALSE(IsStickShown());
        EXPECT_EQ(heap->activeSelf(), standing);
    }
    StepSeconds(0.2f);
    EXPECT_TRUE(IsStickShown());
    EXPECT_TRUE(piece->transform()->Find("Barricade/Rubble")->object()->activeSelf());
    EXPECT_TRUE(IsWayOpen());
}

TEST_F(Mechanisms, ASoulShrineAnswersAtOnceAndGivesUpItsSoulWhenItHasBroken) {
    for (const std::string type : {"Normal", "Boss"}) {
        SCOPED_TRACE(type);
        EnterCalm();
        const Ref<SceneObject> shrine = Build(fmt::format(R"(
extends: objects/soul_shrine
with: {{onEvent: [{{target: ./Answer, call: SetActive, with: true}}]}}
position: [4, 0, 4]
components: {{ObjectRuneEvent: {{eRuneType: {}}}}}
children: [{{name: Answer, active: false}}])",
                                                          type));
        Step(2);
        const Ref<ObjectRuneEvent> stone = shrine->GetComponent<ObjectRuneEvent>();
        const bool breaks = type == "Boss";
        stone->Success();
        // No step lies between the success and this check, so the event must fire within the call
        // itself.
        EXPECT_TRUE(shrine->transform()->Find("Answer")->object()->activeSelf());
        EXPECT_EQ(stone->IsBoxCal(), breaks);
        // The two waits enclose the four-second mark: the Boss stone still reports true at 3.9 and
        // false at 4.1, when its portal plays. The Normal stone reports false throughout and its
        // portal stays still.
        StepSeconds(3.9f);
        EXPECT_EQ(stone->IsBoxCal(), breaks);
        StepSeconds(0.2f);
        EXPECT_FALSE(stone->IsBoxCal());
        EXPECT_EQ(shrine->transform()->Find("Portal")->GetComponent<ParticleSystem>()->isPlaying(), breaks);
    }
}

}  // namespace
