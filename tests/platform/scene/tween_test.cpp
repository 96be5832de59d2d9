/*
 * One box is moved, turned and scaled by tweens while the tests step frames, 60 to a second, and
 * compare its transform at chosen moments. Callbacks write into the fixture's notes, which show
 * how often and in what order they ran. The cases cover the kinds of tween, pausing, sequences,
 * and callbacks that restart or destroy what they belong to.
 */
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

class Tweens : public GameTest {
protected:
    Callback<> Note(std::string what) {
        return Unowned([this, what] { notes.push_back(what); });
    }

    const Ref<Transform> box = Build("{position: [1, 0, 0]}")->transform();
    std::vector<std::string> notes;
};

TEST_F(Tweens, EachKindPassesItsMiddleAndEndsOnItsMark) {
    struct Case {
        std::function<Tween()> start;
        std::function<Vector3()> value;
        Vector3 middle;
        Vector3 end;
    };
    const auto position = [this] { return box->position(); };
    const auto yaw = [this] { return box->eulerAngles(); };
    // The cases share the box, so each begins where the one before it ended, and their order is
    // part of the expected values. The first ends at (3, 2, 0), so the relative move by 4 ends at
    // a height of 2 + 4 = 6 and passes 4 in the middle.
    const Case cases[] = {
        {[&] {
             return tween::Move(box, {3, 2, 0}, 1);
         },
         position,
         {2, 1, 0},
         {3, 2, 0}},
        {[&] { return tween::MoveY(box, 4, 1).Relative(); }, position, {3, 4, 0}, {3, 6, 0}},
        {[&] {
             // The middle of the jump is halfway across, x = 4, and its height of 2 is added to
             // the ground at 6.
             return tween::Jump(box, {5, 6, 0}, 2, 1, 1);
         },
         position,
         {4, 8, 0},
         {5, 6, 0}},
        {[&] { return tween::LocalMoveX(box, 9, 1).From(); }, position, {7, 6, 0}, {5, 6, 0}},
        {[&] { return tween::MoveZ(box, 2, 0.5f).SetLoops(2, LoopType::Yoyo); }, position, {5, 6, 2}, {5, 6, 0}},
        {[&] {
             // The turn from 0 to 300 takes the short way, 60 degrees backwards, and so passes
             // 330.
             return tween::Rotate(box, {0, 300, 0}, 1);
         },
         yaw,
         {0, 330, 0},
         {0, 300, 0}},
        {[&] {
             // A full turn goes from 300 down to 20 and passes 160; the short way would have gone
             // up through 360.
             return tween::Rotate(box, {0, 20, 0}, 1, tween::Turn::Full);
         },
         yaw,
         {0, 160, 0},
         {0, 20, 0}},
        {[&] { return tween::Scale(box, 3, 1); }, [&] { return box->localScale(); }, Vector3(2), Vector3(3)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        // Linear easing makes half the time half the way, which the middle values rely on.
        const Tween running = each.start().SetEase(Ease::Linear);
        Step(30);
        EXPECT_VECTOR_NEAR(each.value(), each.middle, 1e-2);
        Step(30);
        EXPECT_VECTOR_NEAR(each.value(), each.end, 1e-3);
        EXPECT_FALSE(running);
    }
}

TEST_F(Tweens, AShakeEndsWhereItBegan) {
    // The box starts at (1, 0, 0). Six frames in it must be clearly displaced, and the remaining
    // 54 complete the second and must bring it back without drift.
    tween::ShakePosition(box, 1);
    Step(6);
    EXPECT_GT(glm::distance(box->position(), math::kRight), 0.5f);
    Step(54);
    EXPECT_VECTOR_NEAR(box->position(), math::kRight, 1e-5);
}

TEST_F(Tweens, OnlyRealTimeTweensRunWhileTheGameIsPaused) {
    Clock::timeScale(0);
    tween::MoveX(box, 5, 0.1f);
    // Delay and duration add up to 0.6 seconds of real time: nothing has moved at 0.4, and the
    // move is complete at 0.6. The tween on X counts game time, which stands still.
    tween::MoveY(box, 5, 0.1f).InRealTime().SetDelay(0.5f);
    StepSeconds(0.4f);
    EXPECT_EQ(box->position(), Vector3(1, 0, 0));
    StepSeconds(0.2f);
    EXPECT_EQ(box->position(), Vector3(1, 5, 0));
}

TEST_F(Tweens, ASequenceLoopsAndRestartsFromItsFirstValues) {
    // One loop lasts 0.5 + 0.25 + 0.25 = 1 second, as the joined move runs beside the first. At
    // 1.25 seconds the second loop is a quarter in, so X is halfway from 1 to 3 and Y has already
    // reached 1.
    const Tween sequence = tween::MakeSequence(box)
                               .Append(tween::MoveX(box, 3, 0.5f).SetEase(Ease::Linear))
                               .Join(tween::MoveY(box, 1, 0.1f))
                               .AppendCallback(Note("between"))
                               .AppendInterval(0.25f)
                               .Append(tween::MoveX(box, 7, 0.25f))
                               .SetLoops(2)
                               .KeepAlive()
                               .OnStart(Note("start"))
                               .OnComplete(Note("complete"));
    StepSeconds(1.25f);
    EXPECT_VECTOR_NEAR(box->position(), Vector3(2, 1, 0), 1e-3);
    StepSeconds(1);
    EXPECT_VECTOR_NEAR(box->position(), Vector3(7, 1, 0), 1e-3);
    EXPECT_THAT(notes, ElementsAre("start", "between", "between", "complete"));

    // The finished sequence can be restarted because it was kept alive. Restart puts the box back
    // at once, and Complete jumps to the end but still runs the callbacks: four more notes make
    // eight.
    sequence.Restart();
    EXPECT_VECTOR_NEAR(box->position(), Vector3(1, 0, 0), 1e-3);
    sequence.Complete();
    EXPECT_EQ(notes.size(), 8u);
}

TEST_F(Tweens, ACallbackMayRestartItsTweenOrDestroyItsTarget) {
    // The handle is declared first and captured by reference, since it is still empty when the
    // callback is made. Laps one and two restart the tween; the third destroys the box, which must
    // also end the five-second tween without its callback.
    Tween again;
    again = tween::MoveX(box, 2, 0.1f).OnComplete(Unowned([&] {
        notes.push_back("lap");
        if (notes.size() < 3) return again.Restart();
        DestroyImmediate(box->object());
    }));
    const Tween other = tween::MoveY(box, 2, 5).OnComplete(Note("never"));
    StepSeconds(6);
    EXPECT_THAT(notes, ElementsAre("lap", "lap", "lap"));
    EXPECT_FALSE(again || other);
}

}  // namespace
