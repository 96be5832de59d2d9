/*
 * Runs one table of traps through the same two trials. In the first the player walks in and must
 * lose exactly the HP that the row's share or damage, its rule, his defence and his stamina give.
 * In the second the trap is built again, the row's way of keeping out is played, and his HP must
 * still be full seconds later. The rows act through lambdas that warp him, raise the smash event
 * or start the machine, and these may step the clock themselves.
 */
#include "dungeon/dungeon_piece_test.h"
#include "dungeon/traps/trap_dispenser.h"
#include "dungeon/traps/trap_saws.h"
#include "heroes/effects/auto_destruct_effect.h"
#include "heroes/effects/fx_pool.h"
#include "heroes/hazards/hit_boxes.h"
#include "platform/particles/particle_system.h"

namespace {

using Piece = Ref<SceneObject>;

// Worn so that his defence factor is below 1; at 1 a plain and a deadly trap would expect the same
// loss.
constexpr uint32_t kArmour = 28;
constexpr Vector3 kAside{4.0f, 0.0f, 0.0f};

bool IsOn(Piece piece, std::string_view path) {
    return piece->transform()->Find(path)->object()->activeSelf();
}

void Smash() {
    InGameManager::Instance()->eventBossTrapAction();
}

// Where the rocks of the last smash will land.
std::vector<Vector3> FallingRocks() {
    std::vector<Vector3> points;
    // Reads the effects that the pool holds at this moment, so callers ask straight after Smash,
    // with no step between.
    for (const auto& rock : Fx_Pool::Instance()->GetComponentsInChildren<AutoDestructEffectStopCallback>())
        points.push_back(rock->transform()->position());
    return points;
}

// How a player comes to harm by a trap, and how he keeps out of it.
struct Trap {
    const char* name;
    const char* yaml;
    float share;   // of his maximum HP, or 0 with `damage`
    float damage;  // set on the trap's effect
    enum Rule { kPlain, kBlockable, kDeadly } rule;
    // Given to him at the end of Ready. Expected looks at it for kBlockable alone, where any
    // amount above 0 halves the harm.
    float stamina;
    std::function<void(Piece)> walkIn;
    std::function<void(Piece)> keepOut;  // none when only the rule differs from the row above
};

class Traps : public DungeonPieceTest {
protected:
    // Every trial starts from here, so neither lost HP nor a half-run trap may carry over from the
    // one before. Both heroes wait away from the origin while the piece is built and started.
    static Piece Ready(const Trap& trap) {
        EnterCalm();
        apro()->AishaDistanceInfinity();
        Warp(kWaiting);
        WarpAisha(kWaiting + math::kLeft * 2.0f);
        const Piece piece = Build(trap.yaml);
        Step(2);
        InGameManager::Instance()->eventGenerator();
        Step(2);
        // Set after the last step, so that those steps cannot change the row's value before the
        // trial begins.
        UserData::Stamina(trap.stamina);
        return piece;
    }

    // With 100 maximum HP and a defence of 0.8, a share of 0.2 costs 16 when plain, 8 when blocked
    // with stamina left, and the full 20 when deadly.
    static float Expected(const Trap& trap) {
        const float raw = trap.share > 0.0f ? trap.share * UserData::MaxHp() : trap.damage;
        switch (trap.rule) {
            case Trap::kPlain: return UserData::Defence() * raw;
            case Trap::kBlockable: return UserData::Defence() * raw * (trap.stamina > 0.0f ? 0.5f : 1.0f);
            case Trap::kDeadly: return raw;
        }
        // Each named rule has returned by now; this covers a value outside the enum.
        return 0.0f;
    }

    // The time on the spot has to be shorter than the trap's delay. The rows pass 0.25 s for the
    // spikes and 0.45 s for the falling rock.
    static void StepOnAndOff(const Vector3& at, float seconds) {
        Warp(at);
        StepSeconds(seconds);
        Warp(at + kAside);
    }

    static void StartShooting(Piece turret) {
        turret->GetComponent<Trap_Moover>()->SetStoryEvent(false);
        turret->GetComponent<Trap_Moover>()->StartBattle();
    }
};

TEST_F(Traps, EachTakesItsShareOfHisHealthAndCanBeKeptOutOf) {
    const Trap traps[] = {
        {"spikes", "extends: traps/spikes", 0.1f, 0.0f, Trap::kPlain, 0.0f, [](Piece) { Warp(math::kZero); },
         [](Piece) { StepOnAndOff(math::kZero, 0.25f); }},
        {"falling rock", "extends: traps/falling_rock", 0.2f, 0.0f, Trap::kPlain, 0.0f,
         [](Piece) { Warp(math::kZero); }, [](Piece) { StepOnAndOff(math::kZero, 0.45f); }},
        {"flame vent", "extends: traps/flame_vent", 0.0f, 15.0f, Trap::kPlain, 0.0f, [](Piece) { Warp(math::kZero); },
         [](Piece) { StepOnAndOff(math::kZero, 0.3f); }},
        {"dart shooter", "extends: traps/dart_shooter", 0.0f, 12.0f, Trap::kBlockable, 0.0f,
         [](Piece) {
             Warp({0.0f, 0.0f, 4.0f});
         },
         [](Piece) {
             StepOnAndOff({0.0f, 0.0f, 4.0f}, 0.3f);
         }},
        {"dart shooter, blocked", "extends: traps/dart_shooter", 0.0f, 12.0f, Trap::kBlockable, 3.0f,
         [](Piece) {
             Warp({0.0f, 0.0f, 4.0f});
         },
         nullptr},
        {"pendulum", "extends: traps/pendulum", 0.2f, 0.0f, Trap::kBlockable, 0.0f, [](Piece) { Warp(math::kZero); },
         [](Piece pendulum) {
             // Crosses its way while the blade is up at one end.
             const Ref<Transform> blade = pendulum->transform()->Find("Hinge/Arm/Blade");
             Warp({0.0f, 0.0f, -1.5f});
             // A failed ASSERT leaves just this lambda, and the calling test goes on.
             ASSERT_TRUE(StepUntil([&] { return blade->position().x > 1.9f; }, 3.0f));
             Warp(math::kZero);
             // He stands in the blade's way for 0.15 s, while it is still near its end, and then
             // leaves on the far side.
             StepSeconds(0.15f);
             Warp({0.0f, 0.0f, 1.5f});
         }},
        {"pendulum, blocked", "extends: traps/pendulum", 0.2f, 0.0f, Trap::kBlockable, 3.0f,
         [](Piece) { Warp(math::kZero); }, nullptr},
        {"fire hole", "extends: traps/fire_hole", 0.35f, 0.0f, Trap::kPlain, 0.0f,
         [](Piece hole) {
             while (!IsOn(hole, "Ready")) Smash();
             // The hole has to be lit before he steps on; the other trial shows that being on it
             // already costs nothing.
             Warp(math::kZero);
         },
         [](Piece hole) {
             // Steps on it while it is dark, and is still on it when a smash lights it.
             ASSERT_FALSE(IsOn(hole, "Ready"));
             Warp(math::kZero);
             StepSeconds(0.3f);
             while (!IsOn(hole, "Ready")) Smash();
         }},
        {"rockfall", "extends: traps/rockfall", 0.0f, 24.0f, Trap::kPlain, 0.0f,
         [](Piece) {
             Smash();
             // No step lies between the smash and this line, so the landing places must be known
             // at once. With no rocks, at(0) throws.
             Warp(FallingRocks().at(0));
         },
         [](Piece rockfall) {
             Smash();
             const std::vector<Vector3> rocks = FallingRocks();
             for (const Transform* point : rockfall->transform()->children()) {
                 const auto near = [&](const Vector3& rock) {
                     return glm::distance(math::Flat(rock), math::Flat(point->position())) < 1.0f;
                 };
                 // Goes to the first point that has no rock within 1 m on the ground and ends the
                 // search there, so FAIL is reached when each point is taken.
                 if (std::ranges::none_of(rocks, near)) return Warp(point->position());
             }
             FAIL() << "a rock falls on every point";
         }},
        {"rune field", "extends: traps/rune_field", 0.2f, 0.0f, Trap::kPlain, 0.0f,
         [](Piece field) {
             const auto bolts = field->transform()->Find("Bolts")->GetComponent<ParticleSystem>();
             ASSERT_TRUE(StepUntil([&] { return bolts->isPlaying(); }, 3.0f));
             Warp(math::kZero);
         },
         [](Piece field) {
             // Waits for a burst to end, and crosses before the next.
             const auto bolts = field->transform()->Find("Bolts")->GetComponent<ParticleSystem>();
             // The bolts may be silent at the start, and then the wait for silence alone would end
             // at once, perhaps just before a burst.
             ASSERT_TRUE(StepUntil([&] { return bolts->isPlaying(); }, 3.0f));
             ASSERT_TRUE(StepUntil([&] { return !bolts->isPlaying(); }, 3.0f));
             StepOnAndOff(math::kZero, 0.5f);
         }},
        {"saw", "extends: traps/saw\nposition: [0, 0, -4]", 0.0f, 10000.0f, Trap::kDeadly, 0.0f,
         [](Piece saw) {
             Warp({0.0f, 0.0f, 2.0f});
             saw->GetComponent<TrapSawMove>()->MovePlay();
         },
         [](Piece saw) {
             // The same distance ahead as in the other trial, but 2.5 m to the side of the saw's
             // line.
             Warp({2.5f, 0.0f, 2.0f});
             saw->GetComponent<TrapSawMove>()->MovePlay();
         }},
        {"hunting saw",
         "children: [{name: Goal, position: [0, 0, -6]}, {name: Saw, extends: traps/hunting_saw, with: {target: "
         "../Goal}, position: [0, 0, 6]}]",
         0.0f, 10000.0f, Trap::kDeadly, 0.0f, [](Piece) { Warp(math::kZero); }, [](Piece) { Warp(kAside); }},
        {"moving turret", "extends: traps/moving_turret\nposition: [0, 0, 7]", 0.0f, 10.0f, Trap::kPlain, 0.0f,
         [](Piece turret) {
             Warp(math::kZero);
             StartShooting(turret);
         },
         [](Piece turret) {
             // Evades each bolt as it comes near, and walks back to his place; then it is held.
             const auto bolts = turret->GetComponentsInChildren<EffectHitBoxEnter>(true);
             Warp(math::kZero);
             StartShooting(turret);
             int evaded = 0;
             for (const float until = Clock::time() + 12.0f; Clock::time() < until;) {
                 Step();
                 // An evade carries him off, so he is put back once it is over.
                 if (apro()->curState() == AproPlayer::PlayerState::IDLE) Warp(math::kZero);
                 for (const auto& bolt : bolts) {
                     const bool flying = bolt->object()->activeInHierarchy() && !bolt->transform()->parent();
                     // Passing over the bolts during an evade keeps one dodge from being counted
                     // again on each step.
                     if (!flying || apro()->curState() == AproPlayer::PlayerState::Evade) continue;
                     // Measured from a point 1 m above his feet.
                     if (glm::distance(bolt->transform()->position(), apro()->_position() + math::kUp) > 2.0f) continue;
                     apro()->OnEvade();
                     ++evaded;
                 }
             }
             // The test still waits 4 s after this lambda, and nobody evades during that time.
             turret->GetComponent<Trap_Moover>()->SetStoryEvent(true);
             // Without this count, a turret that does not shoot would pass as one that was evaded.
             EXPECT_GE(evaded, 3);
         }},
    };

    Wear(kArmour);
    for (const Trap& trap : traps) {
        SCOPED_TRACE(trap.name);
        Piece piece = Ready(trap);
        ASSERT_LT(UserData::Defence(), 1.0f);
        // Taken before walkIn, since some rows step the clock in there and the harm may already
        // come then.
        const float before = UserData::HP();
        trap.walkIn(piece);
        ASSERT_TRUE(StepUntil([&] { return UserData::HP() < before; }, 5.0f));
        // Leaves time for a second hit, which would make the loss too large.
        StepSeconds(0.5f);
        // For the saws this is the full 10000 whatever his defence, so HP must be free to fall
        // below zero when he has less than that.
        EXPECT_NEAR(before - UserData::HP(), Expected(trap), 1e-4f * UserData::MaxHp());

        if (!trap.keepOut) continue;
        piece = Ready(trap);
        trap.keepOut(piece);
        // Long enough for harm that comes late, after he has already stepped off.
        StepSeconds(4.0f);
        EXPECT_EQ(UserData::HP(), UserData::MaxHp());
    }
}

TEST_F(Traps, ASawKillsHimEvenWhenItTouchesHer) {
    Place("traps/saw");
    // She alone is moved onto the saw, yet the HP checked below is his.
    WarpAisha(math::kZero);
    Step(5);
    EXPECT_LE(UserData::HP(), 0.0f);
}

}  // namespace
