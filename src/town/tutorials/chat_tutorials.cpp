/*
 * Scripts three town conversations on top of `BasePopupTutoTown`, mostly by deciding what a tap
 * does at each line. Certain line indices make a popup wait for a button or close, and the other
 * lines lead to the next one. The last line records the next story tutorial step before the popup
 * goes away. The first two popups try `NudgeAwaited` first, so a visible awaited button blocks
 * progress.
 */
#include "town/tutorials/chat_tutorials.h"

#include "town/common/town_ui.h"

void UIPanelPopupTutoTownEnchant::Describe(Schema<UIPanelPopupTutoTownEnchant>& schema) {
    schema.Inherit<BasePopupTutoTown>();
    schema.Required("btnInven", &UIPanelPopupTutoTownEnchant::btnInven);
    schema.Required("btnBattle", &UIPanelPopupTutoTownEnchant::btnBattle);
    schema.Required("m_EventIndex", &UIPanelPopupTutoTownEnchant::m_EventIndex);
    schema.Required("m_EventIndex2", &UIPanelPopupTutoTownEnchant::m_EventIndex2);
    schema.Required("m_EventIndex3", &UIPanelPopupTutoTownEnchant::m_EventIndex3);
}

void UIPanelPopupTutoTownEnchant::Validate() const {
    // With ten lines, events at 2, 4 and 7 pass, but a third event at 9 is rejected: `OnClickNext`
    // tests for the last line first, so `btnBattle` would never appear. `std::ssize` is signed, so
    // an empty list gives -1 instead of wrapping round.
    if (m_EventIndex >= m_EventIndex2 || m_EventIndex2 >= m_EventIndex3 ||
        m_EventIndex3 >= std::ssize(textMessages) - 1) {
        Reject("its three event lines must follow one another before the last line");
    }
}

void UIPanelPopupTutoTownEnchant::Start() {
    BasePopupTutoTown::Start();
    for (const Ref<Button>& button : {btnInven, btnBattle}) {
        // The button is captured by value because the loop variable is gone by the time of a tap.
        button->onClick.Subscribe(Bind(this, [this, button] {
            Show(button, false);
            eventClick();
            AddSlot();
        }));
    }
}

void UIPanelPopupTutoTownEnchant::SetData() {
    Show(btnInven, false);
    Show(btnBattle, false);
    BasePopupTutoTown::SetData();
}

void UIPanelPopupTutoTownEnchant::OnClickNext() {
    if (NudgeAwaited()) return;
    if (IsLastLine()) {
        UserData::SetNextStoryTuto(StoryTutoEvent::FirstBattle);
        eventHide();
        Hide();
    } else if (m_index == m_EventIndex3) {
        AwaitButton(btnBattle);
    } else if (m_index == m_EventIndex2) {
        // `m_index` stays on this line, so a later `ReOpen` continues with the one after it.
        Close();
    } else if (m_index == m_EventIndex) {
        AwaitButton(btnInven);
    } else {
        AddSlot();
    }
}

void UIPanelPopupTutoTownDungeon::Describe(Schema<UIPanelPopupTutoTownDungeon>& schema) {
    schema.Inherit<BasePopupTutoTown>();
    schema.Required("btnDungeon", &UIPanelPopupTutoTownDungeon::btnDungeon);
    schema.Required("m_EventIndex", &UIPanelPopupTutoTownDungeon::m_EventIndex);
}

void UIPanelPopupTutoTownDungeon::Validate() const {
    if (m_EventIndex >= std::ssize(textMessages) - 1) Reject("its event line must come before the last line");
}

void UIPanelPopupTutoTownDungeon::Start() {
    BasePopupTutoTown::Start();
    btnDungeon->onClick.Subscribe(Bind(this, [this] {
        // Set before `eventClick`, which may reopen the conversation at once. Until `ReOpen` moves
        // the index on, taps on this line do nothing; without the flag they would bring the hidden
        // button back.
        isCallback = true;
        Show(btnDungeon, false);
        eventClick();
    }));
}

void UIPanelPopupTutoTownDungeon::SetData() {
    isCallback = false;
    BasePopupTutoTown::SetData();
}

void UIPanelPopupTutoTownDungeon::OnClickNext() {
    if (NudgeAwaited()) return;
    if (IsLastLine()) {
        UserData::SetNextStoryTuto(StoryTutoEvent::FirstClearChapter_0);
        Close();
    } else if (m_index != m_EventIndex) {
        AddSlot();
    } else if (!isCallback) {
        AwaitButton(btnDungeon);
    }
}

void UIPanelPopupTutoTownDungeon_1::OnClickNext() {
    // No line waits for a button here, so each tap simply advances until the last line.
    if (!IsLastLine()) return AddSlot();
    UserData::SetNextStoryTuto(StoryTutoEvent::FirstClearChapter_1);
    Close();
}
