/*
 * Plays whole battle rooms from the content and checks that they shut, fight and open again as
 * built. WalkInto places a room and brings both heroes in; the tests then drive the fight through
 * MonsterManager, whose monster list and IsBattle flag tell them how far it has come. Kills are
 * dealt directly by the tests, so the outcome does not hang on how well he fights.
 */
#include "battle_ui/popup/base_popup.h"
#include "dungeon/dungeon_piece_test.h"

namespace {

class SpecialRooms : public DungeonPieceTest {
protected:
    static Ref<MonsterManager> monsters() { return MonsterManager::Instance(); }

    // The room and its monsters are loaded and given three frames before he steps in, so that his
    // arrival finds them ready. His update routine is then stopped, which leaves the killing to
    // the test, and 1.2 seconds pass so that the gates can shut before the caller looks.
    static Ref<SceneObject> WalkInto(std::string_view address) {
        const Ref<SceneObject> room = Place(address);
        for (const char* monster : {"monsters/ZombieCommoner", "monsters/GhoulGroteseque"})
            monsters()->InitLoadAsset({monster});
        Step(3);
        Warp({0.0f, 0.0f, -3.0f});
        WarpAisha({-1.0f, 0.0f, -4.5f});
        apro()->StopUpdateRoutine();
        StepSeconds(1.2f);
        return room;
    }

    static bool IsShut(Ref<SceneObject> room) { return room->transform()->Find("Gates/Block")->object()->activeSelf(); }
};

TEST_F(SpecialRooms, EachShutsUntilItsMonstersAreDead) {
    // The numbers are lower bounds on kills, so a room may hold more monsters than listed but must
    // not open after fewer.
    const std::pair<const char*, int> cases[] = {{"rooms/turrets", 3},
                                                 {"stages/mine/gallery", 2},
                                                 {"rooms/siege", 12},
                                                 {"rooms/ambush", 2},
                                                 {"rooms/champion", 1}};
    for (const auto& [address, fewestKills] : cases) {
        SCOPED_TRACE(address);
        const Ref<SceneObject> room = WalkInto(address);
        ASSERT_TRUE(IsShut(room));
        int kills = 0;
        // At most one kill falls in each simulated second, so 90 rounds leave ample room for the
        // 12 kills of the siege. His health is refilled every round, so that damage does not add
        // up over a long fight.
        for (int second = 0; second < 90 && IsShut(room); ++second) {
            UserData::HP(UserData::MaxHp());
            StepSeconds(1.0f);
            // The kills bring skill choices, which hold the game still until one is made.
            if (const Ref<SceneObject> choice = scene::Find("UIPanelPopupSpecialSkill"); choice && choice->activeSelf())
                choice->GetComponent<BasePopup>()->Close();
            // A room can stay shut with no battle on, for instance between waves, so the loop
            // waits here instead of giving up.
            if (!monsters()->IsBattle) continue;
            // A monster at zero health can still be in the list, and hitting it again would
            // inflate the kill count.
            const auto living =
                std::ranges::find_if(monsters()->listMons(), [](Ref<Monster> one) { return one->HP > 0.0f; });
            if (living == monsters()->listMons().end()) continue;
            const Ref<Monster> victim = *living;
            victim->OnHitNotAni(100000.0f, 0);
            ++kills;
        }
        EXPECT_FALSE(IsShut(room));
        EXPECT_GE(kills, fewestKills);
        EXPECT_FALSE(monsters()->IsBattle);
    }
}

TEST_F(SpecialRooms, TurretsHitHimAndLeaveNoBoltsBehind) {
    WalkInto("rooms/turrets");
    ASSERT_TRUE(StepUntil([] { return UserData::HP() < UserData::MaxHp(); }, 20.0f));
    // A copy is walked because a death may shorten the live list.
    for (const Ref<Monster>& turret : std::vector(monsters()->listMons())) turret->OnHit(100000.0f, false, 0);
    Step(2);
    EXPECT_FALSE(scene::Find("bolt"));
}

TEST_F(SpecialRooms, RailTurretsSlideFromSideToSideOnceTheyShoot) {
    WalkInto("stages/mine/gallery");
    ASSERT_TRUE(StepUntil([] { return monsters()->listMons().size() == 2; }, 5.0f));
    const Ref<Monster> turret = monsters()->listMons().back();
    // The resting place is taken before the first shot, and half a second later the turret must
    // not have left it.
    const Vector3 post = turret->_position();
    StepSeconds(0.5f);
    EXPECT_VECTOR_NEAR(turret->_position(), post, 1e-4);
    ASSERT_TRUE(StepUntil([&] { return turret->_position() != post; }, 3.0f));
    float least = post.x;
    float most = post.x;
    // Thirteen rounds of 60 frames give 780 samples, from which the two extremes are kept. They
    // must lie 2.5 to either side of the post, a swing of 5 in total, while z may not change at
    // all.
    for (int second = 0; second < 13; ++second) {
        UserData::HP(UserData::MaxHp());
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            least = std::min(least, turret->_position().x);
            most = std::max(most, turret->_position().x);
            EXPECT_EQ(turret->_position().z, post.z);
        }
    }
    EXPECT_NEAR(least, post.x - 2.5f, 0.05f);
    EXPECT_NEAR(most, post.x + 2.5f, 0.05f);
}

TEST_F(SpecialRooms, ALairsEliteEndsWhicheverBattleWaitsForIt) {
    const Ref<SceneObject> lair = Place("stages/crypt/lair");
    monsters()->InitLoadAsset({"monsters/SkeltonGrunt"});
    Step(3);
    bool ended = false;
    // Bound before he comes near, and by the test instead of the lair, so it shows that a listener
    // from elsewhere hears the end of this battle.
    monsters()->eventBattleEnd = Bind(apro(), [&] { ended = true; });
    Warp(PositionOf(lair, "Post") + math::kBack * 3.5f);
    ASSERT_TRUE(StepUntil([] { return !monsters()->listMons().empty(); }, 2.0f));
    const Ref<Monster> elite = monsters()->listMons().front();
    EXPECT_EQ(elite->eMonGrade, MonsterGrade::eELITE);
    EXPECT_VECTOR_NEAR(elite->_position(), PositionOf(lair, "Post"), 0.5);
    EXPECT_EQ(CommonDefine::curState, CommonDefine::GameSate::Battle);
    elite->OnHitNotAni(100000.0f, 0);
    ASSERT_TRUE(StepUntil([] { return !monsters()->IsBattle; }));
    EXPECT_TRUE(ended);
    EXPECT_EQ(CommonDefine::curState, CommonDefine::GameSate::Doungen);
}

}  // namespace
