#include <fstream>

#include "foundation/profile/user_data.h"
#include "monsters/monster_manager.h"
#include "playtest/arena.h"
#include "playtest/auto_player.h"
#include "playtest/town_player.h"
#include "town/lobby/ui_lobby.h"

namespace playtest {
namespace {

/// The most memory that the process has held so far, as the system counts it; 0 where it does not say.
int PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stoi(line.substr(6)) / 1024;
    }
    return 0;
}

constexpr float kPlaySeconds = 1800.0f;

int Chapter(const std::string& text) {
    const std::optional<double> number = ParseNumber(text);
    if (!number || *number < 0 || *number >= UILobby::kChapterCount) throw Failure("'{}' is no chapter", text);
    return static_cast<int>(*number);
}

int Counted(const std::map<int, int>& counts, int chapter) {
    const auto found = counts.find(chapter);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace

void AddDungeonWords(Language& language) {
    language.AddCommand(
        "play [frugal] until CONDITION [within SECONDS] (frugal: keeps his first gear, buys and enchants nothing)",
        [&language](Words& words) -> Action {
            const bool frugal = words.Skip("frugal");
            if (!words.Skip("until")) throw Failure("'until' must follow 'play'");
            const Condition done = language.ReadCondition(words);
            return [done, frugal, limit = Language::ReadLimit(words, kPlaySeconds)](Run& run) {
                AutoPlayer player(run, frugal);
                run.automatic(true);
                run.Until(done, limit, [&player] { player.Act(); });
                player.Rest();
                run.automatic(false);
            };
        });
    language.AddCommand("go-shopping [album] (a picture after every tap)", [](Words& words) -> Action {
        return [album = words.Skip("album")](Run& run) { TownPlayer(run, {.album = album}).GoShopping(); };
    });
    language.AddCommand("open-waves CHAPTER [FLOOR]", [](Words& words) -> Action {
        const int chapter = static_cast<int>(words.TakeNumber("the chapter"));
        return [chapter, floor = static_cast<int>(words.TakeNumberOr(1.0f))](Run& run) {
            arena::LoadWaves(chapter, floor);
            run.Step();
        };
    });
    language.AddCommand("open-story CHAPTER [STAGE]", [](Words& words) -> Action {
        const int chapter = static_cast<int>(words.TakeNumber("the chapter"));
        return [chapter, stage = static_cast<int>(words.TakeNumberOr(0.0f))](Run& run) {
            arena::LoadStory(chapter, stage);
            run.Step();
        };
    });
    language.AddValue("frames", Value::Of([] { return Run::Current().frames(); }));
    language.AddValue("drawnPerSecond", Value::Of([] { return Run::Current().drawnPerSecond(); }));
    language.AddValue("drawnFrames", Value::Of([] { return Run::Current().drawnFrames(); }));
    language.AddValue("peakResidentMB", Value::Of(PeakResidentMegabytes));
    language.AddValues("runs:CHAPTER (set out on by the automatic player)", [](const std::string& chapter) {
        return Value::Of([chapter = Chapter(chapter)] { return Counted(Run::Current().tally().runs, chapter); });
    });
    language.AddValues("deaths:CHAPTER (runs lost while the automatic player played)", [](const std::string& chapter) {
        return Value::Of([chapter = Chapter(chapter)] { return Counted(Run::Current().tally().deaths, chapter); });
    });
    language.AddValues("fights:CHAPTER (how many the automatic player won, and their median and longest seconds)",
                       [](const std::string& chapter) {
                           return Value::Of([chapter = Chapter(chapter)] {
                               std::vector<float> seconds = Run::Current().tally().fights[chapter];
                               if (seconds.empty()) return std::string("none");
                               std::ranges::sort(seconds);
                               return fmt::format("{}, median {:.0f} s, longest {:.0f} s", seconds.size(),
                                                  seconds[seconds.size() / 2], seconds.back());
                           });
                       });
    language.AddValue("run.waves", Value::Of([] {
                          const Ref<MonsterManager> monsters = MonsterManager::Instance_noneCreate();
                          return monsters ? monsters->m_StageWave : 0;
                      }));
}

}  // namespace playtest
