/*
 * Runs the pause menu and its settings. Start reads the stored values from LocalData to draw the
 * controls, and a later press or drag passes the new value to the sound manager or to the running
 * dungeon's camera. The four on/off pairs share WireSwitch and differ only in their key and in the
 * function that applies them. Leaving goes through AskToLeave, which asks first only during a run,
 * and ends in LeaveScene, which settles the drops, clears the run and loads the next scene.
 */
#include "battle_ui/run_popups/ui_panel_popup_pause.h"

#include "battle_ui/popup/popup_ui.h"
#include "battle_ui/popup/ui_helpers.h"
#include "battle_ui/popup/ui_panel_popup_notify.h"
#include "battle_ui/run_popups/popup_support.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/device/fade_in_out.h"
#include "foundation/device/local_data.h"
#include "foundation/device/sound_manager.h"
#include "foundation/profile/user_data.h"
#include "platform/render/camera.h"
#include "platform/services/services.h"
#include "platform/ui/slider.h"

namespace {

using DataType = LocalData::DataType;

// Below the 0.7 that the sound manager starts the effects at: switched off and on again, they come back a little
// quieter.
constexpr float kEffectsVolume = 0.6f;
// The floor for the slider: a position of 30 gives 0.3, which is raised to 0.5 before it is
// applied.
constexpr float kLeastRenderScale = 0.5f;
// The slider counts in percent and the stored scale is a fraction, so 75 on the slider is 0.75 in
// LocalData.
constexpr float kPercent = 100.0f;

// Off is only a volume of zero; nothing here stops or restarts the track.
void ApplyMusic(bool isOn) {
    SoundManager::Instance()->SetVolumeBGM(isOn ? 1.0f : 0.0f);
}

void ApplyEffects(bool isOn) {
    SoundManager::Instance()->SetVolumeSFX(isOn ? kEffectsVolume : 0.0f);
}

// The town has no game camera. What is stored there takes effect in the next dungeon.
void ApplyBloom(bool isOn) {
    if (const auto dungeon = InGameManager::Instance_noneCreate()) dungeon->CameraBolom(isOn);
}

void ApplyFog(bool isOn) {
    if (const auto dungeon = InGameManager::Instance_noneCreate()) dungeon->CameraFog(isOn);
}

// With a dungeon running, the scale goes to its manager and this function writes nothing itself.
// Without one it is stored directly, and WireRenderScale reads it when a pause popup next starts.
void ApplyRenderScale(float scale) {
    if (const auto dungeon = InGameManager::Instance_noneCreate()) return dungeon->CameraRenderScale(scale);
    LocalData::Instance()->SaveFloat(DataType::RenderScale, scale);
}

}  // namespace

// Start uses the required fields without a null check, so making one of them optional would also
// need a check there.
void UIPanelPopupPause::Describe(Schema<UIPanelPopupPause>& schema) {
    schema.Inherit<BasePopup>();
    schema.Optional("fadeOut", &UIPanelPopupPause::fadeOut);
    schema.Required("btnMenu", &UIPanelPopupPause::btnMenu);
    schema.Required("btnReStart", &UIPanelPopupPause::btnReStart);
    schema.Required("btnSetting", &UIPanelPopupPause::btnSetting);
    schema.Optional("btnResume", &UIPanelPopupPause::btnResume);
    schema.Required("btnSettingClose", &UIPanelPopupPause::btnSettingClose);
    schema.Required("Objsetting", &UIPanelPopupPause::Objsetting);
    schema.Required("btnOnMusic", &UIPanelPopupPause::btnOnMusic);
    schema.Required("btnOffMusic", &UIPanelPopupPause::btnOffMusic);
    schema.Required("btnOnSFX", &UIPanelPopupPause::btnOnSFX);
    schema.Required("btnOffSFX", &UIPanelPopupPause::btnOffSFX);
    schema.Required("sliderRender", &UIPanelPopupPause::sliderRender);
    schema.Required("btnOnBloom", &UIPanelPopupPause::btnOnBloom);
    schema.Required("btnOffBloom", &UIPanelPopupPause::btnOffBloom);
    schema.Required("btnOnFog", &UIPanelPopupPause::btnOnFog);
    schema.Required("btnOffFog", &UIPanelPopupPause::btnOffFog);
    schema.Required("bntAchievements", &UIPanelPopupPause::bntAchievements);
    schema.Required("btnLeaderboards", &UIPanelPopupPause::btnLeaderboards);
    schema.Optional("objLoadind", &UIPanelPopupPause::objLoadind);
}

void UIPanelPopupPause::Start() {
    BasePopup::Start();
    Objsetting->SetActive(false);
    Show(btnReStart, false);
    btnMenu->onClick.Subscribe(Bind(this, &UIPanelPopupPause::AskToLeave));
    btnSetting->onClick.Subscribe(Bind(this, [this] { Objsetting->SetActive(true); }));
    btnSettingClose->onClick.Subscribe(Bind(this, [this] { Objsetting->SetActive(false); }));
    bntAchievements->onClick.Subscribe(Bind(this, [] { services::games().ShowAchievements(); }));
    btnLeaderboards->onClick.Subscribe(Bind(this, [] { services::games().ShowLeaderboards(""); }));

    // The button for the "on" state comes first. Swapping a pair would invert both what is drawn
    // and what a press does.
    WireSwitch(btnOnMusic, btnOffMusic, DataType::BgmOn, &ApplyMusic);
    WireSwitch(btnOnSFX, btnOffSFX, DataType::SfxOn, &ApplyEffects);
    WireSwitch(btnOnBloom, btnOffBloom, DataType::Bloom, &ApplyBloom);
    WireSwitch(btnOnFog, btnOffFog, DataType::Fog, &ApplyFog);
    WireRenderScale();
}

void UIPanelPopupPause::WireSwitch(Ref<Button> on, Ref<Button> off, DataType setting, void (*apply)(bool isOn)) {
    // The buttons are captured by value because the click handlers run long after WireSwitch has
    // returned. The same holds for the key and the function pointer that `turn` copies.
    const auto draw = [on, off](bool isOn) {
        Show(on, isOn);
        Show(off, !isOn);
    };
    const auto turn = [=](bool isOn) {
        // Stored inverted: 0 means on and 1 means off. A press on `off` calls turn(true) and
        // writes 0, which the check at the end of this method reads as on. A key that loads as 0
        // therefore counts as on.
        LocalData::Instance()->SaveInt(setting, isOn ? 0 : 1);
        apply(isOn);
        draw(isOn);
    };
    on->onClick.Subscribe(Bind(this, [turn] { turn(false); }));
    off->onClick.Subscribe(Bind(this, [turn] { turn(true); }));
    // Draws the buttons without calling `apply`, so starting the popup changes neither the volume
    // nor the camera.
    draw(LocalData::Instance()->LoadInt(setting) <= 0);
}

void UIPanelPopupPause::WireRenderScale() {
    // The value is set before the handler is subscribed, so filling the slider is not taken for a
    // change by the player. A stored 0.8 shows as 80.
    sliderRender->value(LocalData::Instance()->LoadFloat(DataType::RenderScale, RenderPipeline::kDefaultRenderScale) *
                        kPercent);
    sliderRender->onValueChanged.Subscribe(
        Bind(this, [](float percent) { ApplyRenderScale(std::clamp(percent / kPercent, kLeastRenderScale, 1.0f)); }));
}

void UIPanelPopupPause::AskToLeave() {
    // Outside a run there is nothing to lose; inside one, a single tap should not end it.
    if (!InGameManager::Instance_noneCreate()) return LeaveScene();
    PlayUiSound(strClick);
    const Ref<UIPanelPopupNotify> question = PopupUI::Instance()->GetHiddenPanel<UIPanelPopupNotify>();
    question->Active(0.0f);  // the fight stays frozen behind the question
    question->SetData(Localized("UI_RUN_TO_TOWN"), Localized("UI_RUN_LEAVE_ASK"),
                      UIPanelPopupNotify::eBtnType::TwoButton);
    // The question is captured by value, as this function has returned by the time the player
    // answers. Both callbacks are assigned anew at each asking.
    question->callbackOk = Bind(this, [this, question] {
        question->SetActive(false);
        LeaveScene();
    });
    question->callbackCancel = Bind(this, [question] { question->Hide(); });
}

void UIPanelPopupPause::LeaveScene() {
    // This and the scene marker are read before ClearData, because both are needed after the run
    // has been wiped.
    const bool isOpening = UserData::User().curTutoEvent == StoryTutoEvent::FirstStart;
    const int sceneMarker = UserData::User().SceneState;
    // Leaving ends the run. What it found stays the player's, as it does when the fighter falls.
    run_popups::HandOverDrops();
    // Must come after the handover, which still needs the data of the run.
    UserData::ClearData();
    if (isOpening) {
        // The title must lead back into the opening, which has not been finished.
        UserData::SceneChange(sceneMarker);
        // Saved after the marker is put back, so that the profile on disk holds it too.
        UserData::Save();
    }
    scene::Load(isOpening ? "Title" : "Town");
}

void UIPanelPopupSettings::Describe(Schema<UIPanelPopupSettings>& schema) {
    schema.NeverPlaced("a spare settings panel that nothing in the game opens; the pause popup holds the settings");
    schema.Inherit<BasePopup>();
    schema.Required("btnClose", &UIPanelPopupSettings::btnClose);
}

void UIPanelPopupSettings::Start() {
    BasePopup::Start();
    btnClose->onClick.Subscribe(Bind(this, [this] { Close(); }));
}
