/*
 * Shows the passives of the run in two grids, one for those with a cool-down and one for the rest.
 * UIBuffBottom makes a slot when a kind first appears and fills the same slot again for later
 * levels. A cool-down slot starts its clock when CoolTimeCheck reaches it: a tween fills the
 * picture from 0 to 1, and its end makes the passive ready again or, for the shield, gives back a
 * point.
 */
#include "battle_ui/hud/passive_bar.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "battle_ui/popup/ui_helpers.h"
#include "foundation/table/entities.h"

namespace {

std::string LevelText(int level) {
    return fmt::format("Lv.{0}", level);
}

}  // namespace

void UISlotBuffBottom::Describe(Schema<UISlotBuffBottom>& schema) {
    schema.Required("ImageIcon", &UISlotBuffBottom::ImageIcon);
    schema.Required("textLv", &UISlotBuffBottom::textLv);
    schema.Optional("textTitle", &UISlotBuffBottom::textTitle);
    schema.Optional("textDesc", &UISlotBuffBottom::textDesc);
}

void UISlotBuffBottom::SetData(int lv, std::string_view imagePath) {
    object()->SetActive(true);
    ShowPicture(ImageIcon, imagePath);
    textLv->text(LevelText(lv));
}

// Needs textTitle and textDesc, which the schema leaves optional. The entity's Value serves both
// as the level and as the number in the description.
void UISlotBuffBottom::SetData(const ItemPassiveEntity& param) {
    SetData(param.Value, param.Image);
    textTitle->text(Localized(param.Name));
    textDesc->text(FormatText(Localized(param.Desc), param.Value));
}

void UISlotBuffCoolTime::Describe(Schema<UISlotBuffCoolTime>& schema) {
    schema.Required("ImageIcon", &UISlotBuffCoolTime::ImageIcon);
    schema.Required("imageFill", &UISlotBuffCoolTime::imageFill);
    schema.Required("textLv", &UISlotBuffCoolTime::textLv);
}

void UISlotBuffCoolTime::SetData(std::shared_ptr<UserData::UseItemPassive> param, eItemPassive kind) {
    m_itemPassive = std::move(param);
    m_itemPassive->IsReady = true;
    m_eItemPassive = kind;
    m_CoolTime = m_itemPassive->CoolTime;
    object()->SetActive(true);
    ShowPicture(ImageIcon, m_itemPassive->imagePath);
    imageFill->sprite(ImageIcon->sprite());
    // A refill still running for the former level would go on writing over the full picture.
    tween::KillAll(imageFill);
    imageFill->fillAmount(1.0f);
    textLv->text(LevelText(m_itemPassive->Lv));
}

void UISlotBuffCoolTime::FillAmountTime() {
    if (m_eItemPassive == eItemPassive::SHIELD_RETIME) return RecoverShield();
    // A change of equipment makes the run's states anew, and the clock must follow the one that counts.
    if (const auto current = UserData::TryGetItemSkillPassive(m_eItemPassive)) m_itemPassive = current;
    // Takes the readiness and starts the clock in one step. A call during the refill finds IsReady
    // false and leaves the clock as it is.
    if (!std::exchange(m_itemPassive->IsReady, false)) return;
    // The callback reads m_itemPassive when the tween ends, so it readies the state that the slot
    // holds by then.
    Refill(m_CoolTime, Bind(this, [this] { m_itemPassive->IsReady = true; }));
}

// Gives back one point per refill. A picture below 1 means that a refill is running, and a further
// call must not restart it. At the end of a refill the picture is at 1 again, so the call through
// UpdateShield can start the next: from 1 point of 3 it takes two refills, and then the picture
// stays full.
void UISlotBuffCoolTime::RecoverShield() {
    if (UserData::Shield() >= UserData::MaxShield()) {
        tween::KillAll(imageFill);
        imageFill->fillAmount(1.0f);
    } else if (imageFill->fillAmount() >= 1.0f) {
        Refill(UserData::RecoveryShieldTime(), Bind(this, [] {
                   UserData::AddShield();
                   UIGameManager::Instance()->UpdateShield();
               }));
    }
}

void UISlotBuffCoolTime::Refill(float seconds, Callback<> whenFull) {
    imageFill->fillAmount(0.0f);
    // Linear, so the picture shows the share of the time that has passed: half full after 4 of 8
    // seconds.
    tween::FillAmount(imageFill, 1.0f, seconds).SetEase(Ease::Linear).OnComplete(std::move(whenFull));
}

void UISlotBuffIcon::Describe(Schema<UISlotBuffIcon>& schema) {
    schema.Optional("btnBuff", &UISlotBuffIcon::btnBuff);
    schema.Required("imageOutLine", &UISlotBuffIcon::imageOutLine);
    schema.Required("Icon", &UISlotBuffIcon::Icon);
    schema.Optional("desc", &UISlotBuffIcon::desc);
}

void UISlotBuffIcon::SetIcon(std::string_view path, const Color& color) {
    imageOutLine->color(color);
    ShowPicture(Icon, path);
}

void UIBuffBottom::Describe(Schema<UIBuffBottom>& schema) {
    schema.Required("slot", &UIBuffBottom::slot);
    schema.Required("slotCoolTime", &UIBuffBottom::slotCoolTime);
    schema.Required("grid", &UIBuffBottom::grid);
    schema.Required("gridCool", &UIBuffBottom::gridCool);
}

void UIBuffBottom::Start() {
    // The slot is the pattern for the copies and is not itself shown; SetData switches each copy
    // on.
    Show(slot, false);
    for (const auto& [kind, state] : UserData::m_dicItemPassive) ShowPassive(kind, state);
}

void UIBuffBottom::AddBuff(const ItemPassiveEntity& param) {
    // The run's state is changed first, because the slot shows what is read back from it.
    UserData::AddItemPassive(param);
    ShowPassive(param.Type, UserData::GetDicItemSkillPassive(param.Type));
}

void UIBuffBottom::ShowPassive(eItemPassive kind, const std::shared_ptr<UserData::UseItemPassive>& state) {
    const auto key = static_cast<uint32_t>(kind);
    if (state->CoolTime > 0.0f) {
        if (!m_dicCoolTime.contains(key)) m_dicCoolTime[key] = Instantiate(slotCoolTime, {.parent = gridCool});
        // The slot shares the state with UserData, so an IsReady set by the clock is seen there
        // too.
        m_dicCoolTime[key]->SetData(state, kind);
    } else {
        if (!m_dicBuff.contains(key)) m_dicBuff[key] = Instantiate(slot, {.parent = grid});
        m_dicBuff[key]->SetData(state->Lv, state->imagePath);
    }
}

void UIBuffBottom::CoolTimeCheck(uint32_t id) {
    if (m_dicCoolTime.contains(id)) m_dicCoolTime[id]->FillAmountTime();
}
