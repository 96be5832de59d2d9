#pragma once

/// What the run has done over all its floors, for its result. Each banking of the counters adds to it.
struct RunTally {
    int gold = 0;
    int kills = 0;
    double seconds = 0.0;  // of game time, so that paused moments do not count
};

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

    static const RunTally& Run() { return s_run; }
    /// A run begins or has ended.
    static void ClearRun() { s_run = {}; }

private:
    static inline RunTally s_run;
    static inline double s_countingSince = 0.0;
};
