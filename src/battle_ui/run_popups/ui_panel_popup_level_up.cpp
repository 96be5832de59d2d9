/*
 * Spends stat points directly on the account's data and can put back the values from when the
 * popup was filled. A click on a slot passes its stat and cost to OnClickUp, which changes the
 * account and calls Draw. Draw then hands the new balance to every slot, so that the costs and
 * their colours stay current.
 */
#include "battle_ui/run_popups/ui_panel_popup_level_up.h"

#include "battle_ui/run_popups/popup_support.h"
#include "foundation/profile/user_data.h"

using namespace run_popups;

namespace {

struct StatInfo {
    // A pointer to the member lets one table serve both reading and raising a stat.
    int AproStat::*level;
    const char* description;
};

// In the order of `CommonDefine::Stat`.
constexpr std::array<StatInfo, 4> kStats{{
    {&AproStat::Str, "물리 데미지를 올려줍니다."},
    {&AproStat::Dex, "크리티컬 회피를 올려줍니다."},
    {&AproStat::Def, "스킬 및 마법 저항력을 올려줍니다."},
    {&AproStat::Con, "체력을 올려줍니다."},
}};
constexpr int kFirstStat = 0;
constexpr int kBaseCost = 2;
constexpr int kLevelsPerCostStep = 5;

// Returns a reference into the account, so incrementing the result raises the stat itself. A stat
// outside 0 to 3 makes at() throw.
int& LevelOf(int stat) {
    return UserData::User().aproStat.*kStats.at(stat).level;
}

}  // namespace

void UISlotStatUp::Describe(Schema<UISlotStatUp>& schema) {
    schema.Required("BtnStat", &UISlotStatUp::BtnStat);
    schema.Required("BtnUp", &UISlotStatUp::BtnUp);
    schema.Required("curValue", &UISlotStatUp::curValue);
    schema.Required("AddValue", &UISlotStatUp::AddValue);
    schema.Optional("colors", &UISlotStatUp::colors);
    schema.Required("eStat", &UISlotStatUp::eStat);
}

void UISlotStatUp::Start() {
    BtnStat->onClick.Subscribe(Bind(this, [this] { eventStat(static_cast<int>(eStat)); }));
    BtnUp->onClick.Subscribe(Bind(this, [this] {
        // Uses the balance and cost from the last SetData, and ignores the click when the points
        // do not suffice.
        if (m_BonustPoint >= iUseValue) eventUp(static_cast<int>(eStat), iUseValue);
    }));
}

void UISlotStatUp::SetData(int bonusPoint) {
    const int level = LevelOf(static_cast<int>(eStat));
    m_BonustPoint = bonusPoint;
    // Integer division raises the cost by one every five levels: levels 0 to 4 cost 2, levels 5 to
    // 9 cost 3, and level 12 costs 12 / 5 + 2 = 4.
    iUseValue = level / kLevelsPerCostStep + kBaseCost;
    curValue->text(std::to_string(level));
    AddValue->text(std::to_string(iUseValue));
    TintPrice(AddValue, bonusPoint >= iUseValue);
}

void UIPanelPopupLevelUp::Describe(Schema<UIPanelPopupLevelUp>& schema) {
    schema.NeverPlaced("opened only by the HUD's ShowLevelUP, which nothing in the game calls");
    schema.Inherit<BasePopup>();
    schema.Required("slotStatUp", &UIPanelPopupLevelUp::slotStatUp);
    schema.Optional("Title", &UIPanelPopupLevelUp::Title);
    schema.Required("Desc", &UIPanelPopupLevelUp::Desc);
    schema.Required("addBouns", &UIPanelPopupLevelUp::addBouns);
    schema.Required("btnReload", &UIPanelPopupLevelUp::btnReload);
}

void UIPanelPopupLevelUp::Start() {
    BasePopup::Start();
    btnReload->onClick.Subscribe(Bind(this, &UIPanelPopupLevelUp::Undo));
}

void UIPanelPopupLevelUp::SetData() {
    const AccountData& account = UserData::User();
    // These copies are what Undo returns to, so filling the popup again makes the current levels
    // the new starting point.
    m_Str = account.aproStat.Str;
    m_Dex = account.aproStat.Dex;
    m_Int = account.aproStat.Def;
    m_Con = account.aproStat.Con;
    m_BonsPoint = account.StatPoint;
    for (const Ref<UISlotStatUp>& slot : slotStatUp) {
        slot->eventStat = Bind(this, &UIPanelPopupLevelUp::OnClickStat);
        slot->eventUp = Bind(this, &UIPanelPopupLevelUp::OnClickUp);
    }
    Draw(kFirstStat);
}

void UIPanelPopupLevelUp::OnClickUp(int index, int useValue) {
    // Nothing here checks the balance; the slot has done so before it calls, and any other caller
    // has to do the same.
    UserData::User().StatPoint -= useValue;
    ++LevelOf(index);
    Draw(index);
}

void UIPanelPopupLevelUp::OnClickStat(int index) {
    Desc->text(kStats.at(index).description);
}

void UIPanelPopupLevelUp::Undo() {
    // Def is restored from m_Int, which is where SetData stored it.
    UserData::User().aproStat = {.Str = m_Str, .Dex = m_Dex, .Con = m_Con, .Def = m_Int};
    UserData::User().StatPoint = m_BonsPoint;
    Draw(kFirstStat);
}

void UIPanelPopupLevelUp::Draw(int describedStat) {
    const int points = UserData::User().StatPoint;
    // One purchase can make other stats too dear, so all slots are redrawn. With 3 points, costs
    // of 2 and 3 are both white; after 2 are spent, the 1 left turns both red.
    for (const Ref<UISlotStatUp>& slot : slotStatUp) slot->SetData(points);
    addBouns->text(std::to_string(points));
    OnClickStat(describedStat);
}
