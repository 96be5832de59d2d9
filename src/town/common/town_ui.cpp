/*
 * Gives the town's screens shared helpers for visibility, short texts, pictures and payments.
 * Allow pairs a check with the error sound, and PayDiamonds builds on it to add a notice and the
 * actual deduction.
 */
#include "town/common/town_ui.h"

#include "battle_ui/popup/ui_panel_popup_notify.h"
#include "foundation/base/asset_manager.h"
#include "town/lobby/ui_lobby.h"

namespace town {

void Show(Ref<SceneObject> object, bool shown) {
    object->SetActive(shown);
}

std::string Times(int count) {
    return fmt::format("x{}", count);
}

std::string OutOf(int part, int whole) {
    return fmt::format("{}/{}", part, whole);
}

float Share(float part, float whole) {
    // Avoids dividing by zero. The result is not capped: 5 of 4 gives 1.25.
    return whole == 0.0f ? 0.0f : part / whole;
}

void LoadPicture(Ref<Image> image, std::string address, Callback<> onLoaded) {
    // Emptied first, so the old picture does not linger while the new one loads. If the load
    // fails, the image stays empty and onLoaded is not called.
    ReleasePicture(image);
    AssetManager::Instance()->Load<Sprite>(std::move(address), Bind(image, [image, onLoaded](Asset<Sprite> picture) {
                                               if (!picture) return;
                                               image->sprite(std::move(picture));
                                               onLoaded();
                                           }));
}

void ReleasePicture(Ref<Image> image) {
    image->sprite(nullptr);
}

bool Allow(bool possible) {
    if (!possible) PlayUiSound(BasePopup::strErrorSound);
    return possible;
}

bool PayDiamonds(int price) {
    // A balance equal to the price is enough. When this returns true the diamonds are already
    // gone, so callers should make it their last check.
    if (!Allow(UserData::User().Diamond >= price)) {
        // The error sound alone leaves a new player tapping on; say what is missing.
        Open<UIPanelPopupNotify>()->SetData(
            Localized("UI_NOT_ENOUGH_DIAMONDS"),
            FormatText(Localized("UI_NOT_ENOUGH_DIAMONDS_DESC"), price, UserData::User().Diamond),
            UIPanelPopupNotify::eBtnType::OneButton);
        return false;
    }
    UILobby::SubtractDia(price);
    return true;
}

void PriceLook::Show(Ref<Button> button, Ref<Text> price, bool affordable) {
    static constexpr Color kOutOfReach{0.45f, 0.45f, 0.48f, 1.0f};
    const Ref<Image> plate = button->object()->GetComponent<Image>();
    // The original colours are stored once, before any tinting. Reading them again on a greyed
    // button would darken it further, 0.45 * 0.45 being about 0.2. For the same reason a PriceLook
    // should serve one button only.
    if (plate && !m_plate) m_plate = plate->color();
    if (!m_price) m_price = price->color();
    if (plate) plate->color(affordable ? *m_plate : *m_plate * kOutOfReach);
    price->color(affordable ? *m_price : kOutOfReach);
}

}  // namespace town
