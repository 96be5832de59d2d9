/*
 * Builds the two lists by pairing text keys with figures read from `UserData` at the time of the
 * call. Nothing is kept between calls, so each list shows the account as it then stands.
 */
#include "app/game_records.h"

#include "foundation/device/localize_manager.h"
#include "foundation/profile/user_data.h"

namespace {

constexpr int kChapters = 4;

// The key goes into the record and also finds its text in the player's language. Personal bests
// leave `goal` at 0, having nothing to reach.
GameRecord Record(const char* key, int64_t value, int64_t goal = 0) {
    return {key, LocalizeManager::Instance()->GetUIValue(key), value, goal};
}

// A count, not the furthest chapter: with chapters 0 and 2 clear it gives 2.
int ChaptersCleared() {
    int cleared = 0;
    for (int chapter = 0; chapter < kChapters; ++chapter) cleared += UserData::IsStoryChapterClear(chapter);
    return cleared;
}

}  // namespace

std::vector<GameRecord> Achievements() {
    // Values are not capped at their goals: two cleared chapters read as 2 of 1 in the first
    // record and 2 of 4 in the second.
    return {
        Record("UI_RECORD_FIRST_CHAPTER", ChaptersCleared(), 1),
        Record("UI_RECORD_ALL_CHAPTERS", ChaptersCleared(), kChapters),
        Record("UI_RECORD_VETERAN", UserData::User().Lv, 20),
        Record("UI_RECORD_SLAYER", UserData::GetQuestCount(eQuestCount::Monster), 1000),
        Record("UI_RECORD_GIANT_KILLER", UserData::GetQuestCount(eQuestCount::Boss), 10),
        Record("UI_RECORD_GRAVE_ROBBER", UserData::GetQuestCount(eQuestCount::Treasure), 30),
    };
}

std::vector<GameRecord> PersonalBests() {
    return {
        Record("UI_BOARD_LEVEL", UserData::User().Lv),
        Record("UI_BOARD_STAGES", UserData::GetQuestCount(eQuestCount::Stage)),
        Record("UI_BOARD_MONSTERS", UserData::GetQuestCount(eQuestCount::Monster)),
        Record("UI_BOARD_ELITES", UserData::GetQuestCount(eQuestCount::Elite)),
        Record("UI_BOARD_BOSSES", UserData::GetQuestCount(eQuestCount::Boss)),
        Record("UI_BOARD_GOLD", UserData::GetQuestCount(eQuestCount::Gold)),
    };
}
