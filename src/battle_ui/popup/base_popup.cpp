#include "battle_ui/popup/base_popup.h"

#include "foundation/common/utility.h"
#include "foundation/device/sound_manager.h"
#include "foundation/profile/user_data.h"
#include "platform/ui/button.h"

namespace {
constexpr int kDrawIntervalWhileOpen = 2;
}

void BasePopup::Describe(Schema<BasePopup>& schema) {
    schema.Optional("BtnClose", &BasePopup::BtnClose);
    schema.Command("Close", &BasePopup::Close);
    schema.Command("Hide", &BasePopup::Hide);
}

void BasePopup::Start() {
    if (BtnClose) BtnClose->onClick.Subscribe(Bind(this, &BasePopup::Close));
}

void BasePopup::Active(float timeScale) {
    frame_loop::pacing().drawInterval = kDrawIntervalWhileOpen;
    UserData::SetTimeScale(timeScale);
    SetActive(true);
}

void BasePopup::Close() {
    SoundManager::Instance()->PlaySound(strClickBack);
    UserData::SetTimeScale(1.0f);
    frame_loop::pacing().drawInterval = 1;
    Utility::SafeInvoke(eventClose);
    eventClose = nullptr;
    HideAndSave();
}

void BasePopup::Hide() {
    SoundManager::Instance()->PlaySound(strClickBack);
    HideAndSave();
}

void BasePopup::HideAndSave() {
    SetActive(false);
    if (CommonDefine::curState == CommonDefine::GameSate::Town) UserData::Save();
}
