#pragma once

#include "battle_ui/popup/base_popup.h"
#include "foundation/device/local_data.h"

class Button;
class FadeInOut;
class Slider;

/// The pause menu of the dungeons and of the town, with the device's settings.
class UIPanelPopupPause : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupPause>& schema);

private:
    void Start() override;

    /// `on` shows while the feature is on, `off` while it is off, and a press on either turns it the other way.
    void WireSwitch(Ref<Button> on, Ref<Button> off, LocalData::DataType setting, void (*apply)(bool isOn));
    void WireRenderScale();
    void AskToLeave();
    void LeaveScene();

    Ref<FadeInOut> fadeOut;
    Ref<Button> btnMenu;
    Ref<Button> btnReStart;
    Ref<Button> btnSetting;
    Ref<Button> btnResume;
    Ref<Button> btnSettingClose;
    Ref<SceneObject> Objsetting;
    Ref<Button> btnOnMusic;
    Ref<Button> btnOffMusic;
    Ref<Button> btnOnSFX;
    Ref<Button> btnOffSFX;
    Ref<Slider> sliderRender;  // in percent
    Ref<Button> btnOnBloom;
    Ref<Button> btnOffBloom;
    Ref<Button> btnOnFog;
    Ref<Button> btnOffFog;
    Ref<Button> bntAchievements;
    Ref<Button> btnLeaderboards;
    Ref<SceneObject> objLoadind;
};

/// A settings panel that can only be closed.
class UIPanelPopupSettings : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupSettings>& schema);

private:
    void Start() override;

    Ref<Button> btnClose;
};
