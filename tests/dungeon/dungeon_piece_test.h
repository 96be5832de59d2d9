/*
 * Gives tests of dungeon pieces a common stage: a calm arena, one spawned piece, and helpers to
 * place the heroes, press offered buttons and probe whether the way is open. Place comes first, as
 * the other helpers need the heroes and the HUD it sets up.
 */
#pragma once

#include "platform/navigation/nav_agent.h"
#include "platform/ui/button.h"
#include "support/arena_test.h"

/// Traps, mechanisms and rooms, each tried at the arena's origin with the heroes waiting south of it.
class DungeonPieceTest : public ArenaTest {
protected:
    static constexpr Vector3 kWaiting{0.0f, 0.0f, -7.5f};

    static Ref<SceneObject> Place(std::string_view address) {
        EnterCalm();
        apro()->AishaDistanceInfinity();
        Warp(kWaiting);
        WarpAisha(kWaiting + math::kLeft * 2.0f);
        const Ref<SceneObject> piece = Spawn(address);
        Step(2);
        // Announces the finished level by hand, after the piece has had two frames to start.
        InGameManager::Instance()->eventGenerator();
        Step(2);
        return piece;
    }

    static void WarpAisha(const Vector3& position) { aisha()->pathFinder->Warp(position); }
    static Vector3 PositionOf(Ref<SceneObject> piece, std::string_view path) {
        return piece->transform()->Find(path)->position();
    }

    /// Whether a figure pushed north through the origin gets past it.
    static bool IsWayOpen() {
        // Sixty pushes of 0.1 carry her from z -1.5 to 4.5 if nothing blocks her, well past 3. The
        // probe costs sixty frames of game time and then returns her to her place.
        const Vector3 before = aisha()->_position();
        WarpAisha({0.0f, 0.0f, -1.5f});
        for (int frame = 0; frame < 60; ++frame) {
            aisha()->_position(aisha()->_position() + math::kForward * 0.1f);
            Step();
        }
        const bool passed = aisha()->_position().z > 3.0f;
        WarpAisha(before);
        return passed;
    }

    static void PressWhenOffered(const std::string& name) {
        const Ref<Button> button = hud()->transform()->Find("**/" + name)->GetComponent<Button>();
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(StepUntil([&] { return button->object()->activeInHierarchy(); }, 1.0f)) << name;
        button->onClick();
    }
};
