/*
 * Checks the pool that hands out effects, aim markers and damage numbers. Most tests ask the pool
 * for something, step until it hides itself, and then look at what it did or ask again. Repeated
 * rounds show whether objects are used again instead of being made anew. Harm is measured by the
 * health of dummies: one stands where the effect strikes, and another, where there is one, stands
 * far off and must stay unhurt. Several tests call `EnterCalm` inside their loop, so that one
 * kind's dummies and damage don't count for the next.
 */
#include "heroes/effects/fx_pool.h"

#include "foundation/common/figure_on_screen.h"
#include "heroes/effects/damage_mesh_text.h"
#include "heroes/effects/fx_aim.h"
#include "heroes/effects/warning_line.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"
#include "support/arena_test.h"

namespace {

using Kind = Fx_Pool::EffectType;

class FxPoolTest : public ArenaTest {
protected:
    static Ref<Fx_Pool> pool() { return Fx_Pool::Instance(); }

    // Looks at active meshes only, since an idle one may still hold the text of its last use.
    // Returns null when no active mesh shows the text, so callers check the result or rely on the
    // number still being up.
    static Ref<TextMesh> Shown(std::string_view text) {
        for (const Ref<TextMesh>& mesh : scene::FindComponents<TextMesh>()) {
            if (mesh->object()->activeSelf() && mesh->text() == text) return mesh;
        }
        return nullptr;
    }

    // Counts the objects that are switched on. Idle ones stay in the scene and are left out.
    template <class T>
    static auto Showing() {
        return std::ranges::count_if(scene::FindComponents<T>(),
                                     [](Ref<T> one) { return one->object()->activeSelf(); });
    }
};

TEST_F(FxPoolTest, EveryKindComesBackOnceAndIsUsedAgain) {
    EnterCalm();
    // The effects appear at (5, 0.5, 5), so he is sent to the far corner and his companion is
    // switched off.
    Warp({-8.0f, 0.0f, -8.0f});
    aisha()->InActive();
    GrantPassive(eItemPassive::MAGIC_FIREINFERNO);
    GrantPassive(eItemPassive::LIGHTNINGSTORM);
    std::map<Kind, Ref<SceneObject>> firstUse;
    for (int use = 0; use < 2; ++use) {
        for (int index = 0; index < static_cast<int>(Kind::Max); ++index) {
            const auto kind = static_cast<Kind>(index);
            const Ref<SceneObject> effect = pool()->GetActiveEffect(kind, {5.0f, 0.5f, 5.0f});
            ASSERT_TRUE(effect) << EnumName(kind);
            // `emplace` stores the effect in the first round and so compares it with itself. In
            // the second round the key is taken, nothing is stored, and the effect must be the
            // very object of the first round.
            EXPECT_EQ(firstUse.emplace(kind, effect).first->second, effect) << EnumName(kind);
        }
        // The one kind that lasts until its user ends it.
        firstUse[Kind::Line_AirBorn]->GetComponent<lineRenderer>()->RemoveLine(0.5f);
        // Long enough for the slowest kind to finish, so each one should be idle by now.
        StepSeconds(18.0f);
        for (const auto& [kind, effect] : firstUse) {
            EXPECT_FALSE(effect->activeSelf()) << EnumName(kind);
            const size_t idle = pool()->IdleCount(kind);
            // The effect has already gone back by itself. Giving it back again must not raise the
            // idle count, or one object could later be handed to two users at once.
            pool()->AddEffect(kind, effect);
            EXPECT_EQ(pool()->IdleCount(kind), idle) << EnumName(kind);
        }
    }
}

TEST_F(FxPoolTest, AimMarkersEndByThemselvesAndAreUsedAgain) {
    EnterCalm();
    size_t made = 0;
    for (int use = 0; use < 2; ++use) {
        for (int shape = 0; shape < static_cast<int>(Fx_Pool::eFxAimType::Max); ++shape)
            pool()->ActiveAim(static_cast<Fx_Pool::eFxAimType>(shape), apro()->transform(), Vector2{2.0f, 3.0f});
        // One marker for each shape, four in all.
        EXPECT_EQ(Showing<FxAim>(), 4);
        EXPECT_TRUE(StepUntil([] { return Showing<FxAim>() == 0; }));
        // In the first round there is nothing to compare with yet. The second starts when no
        // marker shows any more, so the same child count means that it made no new one.
        if (use == 1) EXPECT_EQ(pool()->transform()->childCount(), made);
        made = pool()->transform()->childCount();
    }
}

TEST_F(FxPoolTest, ShowsTenNumbersAtOnce) {
    EnterCalm();
    for (int round = 0; round < 2; ++round) {
        // Twelve are asked for and ten show, which is the most the pool puts up at a time. The
        // second round needs the ten to have come back.
        for (int i = 0; i < 12; ++i) pool()->ActiveDamageTextMesh(math::kUp, i, i % 2 == 0);
        EXPECT_EQ(Showing<DamageMeshText>(), 10);
        EXPECT_TRUE(StepUntil([] { return Showing<DamageMeshText>() == 0; }));
    }
}

TEST_F(FxPoolTest, ANumberLeapsFromTwoAboveItsPointAndComesBackWhole) {
    EnterCalm();
    struct Case {
        bool critical;
        float fontSize;
        const char* color;
    };
    for (const Case& each : {Case{true, 5.0f, "#FF5300"}, Case{false, 4.0f, "#FFC500"}}) {
        pool()->ActiveDamageTextMesh({1.0f, 0.5f, 1.0f}, 42, each.critical);
        // The number of the pass before is hidden by now, so this text belongs to one mesh only.
        const Ref<TextMesh> number = Shown("42");
        ASSERT_TRUE(number);
        // Read before any step, so this is the bare start: 0.5 + 2 = 2.5 in height.
        EXPECT_VECTOR_NEAR(number->transform()->position(), Vector3(1.0f, 2.5f, 1.0f), 1e-4);
        EXPECT_EQ(number->fontSize(), each.fontSize);
        EXPECT_EQ(number->color(), *Color::Parse(each.color));
        Step();
        EXPECT_GT(number->transform()->position().y, 2.5f);
        StepSeconds(0.5f);
        // Still up after half a second and gone 0.15 later, so a number lives between about 0.5
        // and 0.67 seconds.
        EXPECT_TRUE(number->object()->activeSelf());
        StepSeconds(0.15f);
        EXPECT_FALSE(number->object()->activeSelf());
        // The scale must be whole again when the mesh goes idle, or its next number would start at
        // the wrong size.
        EXPECT_EQ(number->transform()->localScale(), math::kOne);
    }

    // A gold gain is yellow, where it was asked for, at the size of the mesh's last use.
    pool()->ActiveDamageTextMesh({1.0f, 0.5f, 1.0f}, "+7");
    const Ref<TextMesh> gold = Shown("+7");
    ASSERT_TRUE(gold);
    EXPECT_VECTOR_NEAR(gold->transform()->position(), Vector3(1.0f, 0.5f, 1.0f), 1e-4);
    EXPECT_EQ(gold->color(), Color(1.0f, 0.92f, 0.016f));
}

TEST_F(FxPoolTest, ANumberStepsOffTheHeroesAndOffTheNumberBeforeIt) {
    EnterCalm();
    // A hit on him, and one on her as she stands just behind him: both numbers would start on his figure.
    aisha()->transform()->position(apro()->_position() + Vector3(0.3f, 0.0f, 1.0f));
    Step();
    pool()->ActiveDamageTextMesh(apro()->_position(), 19, false);
    // Only 0.2 beside the first hit, so without a shift the two numbers would cover each other.
    pool()->ActiveDamageTextMesh(apro()->_position() + Vector3(0.2f, 0.0f, 0.0f), 23, true);
    const Camera& camera = *Camera::Main();
    const Ref<Transform> heroes[] = {apro()->transform(), aisha()->transform()};
    // Through the leap and the fall, which comes down the screen towards them.
    for (int frame = 0; frame < 30; ++frame) {
        SCOPED_TRACE(frame);
        const std::optional<Rect> first = TextOnScreen(camera, *Shown("19"));
        const std::optional<Rect> second = TextOnScreen(camera, *Shown("23"));
        // A text without a place on the screen gives no rectangle, and the overlaps below need
        // both.
        ASSERT_TRUE(first && second);
        for (const Rect& hero : FigureBoxes(camera, heroes)) {
            EXPECT_EQ(OverlapArea(*first, hero), 0.0f);
            EXPECT_EQ(OverlapArea(*second, hero), 0.0f);
        }
        EXPECT_EQ(OverlapArea(*first, *second), 0.0f);
        Step();
    }
}

TEST_F(FxPoolTest, AreaEffectsHurtWhatStandsInThemAndNothingElse) {
    for (const Kind kind :
         {Kind::Fx_SplashFire, Kind::Fx_SplashIce, Kind::Fx_SplashLightning, Kind::Fx_SplashStorm, Kind::Fx_SplashEarth,
          Kind::Fx_WaveSmash, Kind::Fx_FreezeExplosion, Kind::Fx_SpearICE, Kind::Fx_FireMeteor}) {
        SCOPED_TRACE(EnumName(kind));
        EnterCalm();
        // This dummy stands on the very spot of the effect, the other about 14 units away.
        const Ref<Monster> inside = SpawnDummy({4.0f, 0.0f, 4.0f});
        const Ref<Monster> outside = SpawnDummy({-6.0f, 0.0f, -6.0f});
        const Ref<SceneObject> effect = pool()->GetActiveEffect(kind, {4.0f, 0.0f, 4.0f});
        // A kind may strike at any time in its run, so health is read only after the effect has
        // hidden itself.
        ASSERT_TRUE(StepUntil([&] { return !effect->activeSelf(); }));
        EXPECT_LT(inside->HP, inside->MaxHP());
        EXPECT_EQ(outside->HP, outside->MaxHP());
    }
}

// The lightning shows each spot as it strikes there and hides them all at its end; the fire's spots are only marks.
TEST_F(FxPoolTest, OnlyTheLightningLineShowsItsSpots) {
    EnterCalm();
    GrantPassive(eItemPassive::MAGIC_FIREINFERNO);
    GrantPassive(eItemPassive::LIGHTNINGSTORM);
    for (const auto& [kind, showsSpots] :
         {std::pair{Kind::Fx_StraightFire, false}, {Kind::Fx_StraightLighting, true}}) {
        SCOPED_TRACE(EnumName(kind));
        const Ref<SceneObject> line = pool()->GetActiveEffect(kind, {0.0f, 0.0f, 0.0f});
        ASSERT_TRUE(line);
        // Reads the five spots as on or off. `activeSelf` is a spot's own switch, so the answer
        // doesn't change merely because the line above it is hidden.
        const auto spots = [&] {
            std::vector<bool> shown;
            for (int i = 1; i <= 5; ++i)
                shown.push_back(line->transform()->Find(fmt::format("Spot{}", i))->object()->activeSelf());
            return shown;
        };
        const std::vector<bool> before = spots();
        std::vector<std::vector<bool>> seen;
        ASSERT_TRUE(StepUntil([&] {
            // Keeps a pattern only when it differs from the last one. It is taken before the line
            // is asked whether it has ended, so a change in the final frame is still recorded.
            if (seen.empty() || seen.back() != spots()) seen.push_back(spots());
            return !line->activeSelf();
        }));
        if (showsSpots) {
            // One more each time, in order, and then none.
            ASSERT_EQ(seen.size(), 6u);
            // `seen[0]` has one spot lit and `seen[4]` has five. The sixth pattern, with none lit,
            // is left to the check after the loop.
            for (size_t shown = 1; shown < seen.size(); ++shown)
                EXPECT_EQ(std::ranges::count(seen[shown - 1], true), shown);
            EXPECT_EQ(std::ranges::count(spots(), true), 0);
        } else {
            // A single pattern means that no spot changed during the whole run.
            EXPECT_EQ(seen.size(), 1u);
            EXPECT_EQ(spots(), before);
        }
    }
}

}  // namespace

// Each of these ends by showing the effect of its element, which then strikes what stands round the hero.
TEST_F(FxPoolTest, CastsAndTheSmashFollowUpWithTheirElement) {
    constexpr Vector3 kHero{4.0f, 0.0f, 4.0f};
    // The two signs are shown four units above the hero's place, the rock on the ground itself.
    constexpr float kSignHeight = 4.0f;
    for (const auto& [kind, height] : {std::pair{Kind::Fx_Buff_Fire, kSignHeight},
                                       {Kind::Fx_Buff_Ice, kSignHeight},
                                       {Kind::Fx_VerticalRock, 0.0f}}) {
        SCOPED_TRACE(EnumName(kind));
        EnterCalm();
        const Ref<Monster> inside = SpawnDummy(kHero + Vector3(1.0f, 0.0f, 0.0f));
        const Ref<Monster> outside = SpawnDummy({-6.0f, 0.0f, -6.0f});
        const Ref<SceneObject> effect = pool()->GetActiveEffect(kind, kHero + math::kUp * height);
        ASSERT_TRUE(StepUntil([&] { return !effect->activeSelf(); }));
        // The effect that strikes only starts as this one ends, so it needs time of its own before
        // health is read.
        StepSeconds(2.0f);
        EXPECT_LT(inside->HP, inside->MaxHP());
        EXPECT_EQ(outside->HP, outside->MaxHP());
    }
}

TEST_F(FxPoolTest, TheStormShotCarriesItsArrowTheWholeWay) {
    EnterCalm();
    // With no special skill the shot itself strikes for nothing, so what the monster takes is the arrow's.
    UserData::AishaSpecialDamage(0.0f);
    // Stands between the start of the shot at z = -6 and its end at z = 8.
    const Ref<Monster> inTheWay = SpawnDummy({0.0f, 0.0f, 4.0f});
    const Ref<SceneObject> shot = pool()->GetActiveEffect(Kind::Fx_ArrowStormShot, {0.0f, 1.0f, -6.0f});
    const Ref<Transform> arrow = shot->transform()->Find("Arrow");
    StepSeconds(1.5f);
    // The arrow is a child of the shot and must cover the full 14 units with it, past the monster
    // that it hit.
    EXPECT_NEAR(arrow->position().z, 8.0f, 0.5f);
    EXPECT_LT(inTheWay->HP, inTheWay->MaxHP());
}
