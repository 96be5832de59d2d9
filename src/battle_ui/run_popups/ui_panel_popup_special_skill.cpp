/*
 * Offers special skills that fit the class of the equipped weapon, as new skills or as upgrades of
 * held ones. The panel draws a row for each slot, and the slot shows what a press would give. The
 * press adds the skill for the character it belongs to and then calls back, which closes the
 * popup.
 */
#include "battle_ui/run_popups/ui_panel_popup_special_skill.h"

#include "battle_ui/run_popups/popup_support.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"

using namespace run_popups;

void UISlotSpecialItem::Describe(Schema<UISlotSpecialItem>& schema) {
    schema.Required("imageCharacter", &UISlotSpecialItem::imageCharacter);
    schema.Required("sprites", &UISlotSpecialItem::sprites);
    schema.Required("ImageIcon", &UISlotSpecialItem::ImageIcon);
    schema.Required("textLv", &UISlotSpecialItem::textLv);
    schema.Required("textDamage", &UISlotSpecialItem::textDamage);
    schema.Required("objLevelUp", &UISlotSpecialItem::objLevelUp);
    schema.Required("textTitle", &UISlotSpecialItem::textTitle);
    schema.Required("textDesc", &UISlotSpecialItem::textDesc);
    schema.Required("btnClick", &UISlotSpecialItem::btnClick);
    schema.Command("OnClickFunction", &UISlotSpecialItem::OnClickFunction);
}

void UISlotSpecialItem::Start() {
    btnClick->onClick.Subscribe(Bind(this, &UISlotSpecialItem::OnClickFunction));
}

void UISlotSpecialItem::SetData(const SpecialSkillEntity& param) {
    const auto held = UserData::TryGetSpecialSkillData(param.ID);
    // A copy, so the upgrade below only previews the next level; the held skill stays as it is
    // until the card is pressed. A skill not yet held is shown as its table row defines it.
    UserData::SpecialSkill offered = held ? *held : UserData::SpecialSkill(param);
    if (held) offered.UpGrade();

    ShowPicture(ImageIcon, param.Image);
    objLevelUp->SetActive(held != nullptr);
    textLv->text(fmt::format("Lv.{}", offered.Lv));
    // The damage is printed as stored, without conversion: 150 reads "150%".
    textDamage->text(fmt::format("{}%", offered.Damage));
    textTitle->text(Localized(param.Name));
    textDesc->text(Localized(param.Desc));
    // `at` throws when a character has no portrait in the list, rather than reading past its end.
    imageCharacter->sprite(sprites.at(static_cast<size_t>(param.eCharacter)));
    // Only the address is kept, so the row must outlive the slot's use of it. A temporary passed
    // to SetData would leave it dangling.
    m_special = &param;
}

void UISlotSpecialItem::OnClickFunction() {
    // Before SetData there is nothing to grant, so a press does nothing and the popup stays open.
    if (!m_special) return;
    // Every character other than Aisha takes the second branch.
    if (m_special->eCharacter == eSkin::Aisha) {
        UserData::AddSpecialSkillAisha(*m_special);
    } else {
        UserData::AddSpecialSkillApro(*m_special);
    }
    eventCallback();
}

void UIPanelPopupSpecialSkill::Describe(Schema<UIPanelPopupSpecialSkill>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("slotSpecial", &UIPanelPopupSpecialSkill::slotSpecial);
}

void UIPanelPopupSpecialSkill::SetData() {
    // The weapon is used without a check, so one must be equipped when the popup is filled.
    const WeaponClassType weaponClass = UserData::GetWeapon()->classType();
    const auto rows = DrawCards(*this, slotSpecial.size(), DataTableHelper::GetSpecialSkillList(),
                                [=](const SpecialSkillEntity& row) { return row.eClassType == weaponClass; });
    for (size_t i = 0; i < slotSpecial.size(); ++i) {
        slotSpecial[i]->SetData(*rows[i]);
        slotSpecial[i]->eventCallback = Bind(this, [this] { Close(); });
    }
}
