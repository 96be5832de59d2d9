#include "battle_ui/popup/ui_helpers.h"
#include "dungeon/dungeon_piece_test.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"

namespace {

class PortalWalk : public DungeonPieceTest {
protected:
    /// Holds the stick toward `goal` until `done` or the time runs out, steering afresh each frame.
    static bool WalkTo(const Vector3& goal, const std::function<bool()>& done, float seconds) {
        constexpr Vector2 kStart{540, 600};
        input::Press(kStart - Vector2(0, 20));
        Step();
        input::Move(kStart);
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int frame = 0; frame < frames && !done(); ++frame) {
            const Ref<Transform> camera = Camera::Main()->transform();
            const Vector3 way = math::Normalized(math::Flat(goal - apro()->_position()));
            const Vector2 finger{glm::dot(way, math::Normalized(math::Flat(camera->right()))),
                                 glm::dot(way, math::Normalized(math::Flat(camera->forward())))};
            input::Move(kStart + finger * 120.0f);
            Step();
        }
        input::Release();
        Step();
        return done();
    }
};

// Nothing about the portal's pillars stops him short of its light, whichever way he comes and wherever she is: a wave
// floor's exit takes him at a touch, and a story stage's offers the key, named for going on.
TEST_F(PortalWalk, AFloorsExitTakesAFighterWhoWalksIntoItFromAnySide) {
    const Vector3 sides[] = {{0.0f, 0.0f, -4.0f}, {0.0f, 0.0f, 4.0f}, {-4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}};
    for (const char* kind : {"objects/wave_exit", "objects/story_exit"}) {
        for (const char* companion : {"away", "in hand", "spent"}) {
            for (const Vector3& side : sides) {
                SCOPED_TRACE(fmt::format("{}, {} from {} {}", kind, companion, side.x, side.z));
                const Ref<SceneObject> exit = Place(kind);
                const bool isStory = std::string_view(kind) == "objects/story_exit";
                apro()->AishaDistanceDefault();
                const Vector3 middle = exit->transform()->position();
                Warp(middle + side);
                WarpAisha(middle + side + Vector3(0.0f, 0.0f, -1.5f));
                Step(2);
                if (std::string_view(companion) == "in hand") aisha()->TrackingHold(true);
                if (std::string_view(companion) == "spent") UserData::IsRecoveryAishaHp(true);
                Step(2);
                // Taking the exit covers the screen.
                const Ref<SceneObject> cover = hud()->transform()->Find("**/Fade")->object();
                ASSERT_FALSE(cover->activeInHierarchy());
                const Ref<SceneObject> key = hud()->transform()->Find("**/BtnEvent")->object();
                const bool taken = WalkTo(
                    middle, [&] { return isStory ? key->activeInHierarchy() : cover->activeInHierarchy(); }, 6.0f);
                EXPECT_TRUE(taken) << "he stopped " << glm::length(math::Flat(apro()->_position() - middle))
                                   << " m away";
                if (isStory && taken) {
                    EXPECT_EQ(key->transform()->Find("Deed")->GetComponent<Text>()->text(), Localized("UI_USE_GO_ON"));
                }
                UserData::IsRecoveryAishaHp(false);
                Enter();
            }
        }
    }
}

}  // namespace
