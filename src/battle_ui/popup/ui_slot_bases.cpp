/*
 * Fills list rows with localised texts and an icon, and binds the template references of three row
 * classes. The title and description setters all turn their key into text through TextOf.
 */
#include "battle_ui/popup/ui_slot_bases.h"

#include "foundation/common/zl_string.h"
#include "foundation/device/localize_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

// Keeps an empty key away from the localisation table. LocalizeString itself makes no such
// exception and looks up whatever it is given.
std::string TextOf(std::string_view key) {
    return key.empty() ? "" : UIScrollerSlotBase::LocalizeString(key);
}

}  // namespace

void UIScrollerSlotBase::Describe(Schema<UIScrollerSlotBase>& schema) {
    schema.Optional("textTitle", &UIScrollerSlotBase::textTitle);
    schema.Optional("textDesc", &UIScrollerSlotBase::textDesc);
    schema.Optional("imageIcon", &UIScrollerSlotBase::imageIcon);
}

// A template may leave the icon out, but the setters here use their references unchecked: a row
// must have the part that it is asked to fill.
void UIScrollerSlotBase::SetSprite(Asset<Sprite> sprite) {
    imageIcon->sprite(std::move(sprite));
}

std::string UIScrollerSlotBase::LocalizeString(std::string_view key) {
    return LocalizeManager::Instance()->GetUIValue(key);
}

void UIScrollerSlotBase::SetTitle(std::string_view key) {
    textTitle->text(TextOf(key));
}

void UIScrollerSlotBase::SetDesc(std::string_view key) {
    textDesc->text(TextOf(key));
}

void UIScrollerSlotBase::SetDescReplace(std::string_view key) {
    // The spaces are replaced in the finished text, after the lookup, so the key itself reaches
    // the table unchanged.
    textDesc->text(ZLString::Unbreakable(TextOf(key)));
}

// Only binds the references. All four are optional, so a subclass has to know which of them its
// template provides.
void UISlotBase::Describe(Schema<UISlotBase>& schema) {
    schema.Optional("title", &UISlotBase::title);
    schema.Optional("Desc", &UISlotBase::Desc);
    schema.Optional("Icon", &UISlotBase::Icon);
    schema.Optional("btnClick", &UISlotBase::btnClick);
}

void UISlotBuff::Describe(Schema<UISlotBuff>& schema) {
    schema.NeverPlaced("nothing in the game refers to it");
    schema.Optional("bntSlot1", &UISlotBuff::bntSlot1);
    schema.Optional("bntSlot2", &UISlotBuff::bntSlot2);
    schema.Optional("bntSlot3", &UISlotBuff::bntSlot3);
}
