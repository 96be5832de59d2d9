/*
 * Walks the player through one guided purchase in the status shop. `Start` shows the first step;
 * `Step_1` switches to the second, fills the list and gives the guided slot the first row. Buying
 * takes the materials, redraws the slot as bought and fires `eventCallback`, which reveals the
 * popup's close button. `SetData` must run on the guided slot before `Buy`, which uses the stored
 * row and the materials that `Draw` loaded.
 */
#include "town/tutorials/tutorial_enchant.h"

#include "town/common/town_ui.h"
#include "town/rewards/subtrac_goods.h"

using namespace town;

void TutorialEnchant_Slot::Describe(Schema<TutorialEnchant_Slot>& schema) {
    schema.Inherit<UISlotBase>();
    schema.Required("datas", &TutorialEnchant_Slot::datas);
    schema.Required("btnBuySuccess", &TutorialEnchant_Slot::btnBuySuccess);
    schema.Required("subtracGoods", &TutorialEnchant_Slot::subtracGoods);
    schema.Required("subtracUpGradeText", &TutorialEnchant_Slot::subtracUpGradeText);
    schema.Optional("textPrice", &TutorialEnchant_Slot::textPrice);
}

void TutorialEnchant_Slot::Start() {
    btnClick->onClick.Subscribe(Bind(this, &TutorialEnchant_Slot::Buy));
}

void TutorialEnchant_Slot::SetData(const StatusShopEntity& data) {
    // Keeps the address for `Buy`, so the row has to outlive the slot.
    m_statusShop = &data;
    if (Desc) Desc->text("");
    if (Icon) ShowPicture(Icon, data.Image);
    Draw(data, false);
}

void TutorialEnchant_Slot::Refresh(const StatusShopEntity& data) {
    Draw(data, true);
}

void TutorialEnchant_Slot::Draw(const StatusShopEntity& data, bool bought) {
    title->text(FormatText(Localized(data.Desc), UserData::GetEnchant(data.Type)));
    // Each recipe needs at least as many materials as `datas` has places, which is two; `at`
    // throws if one is missing.
    for (size_t i = 0; i < datas.size(); ++i) datas[i].SetData(DataTableHelper::GetMakeMaterial(data.MakeId).at(i));
    // The buy button and the success mark swap places, so once bought, the entry offers no button
    // for a second purchase.
    Show(btnClick, !bought);
    Show(btnBuySuccess, bought);
}

void TutorialEnchant_Slot::Buy() {
    PlayUiSound(BasePopup::strCashBuy);
    subtracGoods->SetDataSubtrac(0, false);
    subtracUpGradeText->SetUpGradeText(m_statusShop->Value);
    for (const MakeParam& need : datas) UserData::SubtractGoodsItem(need.id, need.Count);
    // Comes after the subtraction, so the redraw works from the account as the purchase left it.
    Refresh(*m_statusShop);
    eventCallback();
}

void TutorialEnchant::Describe(Schema<TutorialEnchant>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("btnStep1", &TutorialEnchant::btnStep1);
    schema.Required("TutorialStep", &TutorialEnchant::TutorialStep);
    schema.Required("slotUpGrade", &TutorialEnchant::slotUpGrade);
    schema.Required("tutoUpGradeSlot", &TutorialEnchant::tutoUpGradeSlot);
    schema.Required("TrGrid", &TutorialEnchant::TrGrid);
    schema.Required("QuestPos", &TutorialEnchant::QuestPos);
}

void TutorialEnchant::Start() {
    BasePopup::Start();
    btnStep1->onClick.Subscribe(Bind(this, &TutorialEnchant::Step_1));
    ShowStep(0);
}

void TutorialEnchant::ShowStep(size_t step) {
    // Shows one step and hides the rest; an index past the end would hide them all.
    for (size_t i = 0; i < TutorialStep.size(); ++i) Show(TutorialStep[i], i == step);
}

void TutorialEnchant::Step_1() {
    ShowStep(1);
    // Held by reference because the guided slot keeps the address of the first row after this
    // function returns; a local copy of the list would leave that pointer dangling.
    const std::vector<StatusShopEntity>& rows = DataTableHelper::GetListStatUp();
    for (size_t i = 0; i < rows.size(); ++i) EntryAt(m_entries, i, slotUpGrade, TrGrid)->SetData(rows[i]);
    // The same row also heads the list above. An empty table throws here, although the loop would
    // have passed over it quietly.
    tutoUpGradeSlot->SetData(rows.at(0));
    tutoUpGradeSlot->eventCallback = Bind(this, [this] { Show(BtnClose); });
}
