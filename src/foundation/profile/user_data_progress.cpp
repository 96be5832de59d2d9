/*
 * Records how far the player has come: story and battle stages, passives, quests, the library and
 * the account level. Choosing a chapter sets s_SelectChapter, which GetStageData then uses to find
 * or create the stages. Most of the dictionaries are made on first use, so even a query may create
 * one. Only StageClearStory and SetNextStoryTuto save; after the other changes that is left to the
 * caller.
 */
#include <algorithm>

#include "foundation/common/dictionaries.h"
#include "foundation/common/utility.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"

namespace {

constexpr int kStoryStages = 5;

/// Null for a chapter that was never entered.
const std::vector<StageData>* StoryStages(int chapter) {
    const auto& chapters = UserData::User().dicStageData;
    const auto found = chapters.find(chapter);
    return found == chapters.end() ? nullptr : &found->second;
}

template <class Stages>
auto& StageAt(Stages& stages, int index) {
    if (index < 0 || index >= std::ssize(stages)) {
        throw std::out_of_range(fmt::format("the story chapter has no stage {}", index));
    }
    return stages[index];
}

}  // namespace

// Starts at the first stage that is not clear: with the first two clear, the index is 2. It is 0
// when the chapter was never entered or is wholly clear.
void UserData::SetStoryChapter(int index) {
    SetNormalDungeonChapter(index);
    s_CurStageIndex = 0;
    if (const auto* stages = StoryStages(index)) {
        const auto next = std::find_if(stages->begin(), stages->end(), [](StageData stage) { return !stage.IsClear; });
        if (next != stages->end()) s_CurStageIndex = static_cast<int>(next - stages->begin());
    }
}

// The first access creates the five stages of the selected chapter, with the boss last. An index
// outside 0 to 4 then throws.
StageData& UserData::GetStageData(int index) {
    AccountData& account = User();
    std::vector<StageData>& stages = account.dicStageData[s_SelectChapter];
    if (stages.empty()) {
        stages.resize(kStoryStages);
        stages.back().eType = StageData::StageType::Boss;
    }
    return StageAt(stages, index);
}

// Looks only at the last stage, and a chapter that was never entered is not clear.
bool UserData::IsStoryChapterClear(int chapter) {
    const auto* stages = StoryStages(chapter);
    return stages && StageAt(*stages, static_cast<int>(stages->size()) - 1).IsClear;
}

bool UserData::IsStoryChapterClear(int chapter, int index) {
    const auto* stages = StoryStages(chapter);
    return stages && StageAt(*stages, index).IsClear;
}

void UserData::StageClearStory(int sceneState) {
    GetCurrentStage().IsClear = true;
    User().Clear();
    SceneChange(sceneState);
    // Saving comes last, so the record holds both the cleared stage and the new scene state.
    Save();
}

// The account's copy is what SetUpProfile starts from after loading; the static one is what
// GetStageData reads.
void UserData::SetNormalDungeonChapter(int index) {
    User().SelectChapter = index;
    s_SelectChapter = index;
}

std::shared_ptr<BattleStageData> UserData::GetBattleStageData(uint32_t id) {
    return ValueOrDefault(MadeOnDemand(User().dicBattleStageData), id);
}

// With a StageClearNum of 3, indexes up to 3 are open. Without any progress even index 0 is
// closed.
bool UserData::IsStageOpen(uint32_t id, int stageIndex) {
    const auto progress = GetBattleStageData(id);
    return progress && progress->StageClearNum >= stageIndex;
}

// GetBattleStageData has to run first, since it makes the dictionary that the other branch
// dereferences.
void UserData::SetStageClear(uint32_t id, int index) {
    if (const auto progress = GetBattleStageData(id)) {
        progress->UpdateStage(index);
    } else {
        User().dicBattleStageData->emplace(id, std::make_shared<BattleStageData>(index));
    }
}

int UserData::GetPassive(int id) {
    return ValueOrDefault(User().dicPassive, id);
}

// Adds to the value instead of replacing it: setting 2 twice gives 4.
void UserData::SetPassive(int id, int value) {
    User().dicPassive[id] += value;
}

// Asking about an unknown quest stores it at level 1; a known one keeps its level.
int UserData::GetQuestDataLv(uint32_t id) {
    return MadeOnDemand(User().dicQuest).emplace(id, 1).first->second;
}

int UserData::GetQuestCount(eQuestCount kind) {
    return ValueOrDefault(MadeOnDemand(User().dicQuestCount), kind);
}

void UserData::AddQuestCount(eQuestCount kind, int count) {
    MadeOnDemand(User().dicQuestCount)[kind] += count;
}

void UserData::SetQuest(uint32_t id) {
    User().QuestID = id;
}

bool UserData::IsLibraySuccess(uint32_t id) {
    return MadeOnDemand(User().dicLibray).contains(id);
}

void UserData::AddLibraySuccess(uint32_t id) {
    MadeOnDemand(User().dicLibray).emplace(id, 1);
}

// Gains one level per call at most, and the surplus is dropped: at 90 of 100, a gain of 50 leaves
// 0 in the new level. The set effect adds a flat amount to each gain.
void UserData::Exp(float value, const Callback<>& callback) {
    AccountData& account = User();
    if (account.Lv >= AccountData::kMaxLevel) return;
    account.Exp += value + GetEnchant(eStatUp::ExpUp);

    const levelEntity& level = DataTableHelper::GetLevel(account.Lv);
    if (account.Exp < level.Exp) return;
    // These are the points of the level being left, as the row was read before Lv goes up.
    account.StatPoint += level.StatPoint;
    ++account.Lv;
    account.Exp = 0.0f;
    Utility::SafeInvoke(callback);
}

void UserData::SetNextStoryTuto(StoryTutoEvent eType) {
    User().curTutoEvent = eType;
    Save();
}

void UserData::SceneChange(int sceneState) {
    User().SceneState = sceneState;
}
