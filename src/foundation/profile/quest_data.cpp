/*
 * Banks the counters of the current run into the run's tally and the account's quest counts.
 * UpDateQuest adds them whole and leaves them standing, so Clear must come before the next
 * banking, or the same gold and kills count twice.
 */
#include "foundation/profile/quest_data.h"

#include "foundation/profile/user_data.h"
#include "platform/core/clock.h"
#include "platform/core/restored_at_reset.h"

static const RestoredAtReset restored([] {
    QuestData::Clear();
    QuestData::ClearRun();
});

void QuestData::Clear() {
    Treasure = Ore = MonsterCount = Gold = StageClear = EliteCount = BossCount = LevelUp = Mithril = DeathCount = 0;
    // Time since the last banking is dropped, so bank before clearing.
    s_countingSince = Clock::preciseTime();
}

void QuestData::UpDateQuest() {
    s_run.gold += Gold;
    s_run.kills += MonsterCount;
    s_run.seconds += Clock::preciseTime() - s_countingSince;
    // Unlike the counters, time restarts with each banking, so no second is added twice.
    s_countingSince = Clock::preciseTime();
    UserData::AddQuestCount(eQuestCount::Monster, MonsterCount);
    UserData::AddQuestCount(eQuestCount::Gold, Gold);
    UserData::AddQuestCount(eQuestCount::Stage, StageClear);
    UserData::AddQuestCount(eQuestCount::Elite, EliteCount);
    UserData::AddQuestCount(eQuestCount::Boss, BossCount);
    UserData::AddQuestCount(eQuestCount::Treasure, Treasure);
    UserData::AddQuestCount(eQuestCount::Iron, Ore);
    UserData::AddQuestCount(eQuestCount::Mithril, Mithril);
    UserData::AddQuestCount(eQuestCount::Death, DeathCount);
}

void QuestData::SetLevelUp() {
    UserData::AddQuestCount(eQuestCount::LvUp, 1);
}
