/*
 * Picks the town lesson that fits the account's tutorial step and wires its popups together.
 * `OpenTuto` makes the choice, and each lesson then advances through the events of its chat popup.
 * Those events switch tabs through `StateUdatate`, open the stage list or leave for a dungeon.
 */
#include "town/common/town_ui.h"
#include "town/inventory/ui_panel_popup_equip_detail.h"
#include "town/lobby/ui_lobby.h"
#include "town/tutorials/chat_tutorials.h"

using namespace town;

namespace {
constexpr int kLastStoryStage = 4;
}

bool UILobby::OpenTuto() {
    const auto firstWeapon = UserData::GetInvenEquipItem(UserData::s_DefaultWeapon);
    // Runs before the step is read below, so its effect already counts in this call.
    if (firstWeapon && firstWeapon->Enchant == 0) UserData::SetNextStoryTuto(StoryTutoEvent::FirstTown);

    const StoryTutoEvent step = UserData::User().curTutoEvent;
    if (step == StoryTutoEvent::FirstTown) {
        OpenEnchantTuto();
    } else if (step == StoryTutoEvent::FirstBattle && UserData::IsStageOpen(0, 1)) {
        OpenStoryTuto();
    } else if (step == StoryTutoEvent::FirstClearChapter_0 && UserData::IsStoryChapterClear(0, kLastStoryStage)) {
        Open<UIPanelPopupTutoTownDungeon_1>()->SetData();
    } else {
        return false;
    }
    return true;
}

void UILobby::OpenEnchantTuto() {
    const auto leadTo = [this](STATE_LOBBY tab) -> Callback<> {
        return Bind(this, [this, tab] {
            PlayUiSound(BasePopup::strClick);
            StateUdatate(tab);
        });
    };
    const Ref<UIPanelPopupTutoTownEnchant> chat = Open<UIPanelPopupTutoTownEnchant>();
    chat->SetData();
    chat->eventClick = leadTo(STATE_LOBBY::INVENTORY);
    // Closing the chat leads to the weapon's detail popup. When that closes in turn, the equipment
    // is redrawn and the same chat reopens, by then with `eventClick` leading to the chapter view
    // instead of the inventory.
    chat->eventClose = Bind(this, [chat, leadTo] {
        const std::shared_ptr<ItemInfo> weapon = UserData::GetWeapon();
        const Ref<UIPanelPopupEquipDetail> detail = Open<UIPanelPopupEquipDetail>();
        detail->SetData(weapon, content::LoadResource<Sprite>(weapon->imagePath), true);
        detail->eventClose = Bind(chat, [chat] {
            InvenEquipRefresh();
            chat->ReOpen();
        });
        chat->eventClick = leadTo(STATE_LOBBY::DUNGEON);
    });
    chat->eventHide = Bind(this, [this] {
        // The analyser takes `this` for null here, though a callback runs only while its owner lives.
        OpenStageList(Bind(this, &UILobby::EnterWaveDungeon));  // NOLINT(clang-analyzer-core.CallAndMessage)
    });
}

void UILobby::OpenStoryTuto() {
    const Ref<UIPanelPopupTutoTownDungeon> chat = Open<UIPanelPopupTutoTownDungeon>();
    chat->SetData();
    chat->eventClick = Bind(this, [this, chat] {
        PlayUiSound(BasePopup::strClick);
        // Passed as the callback of the switch, so the chat returns only after the fade has
        // uncovered the new tab.
        StateUdatate(STATE_LOBBY::ITEMDUNGEON, Bind(chat, &UIPanelPopupTutoTownDungeon::ReOpen));
    });
    chat->eventClose = Bind(this, [this] {
        PlayUiSound("BattleStartSound");
        UserData::SetStoryChapter(0);
        LeaveFor(CommonDefine::SceneType::Dungeon);
    });
}
