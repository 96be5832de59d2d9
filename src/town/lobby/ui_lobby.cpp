/*
 * Brings up the town screen and keeps the account's gold and diamonds in step with the counters on
 * show. Start runs the IStart routine, which loads sceneries and figures behind a fade and then
 * leaves the opening to Enter. The money methods change the account first and then call
 * DrawCounters, which updates a run's display, the lobby or both, whichever exists. The refresh
 * methods for other panels look the lobby up and do nothing when there is none.
 */
#include "town/lobby/ui_lobby.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "foundation/common/zl_string.h"
#include "foundation/device/fade_in_out.h"
#include "foundation/profile/quest_data.h"
#include "heroes/display/town_figures.h"
#include "platform/render/camera.h"
#include "town/buffs/ui_lobby_inventory_aisha.h"
#include "town/common/town_ui.h"
#include "town/inventory/ui_lobby_inventory.h"
#include "town/lobby/lobby_parts.h"
#include "town/lobby/town_advice.h"
#include "town/progress/ui_panel_popup_quest.h"
#include "town/skins/skin_shop.h"
#include "town/stages/ui_lobby_item_dungeon.h"

using namespace town;

namespace {
constexpr int kFrameRate = 60;
// A flat extra for each call of AddGold, not a factor.
constexpr int kGoldBuffBonus = 2;
}  // namespace

void UILobby::Describe(Schema<UILobby>& schema) {
    schema.Required("mainCamera", &UILobby::mainCamera);
    schema.Required("textGold", &UILobby::textGold);
    schema.Required("textDiamond", &UILobby::textDiamond);
    schema.Required("btnItemDungeon", &UILobby::btnItemDungeon);
    schema.Required("btnCraft", &UILobby::btnCraft);
    schema.Required("btnDungeon", &UILobby::btnDungeon);
    schema.Required("btnInven", &UILobby::btnInven);
    schema.Required("btnInAppShop", &UILobby::btnInAppShop);
    schema.Required("btnStageSelect", &UILobby::btnStageSelect);
    schema.Required("btnPause", &UILobby::btnPause);
    schema.Required("btnCrafring", &UILobby::btnCrafring);
    schema.Required("btnPassive", &UILobby::btnPassive);
    schema.Required("btnAchievement", &UILobby::btnAchievement);
    schema.Required("btnLibryItem", &UILobby::btnLibryItem);
    schema.Required("btnCurse", &UILobby::btnCurse);
    schema.Required("lobbyInapp", &UILobby::lobbyInapp);
    schema.Required("lobbyInven", &UILobby::lobbyInven);
    schema.Required("lobbyInvenAisha", &UILobby::lobbyInvenAisha);
    schema.Required("lobbyItemDungeon", &UILobby::lobbyItemDungeon);
    schema.Optional("objDotReward", &UILobby::objDotReward);
    schema.Required("objDotCurse", &UILobby::objDotCurse);
    schema.Required("FadInOutStage", &UILobby::FadInOutStage);
    schema.Required("fadInOut", &UILobby::fadInOut);
    schema.Required("BottomBtns", &UILobby::BottomBtns);
    schema.Required("UILobbyStageBtns", &UILobby::UILobbyStageBtns);
    schema.Required("Apro", &UILobby::Apro);
    schema.Required("Aisha", &UILobby::Aisha);
    schema.Required("Cemetery", &UILobby::Cemetery);
    schema.Required("Ghoul", &UILobby::Ghoul);
    schema.Required("OrcMine", &UILobby::OrcMine);
    schema.Required("Skleton", &UILobby::Skleton);
    schema.Required("btnTouchApro", &UILobby::btnTouchApro);
    schema.Required("btnTouchAisha", &UILobby::btnTouchAisha);
    schema.Optional("townAdvice", &UILobby::townAdvice);
    schema.Required("objStageGrid", &UILobby::objStageGrid);
    schema.Required("btnBattleStart", &UILobby::btnBattleStart);
    schema.Command("OnClickStageFunction", &UILobby::OnClickStageFunction);
}

void UILobby::Validate() const {
    for (int i = 0; i < kTabCount; ++i) {
        // The tab at position 0 must carry state 1, the next state 2 and so on, so a position can
        // stand for a state.
        if (static_cast<int>(BottomBtns[i]->curState) != i + 1) Reject("BottomBtns are not in the order of the tabs");
    }
}

void UILobby::Start() {
    StartRoutine(IStart());
}

Routine UILobby::IStart() {
    frame_loop::pacing() = {.drawInterval = 1, .targetFrameRate = kFrameRate, .verticalSync = false};
    QuestData::Clear();
    // Covers the screen while the loads below run; Enter takes it away again.
    Show(fadInOut);
    WireButtons();

    // The town cannot do without any of these, so a failed load ends the routine with an error.
    const std::array sceneries{Cemetery, Ghoul, OrcMine, Skleton};
    for (const AssetReference<SceneObject>& scenery : sceneries) {
        // Waits for each load before starting the next, so UIStageLobbys keeps the order of the
        // list above. Loading them side by side could mix up the positions.
        const Ref<SceneObject> made = co_await scenery.InstantiateAsync();
        UIStageLobbys.push_back(made->GetComponent<UILobbyStage>());
        // Each scenery starts hidden; the selected one is brought up by ShowScenery after the
        // figures have loaded.
        Show(made, false);
    }
    const Ref<SceneObject> apro = co_await Apro.InstantiateAsync();
    m_aproLobby = apro->GetComponent<AproLobby>();
    m_aproLobby->SetSkinChange();
    const Ref<SceneObject> aisha = co_await Aisha.InstantiateAsync();
    m_aishaLobby = aisha->GetComponent<AishaLobby>();
    m_aishaLobby->SetSkinChange();
    ShowScenery(UserData::s_SelectChapter);

    // The fade is not awaited: the routine goes on to set up tabs, panels and counters, while
    // Enter is left to the fade as its callback.
    fadInOut->FadeOut(Bind(this, &UILobby::Enter));
    curState = STATE_LOBBY::DUNGEON;
    ShowSideButtons(curState);
    ClosePanels(curState);
    DrawCounters();
    for (const Ref<UILobbyBtn>& button : BottomBtns) button->LockCheck();
    BtnActive(curState);
    btnBattleStart->LockCheck();
    lobbyItemDungeon->eventItemStage = Bind(this, &UILobby::StartStoryRun);

    UserData::SetAishaInit();
    RewardDot();
    ActiveCurese();
    // Health below zero is lifted to zero, so that the recovery in Update starts there. From -30
    // it would otherwise take 30 seconds just to reach zero.
    if (UserData::HP() < 0.0f) UserData::HP(0.0f);
    UserData::IsRecoveryAishaHp(false);
}

void UILobby::Enter() {
    CommonDefine::ChageState(CommonDefine::GameSate::Town);
    Show(fadInOut, false);
    Show(objStageGrid);
    // A lesson says what comes next by itself; else, after a run lost, the camp does.
    const bool lesson = OpenTuto();
    // AfterRun reads the IsDeath mark, so it has to come before the line that clears it.
    if (townAdvice && !lesson) townAdvice->AfterRun();
    // Clears the mark also when a lesson was opened or there is no advice, so an old fall is not
    // reported on a later visit.
    UserData::IsDeath = false;
    ResetTouchPos();
}

void UILobby::Update() {
    // Adds the seconds since the last frame, which recovers one point of health per second while
    // the town is open, until the maximum is reached.
    if (UserData::HP() < UserData::MaxHp()) UserData::HP(UserData::HP() + Clock::deltaTime());
}

void UILobby::OnDisable() {
    // Stores what was changed in town when the screen is disabled.
    UserData::Save();
}

// The bonus goes to the account but not into the quest figures: 10 gold with the buff adds 12 to
// the account and counts as 10. With IsQuest the count goes straight to UserData, else it is
// gathered in QuestData::Gold.
void UILobby::AddGold(int value, bool IsQuest) {
    UserData::User().Gold += value + (UserData::IsEquipAishaBuff(eAISHABUFF::GoldUp) ? kGoldBuffBonus : 0);
    if (IsQuest) {
        UserData::AddQuestCount(eQuestCount::Gold, value);
    } else {
        QuestData::Gold += value;
    }
    DrawCounters();
}

void UILobby::AddDiamond(int value) {
    UserData::User().Diamond += value;
    DrawCounters();
}

// Stops at zero and reports nothing: taking 80 from 50 leaves 0. A caller that must not sell below
// the price has to compare the gold beforehand.
void UILobby::SubtractGold(int value) {
    UserData::User().Gold = std::max(0, UserData::User().Gold - value);
    DrawCounters();
}

void UILobby::SubtractDia(int value) {
    UserData::User().Diamond = std::max(0, UserData::User().Diamond - value);
    DrawCounters();
}

void UILobby::DrawCounters() {
    // The story opens the town's panels inside a run too, whose counters would else show a claim only a floor later.
    if (const Ref<UIGameManager> hud = UIGameManager::Instance_noneCreate()) {
        hud->SetDiamond(UserData::User().Diamond);
        hud->SetGold(UserData::User().Gold);
    }
    const Ref<UILobby> lobby = Instance_noneCreate();
    // Without a lobby there are no town counters to draw, and the account already holds the new
    // amounts.
    if (!lobby) return;
    lobby->textDiamond->text(ZLString::Comma(UserData::User().Diamond));
    lobby->textGold->text(ZLString::Comma(UserData::User().Gold));
}

void UILobby::RewardDot() {
    const Ref<UILobby> lobby = Instance_noneCreate();
    // The dot is optional in the scene, so both it and the lobby are checked.
    if (!lobby || !lobby->objDotReward) return;
    // One claimable quest is enough to light the dot, and the search stops at the first one.
    Show(lobby->objDotReward, std::ranges::any_of(DataTableHelper::GetQuest(), &UISlotQuest::IsClaimable));
}

void UILobby::ActiveCurese() {
    // The dot is lit as long as the account holds at least one curse, so this has to be called
    // again whenever that collection changes.
    if (const Ref<UILobby> lobby = Instance_noneCreate()) Show(lobby->objDotCurse, !UserData::GetDicCurse().empty());
}

void UILobby::AproSkinChange() {
    // Dresses the figure that IStart loaded again, so a change of skin is seen without reloading
    // the town.
    if (const Ref<UILobby> lobby = Instance_noneCreate()) lobby->m_aproLobby->SetSkinChange();
}

void UILobby::AishaSkinChange() {
    if (const Ref<UILobby> lobby = Instance_noneCreate()) lobby->m_aishaLobby->SetSkinChange();
}

void UILobby::InvenEquipRefresh() {
    if (const Ref<UILobby> lobby = Instance_noneCreate()) lobby->lobbyInven->Refresh();
}

void UILobby::InvenAishaRefresh() {
    // Refreshes only the stats of this panel, whereas InvenEquipRefresh calls the full Refresh of
    // the other.
    if (const Ref<UILobby> lobby = Instance_noneCreate()) lobby->lobbyInvenAisha->RefreshStat();
}
