/*
 * Fills a place for a buff, a box that confirms a removal, and a row of passive icons. The place
 * and the box subscribe to their buttons once, in Start, and pass clicks on to callbacks that
 * their owner sets. SetData may run again at any time: the place's click handler reads the id and
 * index at the click, so it reports the latest ones.
 */
#include "battle_ui/run_popups/buff_slots.h"

#include "battle_ui/run_popups/popup_support.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"

using namespace run_popups;

namespace {
constexpr size_t kLeastSkillIcons = 2;
}

void UISlotRuneRemove::Describe(Schema<UISlotRuneRemove>& schema) {
    schema.NeverPlaced("nothing fills it, and no panel of the game holds it");
    schema.Required("sprDefault", &UISlotRuneRemove::sprDefault);
    schema.Required("imageIcon", &UISlotRuneRemove::imageIcon);
    schema.Required("textDesc", &UISlotRuneRemove::textDesc);
    schema.Optional("bntClick", &UISlotRuneRemove::bntClick);
}

void UISlotRuneRemove::Start() {
    if (!bntClick) return;
    bntClick->onClick.Subscribe(Bind(this, [this] {
        // An id of 0 marks an empty place, whose clicks are ignored.
        if (m_id != 0) eventCallback(m_id, m_index);
    }));
}

void UISlotRuneRemove::SetData(const AishaBuffEntity* param, int index) {
    // Only the id is kept, not the pointer, so the entity need not outlive the call for the slot's
    // sake.
    m_id = param ? param->ID : 0;
    m_index = index;
    textDesc->text(param ? Localized(param->Name) : "-");
    imageIcon->sprite(param ? content::LoadResource<Sprite>(param->Image) : sprDefault);
}

void UISlotRemoveMessage::Describe(Schema<UISlotRemoveMessage>& schema) {
    schema.NeverPlaced("nothing fills it, and no panel of the game holds it");
    schema.Required("imagIcon", &UISlotRemoveMessage::imagIcon);
    schema.Required("textTitle", &UISlotRemoveMessage::textTitle);
    schema.Required("textDesc", &UISlotRemoveMessage::textDesc);
    schema.Required("btnRemoveClose", &UISlotRemoveMessage::btnRemoveClose);
    schema.Required("btnRemove", &UISlotRemoveMessage::btnRemove);
}

void UISlotRemoveMessage::Start() {
    btnRemoveClose->onClick.Subscribe(Bind(this, [this] { SetActive(false); }));
    btnRemove->onClick.Subscribe(Bind(this, [this] {
        // The callback runs while the box is still shown. Since the box is hidden afterwards, a
        // callback that shows it again at once would have no lasting effect.
        eventRemove();
        SetActive(false);
    }));
}

void UISlotRemoveMessage::SetData(const AishaBuffEntity& param) {
    ShowPicture(imagIcon, param.Image);
    textTitle->text(Localized(param.Name));
    textDesc->text(BuffDescription(param));
}

void UISlotSkill::Describe(Schema<UISlotSkill>& schema) {
    schema.NeverPlaced("nothing fills it, and no panel of the game holds it");
    schema.Required("sprDefault", &UISlotSkill::sprDefault);
    schema.Required("imageIcon", &UISlotSkill::imageIcon);
}

void UISlotSkill::SetData() {
    size_t next = 0;
    for (const auto& [kind, passive] : UserData::GetDicItemSkillPassive()) {
        // Passives beyond the number of icons are left out; without this check the access below
        // would throw.
        if (next == imageIcon.size()) break;
        ShowPicture(imageIcon.at(next++), DataTableHelper::GetItemPassiveBuff(static_cast<uint32_t>(kind)).Image);
    }
    // Continues where the passives ended: with one passive, icon 0 shows it and icon 1 gets the
    // default, while from two passives on nothing is left to do. The template must hold at least
    // two icons, or the access throws.
    for (; next < kLeastSkillIcons; ++next) imageIcon.at(next)->sprite(sprDefault);
}
