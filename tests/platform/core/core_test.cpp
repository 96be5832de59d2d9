/*
 * Checks the small building blocks that the rest relies on: rotations and blends, eases, names of
 * enumerators, references, events and callbacks. The event and callback tests change or destroy
 * the very object that is being called, which must not disturb the call in progress.
 */
#include "platform/core/codec.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

TEST(Math, PositiveYawTurnsClockwiseAndPositivePitchLooksDown) {
    EXPECT_VECTOR_NEAR(math::Euler(0, 90, 0) * math::kForward, math::kRight, 1e-5);
    EXPECT_VECTOR_NEAR(math::Euler(90, 0, 0) * math::kForward, math::kDown, 1e-5);
    EXPECT_VECTOR_NEAR(math::LookRotation({1, 0, 1}) * math::kRight, math::Normalized(Vector3(1, 0, -1)), 1e-5);
}

TEST(Math, EulerAnglesReadBackWithinAFullTurn) {
    // Angles read back from 0 up to 360, so a pitch of -10 returns as 350 and a yaw of 360 as 0.
    const std::pair<Vector3, Vector3> cases[] = {{{70, 0, 0}, {70, 0, 0}},
                                                 {{-10, -90, 20}, {350, 270, 20}},
                                                 {{0, 360, 0}, {0, 0, 0}},
                                                 {{90, 30, 0}, {90, 30, 0}}};
    for (const auto& [given, read] : cases) EXPECT_VECTOR_NEAR(math::EulerAngles(math::Euler(given)), read, 0.05);
}

TEST(Math, SlerpBlendsDirectionAndLengthAndSurvivesDegenerateVectors) {
    // The length is blended apart from the direction: halfway between 2 and 4 is 3.
    EXPECT_VECTOR_NEAR(math::Slerp(Vector3(2, 0, 0), Vector3(0, 0, 4), 0.5f), math::Normalized(Vector3(1, 0, 1)) * 3.0f,
                       1e-4);
    // A zero vector has no direction to turn from, and a blend of 7 must count as 1.
    EXPECT_VECTOR_NEAR(math::Slerp(math::kZero, Vector3(0, 0, 4), 7.0f), Vector3(0, 0, 4), 1e-5);
    EXPECT_NEAR(glm::length(math::Slerp(math::kRight, math::kLeft, 0.5f)), 1.0f, 1e-5);
}

TEST(Ease, EveryEaseIsContinuousFromZeroToOne) {
    for (const Enumerator& ease : Enumerators<Ease>()) {
        // Samples just inside each end, at 0.0001 and 0.9999, where a jump away from the end value
        // would show.
        for (const float t : {0.0f, 1.0f}) {
            EXPECT_NEAR(Eased(static_cast<Ease>(ease.value), std::abs(t - 1e-4f)), t, 0.02f) << ease.name;
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1.0f);
}

struct Outer {
    enum class Mode { None = -1, First, Gap = 7, Far = 111 };
};

TEST(Names, EnumerationsKnowTheirNames) {
    EXPECT_EQ(Enumerators<Outer::Mode>().size(), 4u);
    EXPECT_EQ(EnumName(Outer::Mode::Far), "Far");
    EXPECT_EQ(ParseEnum<Outer::Mode>("None"), Outer::Mode::None);
    // Only names are parsed, so the number of an existing enumerator is refused.
    EXPECT_EQ(ParseEnum<Outer::Mode>("7"), std::nullopt);
}

TEST(Ref, StaysEmptyWhenItsSlotIsUsedAgain) {
    auto first = std::make_unique<Tracked>();
    const Ref<Tracked> ref = first.get();
    first.reset();
    // Made after the first has gone so that it may take over its slot, which must not revive the
    // old reference.
    const Tracked second;
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->id(), std::logic_error);
}

TEST(Event, MayBeChangedWhileItIsRaised) {
    auto event = std::make_unique<Event<int>>();
    Tracked changer, leaver, newcomer;
    auto mortal = std::make_unique<Tracked>();
    std::vector<std::string> calls;
    event->Subscribe(Bind(&changer, [&](int round) {
        calls.push_back("changer");
        // Destroys the event in the middle of its own call. The newcomer, next in line, is still
        // called in this round.
        if (round == 2) return event.reset();
        event->Unsubscribe(&leaver);
        mortal.reset();
        event->Subscribe(Bind(&newcomer, [&](int) { calls.push_back("newcomer"); }));
    }));
    event->Subscribe(Bind(&leaver, [&](int) { calls.push_back("leaver"); }));
    event->Subscribe(Bind(mortal.get(), [&](int) { calls.push_back("mortal"); }));

    (*event)(1);
    // The leaver and the mortal went before their turn, and the newcomer waits for the next round.
    EXPECT_THAT(calls, ElementsAre("changer"));
    (*event)(2);
    EXPECT_THAT(calls, ElementsAre("changer", "changer", "newcomer"));
}

TEST(Callback, MayClearItsOwnSlot) {
    Callback<> slot;
    std::string seen;
    // The captured string is too long to be held inside most string objects, so reading it after
    // the slot is cleared shows whether the callable outlives its own call.
    slot = Unowned([&, kept = std::string(64, 'x')] {
        slot = nullptr;
        seen = kept;
    });
    slot();
    EXPECT_EQ(seen.size(), 64u);
    EXPECT_FALSE(slot);
}

}  // namespace
