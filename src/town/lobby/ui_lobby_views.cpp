/*
 * Connects the town's buttons and switches between its tabs and chapters. Tab changes enter
 * through `StateUdatate` and chapter changes through `OnClickStageFunction`; both end in
 * `SwitchUnderFade`, which swaps the content while the screen is covered. `IsFadInOut` is shared
 * by all of them and keeps a second switch from starting before the first has finished.
 */
#include "battle_ui/run_popups/ui_panel_popup_curse_all.h"
#include "foundation/device/fade_in_out.h"
#include "heroes/display/town_figures.h"
#include "platform/render/camera.h"
#include "town/buffs/ui_lobby_inventory_aisha.h"
#include "town/common/town_ui.h"
#include "town/inventory/ui_lobby_inventory.h"
#include "town/lobby/lobby_parts.h"
#include "town/lobby/ui_lobby.h"
#include "town/progress/ui_panel_popup_passive.h"
#include "town/progress/ui_panel_popup_quest.h"
#include "town/skins/skin_shop.h"
#include "town/skins/ui_panel_popup_skin.h"
#include "town/stages/ui_lobby_item_dungeon.h"

using namespace town;
using enum UILobby::STATE_LOBBY;

namespace {

// The figure is moved before it is shown, so it does not appear at its former anchor.
void Pose(Ref<TownFigure> figure, Ref<Transform> anchor, std::string_view trigger) {
    figure->_position(anchor->position());
    figure->_rotation(anchor->rotation());
    Show(figure);
    figure->SetPlayAni(trigger);
}

template <class Panel>
void CloseAndHide(Ref<Panel> panel) {
    panel->Close();
    Show(panel, false);
}

template <class Panel>
void ShowFilled(Ref<Panel> panel) {
    Show(panel);
    panel->SetData();
}

template <class Popup>
void OpenList(Callback<> onClose = nullptr) {
    const Ref<Popup> popup = Open<Popup>();
    popup->SetData();
    popup->eventClose = std::move(onClose);
}

}  // namespace

void UILobby::WireButtons() {
    const auto wire = [this](Ref<Button> button, auto action) { button->onClick.Subscribe(Bind(this, action)); };

    wire(btnTouchApro, [] { Open<UIPanelPopupSkin>()->SetData(eSkin::Apro); });
    wire(btnTouchAisha, [] { Open<UIPanelPopupSkin>()->SetData(eSkin::Aisha); });
    wire(btnPause, [] {
        PlayUiSound(BasePopup::strClick);
        PopupUI::Instance()->GetPanel("UIPanelPopupPause", false)->Active(0.0f);
    });

    // Paired by index with `BottomBtns`, so both must keep the same left-to-right order. The tab
    // that opens comes from the entry's own `curState`, not from the index.
    const std::array<Ref<Button>, kTabCount> tabs{btnInAppShop, btnCraft, btnDungeon, btnInven, btnItemDungeon};
    for (int i = 0; i < kTabCount; ++i) {
        wire(tabs[i], [this, tab = BottomBtns[i]] {
            PlayUiSound(BasePopup::strClick);
            // A closed tab still clicks audibly but does not switch.
            if (tab->IsOpen()) StateUdatate(tab->curState);
        });
    }
    wire(btnStageSelect, [this] {
        PlayUiSound(BasePopup::strClick);
        if (btnBattleStart->IsOpen()) OpenStageList(Bind(this, &UILobby::StartWaveRun));
    });

    wire(btnPassive, [] { OpenList<UIPanelPopupPassive>(); });
    wire(btnLibryItem, [] { OpenList<UIPanelPopupPassive>(); });
    wire(btnAchievement, [] { OpenList<UIPanelPopupQuest>(Unowned(&RewardDot)); });
    wire(btnCurse, [] { OpenList<UIPanelPopupCurseAll>(Unowned(&ActiveCurese)); });
}

void UILobby::StateUdatate(STATE_LOBBY state, Callback<> callback) {
    // A refused call drops `callback` without running it.
    if (state == curState || IsFadInOut) return;
    curState = state;
    BtnActive(state);
    // `IsFadInOut` is still false here, so the check in `OnClickStageFunction` lets this call
    // through.
    if (state == DUNGEON) return OnClickStageFunction(UserData::s_SelectChapter);
    SwitchUnderFade(Bind(this, [this, state] { ShowTab(state); }), std::move(callback));
}

// Leaves `curState` and the bottom buttons alone, and runs the fade even when the chapter is
// already on view.
void UILobby::OnClickStageFunction(int index) {
    if (IsFadInOut) return;
    SwitchUnderFade(Bind(this, [this, index] { ShowChapter(index); }), Bind(this, &UILobby::ResetTouchPos));
}

// Runs `whenCovered` once the fade-in ends and `whenDone` once the fade-out ends. The flag is
// cleared and the fade hidden before `whenDone`, so that callback may itself start another switch.
void UILobby::SwitchUnderFade(Callback<> whenCovered, Callback<> whenDone) {
    IsFadInOut = true;
    FadInOutStage->FadeIn(Bind(this, [this, whenCovered, whenDone] {
        whenCovered();
        FadInOutStage->FadeOut(Bind(this, [this, whenDone] {
            IsFadInOut = false;
            Show(FadInOutStage, false);
            whenDone();
        }));
    }));
}

// Hides the whole chapter view and fills only the panel that belongs to `state`. A state without a
// panel, such as `WAIT`, leaves all four hidden.
void UILobby::ShowTab(STATE_LOBBY state) {
    for (const Ref<UILobbyStage>& scenery : UIStageLobbys) Show(scenery, false);
    Show(m_aproLobby, false);
    Show(m_aishaLobby, false);
    Show(objStageGrid, false);
    ShowSideButtons(state);
    ClosePanels(state);
    if (state == INAPP) ShowFilled(lobbyInapp);
    if (state == CRAFTING) ShowFilled(lobbyInvenAisha);
    if (state == INVENTORY) ShowFilled(lobbyInven);
    if (state == ITEMDUNGEON) ShowFilled(lobbyItemDungeon);
}

void UILobby::ShowChapter(int index) {
    Show(objStageGrid);
    ShowScenery(index);
    ShowSideButtons(DUNGEON);
    ClosePanels(DUNGEON);
    // Stored first, so that `LockCheck` runs with the new chapter already selected.
    UserData::SetNormalDungeonChapter(index);
    btnBattleStart->LockCheck();
}

// Shows one chapter's scenery and moves both figures to its anchors. With index 2, chapters 0, 1
// and 3 are hidden. `UIStageLobbys` must hold at least `kChapterCount` entries, as the loop
// indexes it unchecked; `at` throws for an index beyond its end.
void UILobby::ShowScenery(int index) {
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        Show(UIStageLobbys[chapter], chapter == index);
        UILobbyStageBtns[chapter]->Active(chapter == index);
    }
    const Ref<UILobbyStage> scenery = UIStageLobbys.at(index);
    Pose(m_aproLobby, scenery->TrAproPos, scenery->GetAproAniTriggerName());
    Pose(m_aishaLobby, scenery->TrAishaPos, scenery->GetAishaAniTriggerName());
}

void UILobby::ShowSideButtons(STATE_LOBBY state) {
    Show(btnCrafring, state == CRAFTING);
    Show(btnPassive, state == CRAFTING);
    Show(btnCurse, state == DUNGEON);
    // The story ticket tab keeps the last two buttons as the previous tab left them.
    if (state == ITEMDUNGEON) return;
    Show(btnAchievement, state == DUNGEON);
    Show(btnLibryItem, state == DUNGEON);
}

void UILobby::ClosePanels(STATE_LOBBY except) {
    if (except != INAPP) CloseAndHide(lobbyInapp);
    if (except != CRAFTING) CloseAndHide(lobbyInvenAisha);
    if (except != INVENTORY) CloseAndHide(lobbyInven);
    if (except != ITEMDUNGEON) CloseAndHide(lobbyItemDungeon);
}

void UILobby::BtnActive(STATE_LOBBY state) {
    for (const Ref<UILobbyBtn>& button : BottomBtns) button->Active(button->curState == state);
}

// Lays the touch buttons over the figures. `ShowScenery` moves the figures for each chapter, so
// this has to follow every chapter switch.
void UILobby::ResetTouchPos() {
    btnTouchApro->transform()->position({getWorldScreenPos(m_aproLobby->transform()), 0.0f});
    btnTouchAisha->transform()->position({getWorldScreenPos(m_aishaLobby->transform()), 0.0f});
}

Vector2 UILobby::getWorldScreenPos(Ref<Transform> figure) const {
    // The conversion to `Vector2` drops the depth; the caller sets z to 0.
    return Vector2(mainCamera->WorldToScreenPoint(figure->position()));
}
