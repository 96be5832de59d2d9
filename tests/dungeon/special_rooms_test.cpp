#include "dungeon/dungeon_piece_test.h"

namespace {

class SpecialRooms : public DungeonPieceTest {
protected:
    static Ref<MonsterManager> monsters() { return MonsterManager::Instance(); }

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
    const std::pair<const char*, int> cases[] = {
        {"rooms/turrets", 3}, {"rooms/siege", 12}, {"rooms/ambush", 2}, {"rooms/champion", 1}};
    for (const auto& [address, fewestKills] : cases) {
        SCOPED_TRACE(address);
        const Ref<SceneObject> room = WalkInto(address);
        ASSERT_TRUE(IsShut(room));
        int kills = 0;
        for (int second = 0; second < 90 && IsShut(room); ++second) {
            UserData::HP(UserData::MaxHp());
            StepSeconds(1.0f);
            Clock::timeScale(1.0f);  // the kills bring a skill choice, which pauses
            if (!monsters()->IsBattle) continue;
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
    for (const Ref<Monster>& turret : std::vector(monsters()->listMons())) turret->OnHit(100000.0f, false, 0);
    Step(2);
    EXPECT_FALSE(scene::Find("bolt"));
}

}  // namespace
