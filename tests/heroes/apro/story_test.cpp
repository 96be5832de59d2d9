/*
 * Puts the hero through scripted scenes and checks how each one leaves him: poses, a walk to a
 * mark, a carried box, a jump, and a turn back towards his companion. The tests share the
 * fixture's calm start and use bare marks as targets. A test calls a story method and then steps
 * frames, because the outcome shows only as time passes. What counts in the end is that he gets
 * back his idle animation, his speed or his place on the nav mesh.
 */
#include "heroes/apro/apro_test.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"

namespace {

class AproStory : public AproTest {
protected:
    using Pose = AproPlayer::StoryAniType;

    AproStory() { EnterCalm(); }

    // The story calls take a Transform and not a point, so a bare object stands in for each place.
    static Ref<Transform> Mark(const Vector3& position) {
        const Ref<Transform> mark = scene::Create("Mark")->transform();
        mark->position(position);
        return mark;
    }
};

TEST_F(AproStory, EachPosePlaysAndEnds) {
    const std::pair<Pose, AnimationId> cases[] = {{Pose::Block, "Block"},         {Pose::Groggy, "Groggy"},
                                                  {Pose::Shock, "Shock"},         {Pose::Pickax, "Pickax"},
                                                  {Pose::Chest, "Chest"},         {Pose::LongAttack, "LongAttack"},
                                                  {Pose::ItemDrop, "Recieve"},    {Pose::Prostratiom, "Prostraion"},
                                                  {Pose::Kick, "Kick"},           {Pose::ChairEat, "ChairEat"},
                                                  {Pose::KneelIdle, "KneelIdle"}, {Pose::KnockDown, "KnockDown"}};
    // Set once, before the loop: ending a pose must leave him in the Story state, from which the
    // next pose starts.
    apro()->curState(State::Story);
    for (const auto& [pose, state] : cases) {
        SCOPED_TRACE(state.text);
        apro()->StoryEventAni(pose);
        Step(3);
        EXPECT_TRUE(Plays(state));
        StepSeconds(1.5f);
        // `End` stops the pose that is playing. The return to Idle gets up to two seconds, as it
        // need not come in the same frame.
        apro()->StoryEventAni(Pose::End);
        EXPECT_TRUE(StepUntil([] { return Plays("Idle"); }, 2));
        EXPECT_EQ(apro()->curState(), State::Story);
        // A pose that puts the weapon away has to bring it back by its end.
        EXPECT_TRUE(scene::Find("Weapon0"));
    }
}

TEST_F(AproStory, HeWalksToAMarkAndAfterwardsFightsByHimself) {
    const Ref<Transform> mark = Mark({5, 0, 0});
    const float start = Clock::time();
    // `StoryMove` is polled: it is called again on each step until it reports that he has arrived.
    ASSERT_TRUE(StepUntil([&] { return apro()->StoryMove(mark, 0); }));
    EXPECT_NEAR(Clock::time() - start, 2, 0.2f);
    apro()->StoryEnd();
    StepSeconds(1);
    // He stops about one unit short of the mark: 5 - 1 = 4.
    EXPECT_NEAR(apro()->_position().x, 4, 0.2f);

    const Ref<Monster> dummy = SpawnDummy({-6, 0, 6});
    apro()->AutoPlay(true);
    EXPECT_TRUE(StepUntil([&] { return dummy->HP < dummy->MaxHP(); }, 4));
}

TEST_F(AproStory, HeCarriesABoxAndSetsItDown) {
    const Ref<Transform> box = Mark({0, 0, 1.5f});
    const Ref<NavObstacle> obstacle = box->object()->AddComponent<NavObstacle>();
    apro()->dropBox = box;
    // The same pose works both ways: the first call lifts the box in `dropBox`, the second sets it
    // down.
    apro()->StoryEventAni(Pose::DropBox);
    StepSeconds(1.2f);
    EXPECT_TRUE(box->IsChildOf(apro()->transform()));
    // The obstacle is off while he holds the box and comes back once it stands on the ground.
    EXPECT_FALSE(obstacle->enabled());
    EXPECT_EQ(apro()->fMoveSpeed, 2);

    apro()->StoryEventAni(Pose::DropBox);
    StepSeconds(1.2f);
    EXPECT_FALSE(box->parent());
    EXPECT_VECTOR_NEAR(box->up(), math::kUp, 0.001);
    EXPECT_TRUE(obstacle->enabled());
    EXPECT_EQ(apro()->fMoveSpeed, UserData::Speed());
}

TEST_F(AproStory, AJumpLandsOnItsTarget) {
    bool landed = false;
    // The callback writes to a local by reference, so the test waits for the landing before it
    // goes on.
    apro()->OnJump(Mark({4, 0, 4}), Unowned([&landed] { landed = true; }));
    ASSERT_TRUE(StepUntil([&] { return landed; }, 1.1f));
    Step(5);
    EXPECT_VECTOR_NEAR(apro()->_position(), Vector3(4, 0, 4), 0.15);
    EXPECT_TRUE(apro()->pathFinder->isOnNavMesh());
    EXPECT_TRUE(Plays("Idle"));
}

TEST_F(AproStory, HeTurnsBackForACompanionWhoIsTooFar) {
    aisha()->pathFinder->Warp({-7, 0, -7});
    // The limit is lifted before he is moved. The two then stand 14 apart on both axes, about 19.8
    // in all, and he still stays idle.
    apro()->AishaDistanceInfinity();
    Warp({7, 0, 7});
    StepSeconds(0.5f);
    EXPECT_EQ(apro()->curState(), State::IDLE);

    apro()->AishaDistanceDefault();
    Step(2);
    EXPECT_EQ(apro()->curState(), State::Story);
    StepSeconds(3);
    EXPECT_EQ(apro()->curState(), State::IDLE);
    // With the limit back he walks from 19.8 to between 14.4 and 16 away, then goes idle again.
    EXPECT_NEAR(glm::distance(apro()->_position(), aisha()->_position()), 15.2f, 0.8f);
}

}  // namespace
