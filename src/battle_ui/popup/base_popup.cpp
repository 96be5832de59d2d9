/*
 * Opens and closes panels, keeping one shared count of those that are open. Active counts the
 * panel in and takes the time hold; closing, hiding and being disabled all pass through Leave,
 * which undoes both and may run more than once. The count decides when drawing returns to every
 * frame.
 */
#include "battle_ui/popup/base_popup.h"

#include "foundation/common/utility.h"
#include "foundation/device/sound_manager.h"
#include "foundation/profile/user_data.h"
#include "platform/ui/button.h"

namespace {

constexpr int kDrawIntervalWhileOpen = 2;

struct OpenPopups {
    int count = 0;
};

}  // namespace

void BasePopup::Describe(Schema<BasePopup>& schema) {
    schema.Optional("BtnClose", &BasePopup::BtnClose);
    schema.Command("Close", &BasePopup::Close);
    schema.Command("Hide", &BasePopup::Hide);
}

void BasePopup::Start() {
    if (BtnClose) BtnClose->onClick.Subscribe(Bind(this, &BasePopup::Close));
}

int BasePopup::OpenCount() {
    return Global<OpenPopups>().count;
}

void BasePopup::Active(float timeScale) {
    // Counts only the change from closed to open, so a second Active on an open panel can set
    // another time scale without being counted twice.
    if (!std::exchange(m_isOpen, true)) ++Global<OpenPopups>().count;
    frame_loop::pacing().drawInterval = kDrawIntervalWhileOpen;
    m_timeHold.Hold(timeScale);
    SetActive(true);
}

void BasePopup::Close() {
    SoundManager::Instance()->PlaySound(strClickBack);
    // Comes before the callback, so that the opener's code already finds this panel gone from
    // OpenCount and its time hold released.
    Leave();
    Utility::SafeInvoke(eventClose);
    eventClose = nullptr;
    HideAndSave();
}

void BasePopup::Hide() {
    SoundManager::Instance()->PlaySound(strClickBack);
    HideAndSave();
}

void BasePopup::OnDisable() {
    Leave();
}

void BasePopup::Leave() {
    m_timeHold.Release();
    // Repeated calls are normal: Close leaves by itself and again through HideAndSave, and
    // switching the object off brings OnDisable. Only the first may lower the count.
    if (!std::exchange(m_isOpen, false)) return;
    int& open = Global<OpenPopups>().count;
    open = std::max(open - 1, 0);
    if (open == 0) frame_loop::pacing().drawInterval = 1;
}

void BasePopup::HideAndSave() {
    Leave();
    SetActive(false);
    if (CommonDefine::curState == CommonDefine::GameSate::Town) UserData::Save();
}
