#include "foundation/profile/user_data.h"
#include "monsters/monster_manager.h"
#include "playtest/arena.h"
#include "playtest/auto_player.h"
#include "playtest/town_player.h"

namespace playtest {
namespace {

constexpr float kPlaySeconds = 1800.0f;

}  // namespace

void AddDungeonWords(Language& language) {
    language.AddCommand("play until CONDITION [within SECONDS]", [&language](Words& words) -> Action {
        if (!words.Skip("until")) throw Failure("'until' must follow 'play'");
        const Condition done = language.ReadCondition(words);
        return [done, limit = Language::ReadLimit(words, kPlaySeconds)](Run& run) {
            AutoPlayer player(run);
            run.Until(done, limit, [&player] { player.Act(); });
            player.Rest();
        };
    });
    language.AddCommand("go-shopping [album] (a picture after every tap)", [](Words& words) -> Action {
        return [album = words.Skip("album")](Run& run) { TownPlayer(run, album).GoShopping(); };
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
    language.AddValue("run.waves", Value::Of([] {
                          const Ref<MonsterManager> monsters = MonsterManager::Instance_noneCreate();
                          return monsters ? monsters->m_StageWave : 0;
                      }));
}

}  // namespace playtest
