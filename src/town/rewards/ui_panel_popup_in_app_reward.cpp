/*
 * Shows one received reward at a time and keeps its glow turning. The setters all end in Announce,
 * which writes the text, brings the popup to the front and plays the sound. Icon serves sprites
 * that are at hand, ImageSkin serves a picture that is loaded by path, and Close releases only the
 * latter.
 */
#include "town/rewards/ui_panel_popup_in_app_reward.h"

#include "town/common/town_ui.h"

using namespace town;

namespace {
constexpr float kGlowDegreesPerSecond = 150.0f;
}

void UIPanelPopupInAppReward::Describe(Schema<UIPanelPopupInAppReward>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("sprites", &UIPanelPopupInAppReward::sprites);
    schema.Required("Icon", &UIPanelPopupInAppReward::Icon);
    schema.Required("ImageSkin", &UIPanelPopupInAppReward::ImageSkin);
    schema.Required("textValue", &UIPanelPopupInAppReward::textValue);
    schema.Required("TrFx", &UIPanelPopupInAppReward::TrFx);
}

void UIPanelPopupInAppReward::SetData(std::string_view imagePath, std::string_view name, int count) {
    // A count of 3 gives the name, a space and Times(3); a count of 0 gives the bare name.
    Announce(content::LoadResource<Sprite>(imagePath),
             count > 0 ? Localized(name) + " " + Times(count) : Localized(name));
}

void UIPanelPopupInAppReward::SetData(eInAppReward type, int value) {
    Announce(sprites[static_cast<size_t>(type)], Times(value));
}

void UIPanelPopupInAppReward::SetDataLoadAsset(std::string imagePath, std::string_view name) {
    Announce(nullptr, Localized(name));
    // Tells Close that there is a picture to release. Announce has to run first, because it hides
    // ImageSkin, which the callback shows again once the picture is there.
    IsLoadAsset = true;
    LoadPicture(ImageSkin, std::move(imagePath), Bind(this, [this] {
                    Show(ImageSkin);
                    ImageSkin->SetNativeSize();
                }));
}

void UIPanelPopupInAppReward::Announce(Asset<Sprite> picture, std::string_view text) {
    // The null test has to come before the sprite is moved away below.
    Show(Icon, picture != nullptr);
    Show(ImageSkin, false);
    Icon->sprite(std::move(picture));
    textValue->text(text);
    transform()->SetAsLastSibling();
    PlayUiSound(strTreauresReward);
}

void UIPanelPopupInAppReward::Update() {
    x += Clock::deltaTime() * kGlowDegreesPerSecond;
    TrFx->localEulerAngles({0.0f, 0.0f, -x});
}

void UIPanelPopupInAppReward::Close() {
    BasePopup::Close();
    // The exchange clears the flag, so a second Close does not release the picture again.
    if (std::exchange(IsLoadAsset, false)) ReleasePicture(ImageSkin);
}
