/*
 * Runs a FramePacer on a clock of its own, ten simulated seconds for each case, and counts the
 * turns that step and those that also draw.
 */
#include "app/real_time_loop.h"
#include "support/game_test.h"

namespace {

using namespace std::chrono_literals;
using FramePacerTest = GameTest;

TEST_F(FramePacerTest, StepsSixtyFramesASecondHoweverSlowTheDrawing) {
    struct Case {
        std::chrono::milliseconds drawing;
        int drawInterval;
        int drawn;
    };
    for (const Case& c : {Case{5ms, 1, 600}, Case{5ms, 3, 200}, Case{50ms, 1, 200}}) {
        frame_loop::pacing().drawInterval = c.drawInterval;
        FramePacer pacer;
        const FramePacer::Time begin(1h);
        int stepped = 0;
        int drawn = 0;
        for (FramePacer::Time now = begin; now < begin + 10s; ++stepped) {
            const FramePacer::Turn turn = pacer.Next(now);
            // A turn costs time only when it draws. At 50 ms a drawing, ten seconds hold 200
            // drawings, so about three steps go with each.
            now = std::max(now, turn.start) + (turn.draw ? c.drawing : 0ms);
            drawn += turn.draw;
        }
        EXPECT_NEAR(stepped, 600, 8) << c.drawing.count();
        EXPECT_NEAR(drawn, c.drawn, 4) << c.drawing.count();
    }
}

}  // namespace
