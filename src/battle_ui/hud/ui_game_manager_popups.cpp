/*
 * Opens the popups of a run and settles how a run or stage ends. Each way out asks TakeExit first,
 * which fails once the run is lost, while ShowGameOver gives up once an exit is taken, so the two
 * endings exclude each other. An ending then hides the open panels, banks the quest counts, and
 * shows a panel or loads a scene. The pause and the two choices opened through OpenFrozen set
 * IsOpenPopup and clear it in their eventClose; the other popups leave that flag alone.
 */
#include "battle_ui/hud/passive_bar.h"
#include "battle_ui/hud/ui_game_manager.h"
#include "battle_ui/popup/popup_ui.h"
#include "battle_ui/run_popups/ui_panel_popup_active_skill.h"
#include "battle_ui/run_popups/ui_panel_popup_buff_item.h"
#include "battle_ui/run_popups/ui_panel_popup_curse_all.h"
#include "battle_ui/run_popups/ui_panel_popup_game_over.h"
#include "battle_ui/run_popups/ui_panel_popup_level_up.h"
#include "battle_ui/run_popups/ui_panel_popup_pause.h"
#include "battle_ui/run_popups/ui_panel_popup_skill_select.h"
#include "battle_ui/run_popups/ui_panel_popup_special_skill.h"
#include "battle_ui/run_popups/ui_panel_popup_stage_map.h"
#include "battle_ui/run_popups/ui_panel_popup_stage_result.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/device/fade_in_out.h"
#include "foundation/profile/quest_data.h"
#include "foundation/profile/user_data.h"
#include "heroes/apro/apro_player.h"
#include "heroes/input/character_move_joy_stick.h"
#include "town/progress/ui_panel_popup_quest.h"
#include "town/skins/skin_shop.h"

namespace {

template <class Popup>
Ref<Popup> OpenPopup() {
    return PopupUI::Instance()->GetPanel<Popup>();
}

// Takes the panel while it is still hidden and activates it here. A caller that opens a panel this
// way sets IsOpenPopup and must clear it in eventClose, or the HUD would go on counting it as
// open.
template <class Popup>
Ref<Popup> OpenFrozen() {
    const Ref<Popup> popup = PopupUI::Instance()->GetHiddenPanel<Popup>();
    popup->Active(0.0f);
    return popup;
}

// Cleared afterwards, so that nothing counts twice.
void BankQuestCounts() {
    QuestData::UpDateQuest();
    QuestData::Clear();
}

// Reads the current stage, so it must be asked before s_CurStageIndex is raised.
bool IsBossStage() {
    return UserData::GetCurrentStage().eType == StageData::StageType::Boss;
}

/// Counts the story stage for the quests, marks it cleared with the scene that the next start goes to, and saves.
void SaveStoryClear(CommonDefine::SceneType nextScene) {
    QuestData::StageClear = 1;
    BankQuestCounts();
    UserData::StageClearStory(nextScene);
}

}  // namespace

void UIGameManager::ShowPause() {
    IsOpenPopup = true;
    OpenFrozen<UIPanelPopupPause>()->eventClose = Bind(this, [this] { IsOpenPopup = false; });
}

// A repeated call also returns true: only a lost run refuses. On refusal m_isExitTaken stays
// false.
bool UIGameManager::TakeExit() {
    if (InGameManager::Instance()->isGameOver) return false;
    m_isExitTaken = true;
    return true;
}

void UIGameManager::HideOpenPanels() {
    for (const Ref<BasePopup>& panel : scene::FindComponents<BasePopup>()) {
        if (panel->IsOpen()) panel->Hide();
    }
    // Reset directly, so the flag is right whether or not hiding a panel runs its eventClose.
    IsOpenPopup = false;
}

bool UIGameManager::IsCalm() const {
    return BasePopup::OpenCount() == 0 && !fadinout->_activeSelf() && !m_isExitTaken &&
           !InGameManager::Instance()->isGameOver && !scene::IsLoadPending();
}

// A lost run leaves everything as it is, with no counts banked and no panel hidden.
void UIGameManager::ShowBattleResult(uint32_t stageID) {
    if (!TakeExit()) return;
    HideOpenPanels();
    QuestData::StageClear = 1;
    BankQuestCounts();
    OpenPopup<UIPanelPopupStageResult>()->SetData(stageID);
}

// Counts one death for the quests. The counts are banked before the screen opens, so leaving from
// it loses none.
void UIGameManager::ShowGameOver() {
    if (m_isExitTaken) return;
    HideOpenPanels();
    QuestData::DeathCount = 1;
    BankQuestCounts();
    UserData::IsDeath = true;
    OpenPopup<UIPanelPopupGameOver>()->SetData();
}

void UIGameManager::ShowNextStoryStage() {
    // The fade that led here would hide the game-over screen.
    if (!TakeExit()) return FadeOut(nullptr);
    HideOpenPanels();
    // A boss ends the chapter, so the save points to the town and the result shows. Any other
    // stage saves the dungeon as the next scene and shows the map.
    if (IsBossStage()) {
        SaveStoryClear(CommonDefine::SceneType::Town);
        OpenPopup<UIPanelPopupStageResult>()->SetData();
    } else {
        SaveStoryClear(CommonDefine::SceneType::Dungeon);
        OpenPopup<UIPanelPopupStageMap>()->SetData();
    }
}

void UIGameManager::EnterNextStoryStage(const std::string& sceneName) {
    // Handed over before TakeExit, since ShowNextStoryStage takes the exit itself.
    if (IsBossStage()) return ShowNextStoryStage();
    if (!TakeExit()) return FadeOut(nullptr);
    HideOpenPanels();
    SaveStoryClear(CommonDefine::SceneType::Dungeon);
    // Raised only after the save, which thus still runs on the finished stage: with index 3 the
    // clear is saved at 3, and the loaded scene starts with 4.
    ++UserData::s_CurStageIndex;
    scene::Load(sceneName);
}

void UIGameManager::LeaveStoryStageForTown() {
    if (IsBossStage()) return ShowNextStoryStage();
    if (!TakeExit()) return FadeOut(nullptr);
    HideOpenPanels();
    // The save names the town as the next scene, and the stage index is not raised here, unlike in
    // EnterNextStoryStage.
    SaveStoryClear(CommonDefine::SceneType::Town);
    CommonDefine::ChageState(CommonDefine::GameSate::Town);
    scene::Load("Town");
}

void UIGameManager::ShowSpecialSkill() {
    // Cleared on opening, so that the same due choice is not offered again while this one is on
    // the screen.
    m_isSkillChoiceDue = false;
    IsOpenPopup = true;
    const auto popup = OpenFrozen<UIPanelPopupSpecialSkill>();
    popup->SetData();
    popup->eventClose = Bind(this, [this] {
        m_Apro->Fx_Play(AproPlayer::BuffFx_Effect::RuneBuff);
        IsOpenPopup = false;
        // With 2 choices due, closing the first leaves 1 and sets the flag again; closing the
        // second leaves 0 and the flag stays off. The lower bound of 0 covers a popup opened with
        // none due.
        UserData::s_dueSkillChoices = std::max(UserData::s_dueSkillChoices - 1, 0);
        // Two skill-ups at once bring two choices, one after the other.
        m_isSkillChoiceDue = UserData::s_dueSkillChoices > 0;
    });
}

// Only raises the flag and opens nothing. The count lives in UserData and not in this HUD, so
// choices still due can be offered by the HUD of the next floor.
void UIGameManager::OfferSpecialSkill() {
    m_isSkillChoiceDue = UserData::s_dueSkillChoices > 0;
}

void UIGameManager::ShowItemBuff() {
    // In auto play nobody is asked: one drawn passive goes straight to the buff bar, without a
    // popup, the rune effect or the change of speed.
    if (m_Apro->AutoPlay()) return UIBottomBuff->AddBuff(*UIPanelPopupBuffItem::DrawPassives(*this, 1).front());
    IsOpenPopup = true;
    const auto popup = OpenFrozen<UIPanelPopupBuffItem>();
    popup->SetData();
    popup->eventClose = Bind(this, [this] {
        m_Apro->Fx_Play(AproPlayer::BuffFx_Effect::RuneBuff);
        // Closing the choice puts the hero back to normal speed, whatever speed he had before.
        m_Apro->SetSpeed(AproPlayer::kNormalSpeed);
        IsOpenPopup = false;
    });
}

void UIGameManager::ShowLevelUP() {
    const auto popup = OpenPopup<UIPanelPopupLevelUp>();
    popup->SetData();
    // Leaves no close handler on the panel, so closing it runs nothing of the HUD.
    popup->eventClose = nullptr;
}

void UIGameManager::ShowCurseAll() {
    // The joystick's object stands for the player having control: while it is inactive the request
    // is dropped, not kept for later. ShowInApp and ShowActiveSkill follow the same rule.
    if (joyStick->object()->activeSelf()) OpenPopup<UIPanelPopupCurseAll>()->SetData();
}

void UIGameManager::ShowQuest() {
    OpenPopup<UIPanelPopupQuest>()->SetData();
}

void UIGameManager::ShowInApp() {
    if (joyStick->object()->activeSelf()) OpenPopup<UIPanelPopupSkinShop>()->SetData();
}

void UIGameManager::ShowActiveSkill() {
    if (!joyStick->object()->activeSelf()) return;
    const auto popup = OpenPopup<UIPanelPopupActiveSkill>();
    popup->SetData();
    // The skill is applied when the panel closes, not when it opens.
    popup->eventClose = Bind(this, [this] { m_Apro->SetActiveSkill(); });
}

void UIGameManager::SkillSelect(Callback<uint32_t> callback, Callback<> close) {
    const auto popup = OpenPopup<UIPanelPopupSkillSelect>();
    // Both handlers are in place before SetData fills the panel.
    popup->eventClose = std::move(close);
    popup->eventBuy = std::move(callback);
    popup->SetData();
}
