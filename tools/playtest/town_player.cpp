#include "playtest/town_player.h"

#include "battle_ui/tutorials/gesture_tutorials.h"
#include "playtest/screen.h"
#include "playtest/touches.h"
#include "town/buffs/buff_list.h"
#include "town/buffs/ui_slot_inven_aisha_equip.h"
#include "town/common/town_ui.h"
#include "town/inventory/equipment_sets.h"
#include "town/lobby/ui_lobby.h"
#include "town/stages/ui_panel_popup_stagelist.h"

namespace playtest {
namespace {

constexpr Vector2 kSwipeFrom{540.0f, 500.0f};
constexpr Vector2 kSwipeTo{540.0f, 720.0f};
constexpr float kSwipeSeconds = 0.1f;
constexpr float kGlanceSeconds = 0.25f;
constexpr int kLastWaveStage = UIPanelPopupStagelist::m_maxStage;
constexpr int kFullEnchant = 5;
constexpr std::array kChapterButtons{"Chapters/Cemetery", "Chapters/Caves", "Chapters/Mine", "Chapters/Crypt"};

bool IsThere(std::string_view object) {
    return !FindAll(object).empty();
}

bool IsTappable(std::string_view object) {
    return IsThere(object) && WhyNotTappable(Find(object)).empty();
}

/// The first chapter whose story is not told; at the end, the last.
int CurrentChapter() {
    int chapter = 0;
    while (chapter < UILobby::kChapterCount - 1 && UserData::IsStoryChapterClear(chapter)) ++chapter;
    return chapter;
}

/// The first wave chapter that is not beaten, but none beyond the story's.
int WaveChapter() {
    int chapter = 0;
    while (chapter < CurrentChapter() && UserData::IsStageOpen(chapter, kLastWaveStage)) ++chapter;
    return chapter;
}

int SpareDiamonds() {
    return UserData::User().Diamond - DataTableHelper::GetItemDungeon().at(CurrentChapter()).Price;
}

int Strength(const EquipEntity& piece) {
    return piece.ATK + piece.DEF + piece.HP;
}

/// The strongest piece of the worn one's type that is owned, or else that of the same set as the weapon if it is
/// stronger still and can be paid for.
const EquipEntity& BestPiece(const ItemInfo& worn) {
    const auto& set = DataTableHelper::GetSetItemID(UserData::GetWeapon()->ID);
    const EquipEntity* best = &DataTableHelper::GetEquipItem(worn.ID);
    for (const EquipEntity& piece : DataTableHelper::GetEquipItem()) {
        if (piece.Equiptype != best->Equiptype || Strength(piece) <= Strength(*best)) continue;
        const bool completes = std::find(set.begin(), set.end() - 1, piece.ID) != set.end() - 1;
        if (UserData::IsEquipItem(piece.ID) || (completes && piece.Buy <= SpareDiamonds())) best = &piece;
    }
    return *best;
}

bool CanEnchant(const ItemInfo& item) {
    if (item.Enchant >= kFullEnchant) return false;
    const bool takesSecond = item.eEquipType == eEQUIPTYPE::ARMOR || item.eEquipType == eEQUIPTYPE::BOOTS;
    const MakeData& need = DataTableHelper::GetEnchantMakeData(item.Grade, item.Enchant).at(takesSecond ? 1 : 0);
    return UserData::GetGoodsItemCount(need.makeData->ID) >= need.Count &&
           UserData::User().Gold >= DataTableHelper::GetUpgrade(item.Grade, item.Enchant).Buy;
}

template <class Entry>
Ref<SceneObject> ButtonOfEntry(size_t index) {
    return scene::FindComponents<Entry>().at(index)->template GetComponentInChildren<Button>()->object();
}

}  // namespace

bool TownPlayer::IsAtCamp() {
    // Any tab leads back to the camp's.
    return UILobby::Instance_noneCreate() && (IsTappable("SetOut") || IsTappable("BattleTab"));
}

bool TownPlayer::IsLessonOpen() {
    return static_cast<bool>(scene::FindComponent<DragTutorial>());
}

bool TownPlayer::FollowTutorial() {
    if (IsLessonOpen()) {
        Drag(m_run, kSwipeFrom, kSwipeTo, kSwipeSeconds);
        return true;
    }
    if (IsTappable("Enchant")) {
        Press(IsThere("UIPanelPopupEquipDetail/Pointer") ? "Enchant" : "UIPanelPopupEquipDetail/Close");
        return true;
    }
    for (const char* button : {"ToInventory", "ToBattle", "ToStory", "Fight", "Go"}) {
        if (!IsTappable(button)) continue;
        Press(button);
        return true;
    }
    return false;
}

void TownPlayer::GoShopping() {
    ClaimQuests();
    ClaimChapterRewards();
    Press("InventoryTab");
    ImproveGear();
    Press("CompanionTab");
    EquipBuffs();
    Press("BattleTab");
}

void TownPlayer::SetOut() {
    const int chapter = CurrentChapter();
    if (UserData::IsStageOpen(chapter, kLastWaveStage) && !UserData::IsStoryChapterClear(chapter) &&
        SpareDiamonds() >= 0) {
        Press("StoryTab");
        return Press(fmt::format("Ticket[{}]/Enter", chapter));
    }
    SelectChapter(WaveChapter());
    // Resting by the fire is free.
    m_run.Wait(UserData::MaxHp() - UserData::HP());
    Press("SetOut");
    Press("Fight");
}

void TownPlayer::ClaimQuests() {
    if (!IsThere("Quests/Dot")) return;
    Press("Side/Quests");
    while (IsThere("Quest/Claim")) Press("Quest/Claim");
    Press("UIPanelPopupQuest/Close");
}

void TownPlayer::ClaimChapterRewards() {
    for (int chapter = 0; chapter < UILobby::kChapterCount; ++chapter) {
        const auto progress = UserData::GetBattleStageData(chapter);
        const auto rewards = DataTableHelper::GetStageRewardList(chapter);
        for (size_t i = 0; progress && i < rewards.size(); ++i) {
            if (progress->IsReward(rewards[i]->ID) || rewards[i]->StageIndex > progress->StageClearNum) continue;
            SelectChapter(chapter);
            Press("SetOut");
            Press(ButtonOfEntry<UISlotStageReward>(i));
            Press("UIPanelPopupInAppReward/OK");
            Press("UIPanelPopupStagelist/Close");
        }
    }
}

void TownPlayer::ImproveGear() {
    for (const auto worn : {&UserData::GetWeapon, &UserData::GetArmor, &UserData::GetBoots, &UserData::GetGloves}) {
        const EquipEntity& piece = BestPiece(*worn());
        if (!UserData::IsEquipItem(piece.ID)) {
            OpenPiece(piece);
            Press("UIPanelPopupEquipBuy/Buy");
            Press("UIPanelPopupInAppReward/OK");
        }
        if (worn()->ID != piece.ID) {
            OpenPiece(piece);
            Press("UIPanelPopupEquipDetail/Equip");
        }
        if (!CanEnchant(*worn())) continue;
        OpenPiece(piece);
        while (CanEnchant(*worn())) Press("UIPanelPopupEquipDetail/Enchant");
        Press("UIPanelPopupEquipDetail/Close");
    }
}

void TownPlayer::OpenPiece(const EquipEntity& piece) {
    size_t index = 0;
    for (const SetItemEntity& set : DataTableHelper::GetSetItem()) {
        for (const uint32_t id : set.EquipSlots()) {
            if (id == piece.ID) return Press(ButtonOfEntry<UISlotEquipItem>(index));
            ++index;
        }
    }
}

void TownPlayer::EquipBuffs() {
    for (size_t slot = 0; slot < scene::FindComponents<UISlotInvenAishaEquip>().size(); ++slot) {
        // The list of a slot holds the buffs of its cost, in table order.
        const auto listed = RowsWhere(DataTableHelper::GetAishaBuffList(), [slot](const AishaBuffEntity& row) {
            return row.Cost == static_cast<int>(slot) + 1;
        });
        const auto owned =
            std::ranges::find_if(listed, [](auto row) { return UserData::TryGetAishaBuff(row->ID) != nullptr; });
        const bool filled = std::ranges::any_of(listed, [](auto row) { return UserData::IsEquipAishaBuff(row->Type); });
        if (filled || owned == listed.end()) continue;
        Press(ButtonOfEntry<UISlotInvenAishaEquip>(slot));
        Press(ButtonOfEntry<UISlotEquipAishaBuff>(owned - listed.begin()));
        Press("UIPanelPopupAishaBuy/Equip");
    }
}

void TownPlayer::SelectChapter(int chapter) {
    if (UserData::s_SelectChapter != chapter) Press(kChapterButtons.at(chapter));
}

void TownPlayer::Press(std::string_view object) {
    Press(Find(object));
}

void TownPlayer::Press(Ref<SceneObject> object) {
    Tap(m_run, object);
    m_run.Wait(kGlanceSeconds);
    const Ref<UILobby> lobby = UILobby::Instance_noneCreate();
    while (lobby && lobby->IsFadInOut) m_run.Step();
}

}  // namespace playtest
