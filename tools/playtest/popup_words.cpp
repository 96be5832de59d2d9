/*
 * Adds script words that open popups, hand out goods, make a hero speak, and read settings and
 * skill counts. Each command works in two stages: its words are taken while the script is read,
 * before a game exists, and the action it returns touches the game when its line is played. What
 * the action needs is captured by value, since the words are gone by then. The actions that show
 * something end with a step, so that it gets a frame before the next line.
 */
#include "battle_ui/hud/ui_game_manager.h"
#include "battle_ui/popup/popup_ui.h"
#include "battle_ui/run_popups/ui_panel_popup_hp.h"
#include "battle_ui/run_popups/ui_panel_popup_rune_buff.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/device/local_data.h"
#include "foundation/profile/user_data.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "playtest/run.h"

namespace playtest {
namespace {

// The instance is looked for before Instance() is called, so a scene without a HUD fails the line
// that needed it with a plain message.
Ref<UIGameManager> Hud() {
    if (!UIGameManager::Instance_noneCreate()) throw Failure("the scene has no HUD");
    return UIGameManager::Instance();
}

Action ReadPopup(Words& words) {
    static const std::map<std::string, void (*)()> openers{
        {"result", [] { Hud()->ShowBattleResult(UserData::s_StageID); }},
        {"game-over", [] { Hud()->ShowGameOver(); }},
        {"next-stage", [] { Hud()->ShowNextStoryStage(); }},
        {"special-skill", [] { Hud()->ShowSpecialSkill(); }},
        {"passives", [] { Hud()->ShowItemBuff(); }},
        {"stats", [] { Hud()->ShowLevelUP(); }},
        {"curses", [] { Hud()->ShowCurseAll(); }},
        {"skills", [] { Hud()->ShowActiveSkill(); }},
        {"prices", [] { Hud()->SkillSelect(nullptr, nullptr); }},
        {"hp", [] { PopupUI::Instance()->GetPanel<UIPanelPopupHP>()->SetData(); }},
        {"runes", [] { PopupUI::Instance()->GetPanel<UIPanelPopupRuneBuff>()->SetData(); }},
    };
    // An unknown name is refused here, while the script is read, so Play reports it with its line
    // before the first frame.
    const auto found = openers.find(words.Take("a popup"));
    if (found == openers.end()) throw Failure("there is no such popup");
    return [open = found->second](Run& run) {
        open();
        run.Step();
    };
}

}  // namespace

void AddPopupWords(Language& language) {
    language.AddCommand(
        "popup result | game-over | next-stage | special-skill | passives | stats | curses | skills | "
        "prices | hp | runes",
        &ReadPopup);
    language.AddCommand("award GOODS_ID COUNT (its banner shows, as a chest's does)", [](Words& words) -> Action {
        const auto id = static_cast<uint32_t>(words.TakeNumber("a goods id"));
        const int count = static_cast<int>(words.TakeNumber("a count"));
        return [id, count](Run& run) {
            Hud()->ShowReward(id, count);
            run.Step();
        };
    });
    language.AddCommand("say apro|aisha WORD... (a line in a bubble over the hero)", [](Words& words) -> Action {
        const bool isApro = words.Take("a hero") == "apro";
        // The words are joined again with single spaces: "say apro Well done" gives "Well done".
        std::string line;
        while (!words.empty()) line += (line.empty() ? "" : " ") + words.Take("a word");
        return [isApro, line](Run& run) {
            const Ref<InGameManager> dungeon = InGameManager::Instance_noneCreate();
            if (!dungeon || !dungeon->m_Player) throw Failure("'say' needs the heroes");
            Hud()->ShowDialog(line, isApro ? dungeon->m_Player->transform() : dungeon->m_Aisha->transform());
            run.Step();
        };
    });
    // Takes no step: the drop is added between two frames, and the frame count stays as it was.
    language.AddCommand("gather GOODS_ID (one drop of the run)", [](Words& words) -> Action {
        return [id = static_cast<uint32_t>(words.TakeNumber("a goods id"))](Run&) { UserData::AddDropItem(id); };
    });
    // NAME gets the prefix of the stored keys: Foo is loaded as LocalData_Foo.
    language.AddValues("setting:NAME (of the device, as stored)", [](const std::string& name) {
        return Value::Of([name] { return LocalData::Instance()->Load("LocalData_" + name, "unset"); });
    });
    // Both heroes' lists count together: two skills and one give 3.
    language.AddValue("run.specialSkills", Value::Of([] {
                          return UserData::s_listSpecialSkillApro.size() + UserData::s_listSpecialSkillAisha.size();
                      }));
}

}  // namespace playtest
