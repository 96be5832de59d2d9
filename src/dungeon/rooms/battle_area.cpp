/*
 * Runs three kinds of fight. The two rooms follow one path: the companion's entry raises the
 * walls, monsters are spawned, the room's own collider goes off so that it starts once, and a
 * handler left in the monster manager's eventBattleEnd opens the room again. The third kind only
 * places elites when its command is called, and leaves that handler alone. Grades in the rooms are
 * mostly drawn from weights chosen by the current stage.
 */
#include "dungeon/rooms/battle_area.h"

#include "dungeon/rooms/battle_area_wall.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/common/utility.h"
#include "foundation/profile/user_data.h"
#include "heroes/aisha/aisha_fsm.h"
#include "monsters/monster_manager.h"
#include "platform/physics/collider.h"

namespace {

constexpr int kFewestPoints = 2;
constexpr int kPointsLimit = 4;
constexpr int kInstancePercent = 50;
constexpr int kInstanceMinCount = 1;
constexpr int kInstanceMaxCount = 3;
constexpr int kCurseExtraMonsters = 2;

// The place in the list is the grade, and a list's length caps the grades that can come: two up to
// stage 2, four from stage 7. The numbers are weights and not percentages, as the lists add up to
// 100, 111, 100 and 115.
std::vector<int> GradeWeights(int stageIndex) {
    if (stageIndex <= 2) return {70, 30};
    if (stageIndex <= 4) return {30, 80, 1};
    if (stageIndex <= 6) return {10, 70, 20};
    return {10, 60, 40, 5};
}

}  // namespace

void BattleArea::Describe(Schema<BattleArea>& schema) {
    schema.Optional("GenCount", &BattleArea::GenCount);
    schema.Optional("area", &BattleArea::area);
    schema.Required("objBlock", &BattleArea::objBlock);
    schema.Optional("IsRanCount", &BattleArea::IsRanCount);
}

void BattleArea::Start() {
    if (!area) area = GetComponent<BoxCollider>();
    objBlock->SetActive(false);
    // RandValue leaves out its upper bound, so this gives 2 or 3 points and never 4.
    if (IsRanCount) GenCount = Utility::RandValue(kFewestPoints, kPointsLimit);
}

void BattleArea::OnTriggerEnter(Ref<Collider> other) {
    // While another battle runs the entry is ignored, but the collider stays on, so a later entry
    // can still start this room.
    if (!other->CompareTag(CommonDefine::TagAisha) || MonsterManager::Instance()->IsBattle) return;
    InGameManager::Instance()->m_Aisha->TrackingHold(false);
    objBlock->SetActive(true);
    m_points = Utility::GetRandomPosition(GenCount, transform()->position(), area->size());
    // Left to itself the room would wait for a battle that nothing starts, and its blocker would never lift.
    const std::vector<int> weights = GradeWeights(UserData::s_CurStageIndex);
    for (const Vector3& point : m_points) battle_room::Spawn(point, weights);
    // The handler is assigned and not added, so it takes the place of the one an earlier room
    // left.
    MonsterManager::Instance()->eventBattleEnd = Bind(this, [this] {
        battle_room::LetCompanionFollow();
        objBlock->SetActive(false);
    });
    area->enabled(false);
}

void BattleAreaMulti::Describe(Schema<BattleAreaMulti>& schema) {
    schema.Optional("GenMaxCount", &BattleAreaMulti::GenMaxCount);
    schema.Optional("GenMinCount", &BattleAreaMulti::GenMinCount);
    schema.Required("areaWalls", &BattleAreaMulti::areaWalls);
    schema.Required("genArea", &BattleAreaMulti::genArea);
    schema.Optional("m_battleArea", &BattleAreaMulti::m_battleArea);
    schema.Optional("m_GenPos", &BattleAreaMulti::m_GenPos);
    schema.Optional("IsInstanceBattle", &BattleAreaMulti::IsInstanceBattle);
    schema.Optional("IsRandGenPos", &BattleAreaMulti::IsRandGenPos);
}

void BattleAreaMulti::Validate() const {
    // Makes the same choice as SpawnMonsters: fixed points count only when IsRandGenPos is off,
    // and both other ways need at least one area.
    const bool hasPlace = m_GenPos && !IsRandGenPos ? m_GenPos->childCount() > 0 : !genArea.empty();
    if (!hasPlace) Reject("it has nowhere to spawn, so it would never open again");
}

void BattleAreaMulti::Start() {
    if (!m_battleArea) m_battleArea = GetComponent<BoxCollider>();
    battle_room::Lower(areaWalls);
    if (IsInstanceBattle) {
        // Draws of 0 to 49 leave the collider on. Otherwise the room cannot be entered as a battle
        // and its walls stay down.
        m_battleArea->enabled(Utility::RandValue(0, 100) < kInstancePercent);
        // These replace whatever counts the scene set, and give 1 or 2 monsters, since the maximum
        // is left out of the draw.
        GenMaxCount = kInstanceMaxCount;
        GenMinCount = kInstanceMinCount;
    }
    randMons = GradeWeights(UserData::s_CurStageIndex);
}

void BattleAreaMulti::OnTriggerEnter(Ref<Collider> other) {
    if (!other->CompareTag(CommonDefine::TagAisha)) return;
    battle_room::Raise(areaWalls);
    const int extra = UserData::IsCurse(CurseType::MonGenUp) ? kCurseExtraMonsters : 0;
    // With the default counts this asks for 2 or 3 monsters, and for 4 or 5 under the curse.
    SpawnMonsters(Utility::RandValue(GenMinCount, GenMaxCount) + extra);
    m_battleArea->enabled(false);
    InGameManager::Instance()->m_Aisha->TrackingHold(false);
    MonsterManager::Instance()->eventBattleEnd = Bind(this, &BattleAreaMulti::BattleEnd);
}

void BattleAreaMulti::SpawnMonsters(int count) {
    // Each monster draws an area of its own and stands at that area's origin, so two may share a
    // spot. The grade is fixed here and randMons is not used.
    if (IsRandGenPos) {
        for (int i = 0; i < count; ++i) {
            MonsterManager::Instance()->GenMonsterType(RandomArea()->transform()->position(), MonsterGrade::eNORMAL,
                                                       false);
        }
    } else if (m_GenPos) {
        // Here the children of m_GenPos settle the places, and `count` plays no part.
        battle_room::SpawnAtChildren(m_GenPos, randMons);
    } else {
        // One area is drawn for the whole group, which is then scattered over it.
        const Ref<BoxCollider> box = RandomArea();
        for (const Vector3& point :
             Utility::GetRandomPosition(count, box->transform()->position(), box->bounds().size())) {
            battle_room::Spawn(point, randMons);
        }
    }
}

Ref<BoxCollider> BattleAreaMulti::RandomArea() const {
    // The size itself is never drawn, so the index stays in range as long as there is an area.
    // Validate sees to that for the two ways that come here.
    return genArea.at(Utility::RandValue(0, static_cast<int>(genArea.size())));
}

void BattleAreaMulti::BattleEnd() {
    battle_room::LetCompanionFollow();
    battle_room::Lower(areaWalls);
    battle_room::PayFullHpGold();
}

void BattleAreaPosion::Describe(Schema<BattleAreaPosion>& schema) {
    schema.Required("trGenPos", &BattleAreaPosion::trGenPos);
    schema.Command("BattleStart", &BattleAreaPosion::BattleStart);
}

// Each call places one elite at every point, so a second call brings a second set.
void BattleAreaPosion::BattleStart() {
    for (const Ref<Transform>& point : trGenPos) {
        MonsterManager::Instance()->GenMonsterType(point->position(), MonsterGrade::eELITE, false);
    }
}
