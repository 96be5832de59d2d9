#pragma once

/// What has happened in the current run, for the repeatable quests. Game code adds to the counters directly.
class QuestData {
public:
    static void Clear();
    /// Adds the counters to the account's totals. It does not clear them.
    static void UpDateQuest();
    /// Counts a level-up in the account at once.
    static void SetLevelUp();

    static inline int Treasure = 0;
    static inline int Ore = 0;
    static inline int MonsterCount = 0;
    static inline int Gold = 0;
    static inline int StageClear = 0;
    static inline int EliteCount = 0;
    static inline int BossCount = 0;
    static inline int LevelUp = 0;
    static inline int Mithril = 0;
    static inline int DeathCount = 0;
};
