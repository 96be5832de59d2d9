#include "playtest/town_player.h"

#include <optional>
#include <set>

#include "battle_ui/tutorials/gesture_tutorials.h"
#include "playtest/screen.h"
#include "playtest/touches.h"
#include "town/buffs/buff_list.h"
#include "town/buffs/ui_slot_inven_aisha_equip.h"
#include "town/common/town_ui.h"
#include "town/inventory/equipment_sets.h"
#include "town/lobby/ui_lobby.h"
#include "town/stages/ui_panel_popup_hp_recovery.h"
#include "town/stages/ui_panel_popup_stagelist.h"

namespace playtest {
namespace {

constexpr Vector2 kSwipeFrom{540.0f, 500.0f};
constexpr Vector2 kSwipeTo{540.0f, 720.0f};
constexpr float kSwipeSeconds = 0.1f;
constexpr float kGlanceSeconds = 0.25f;
constexpr int kLastWaveStage = UIPanelPopupStagelist::m_maxStage;
constexpr int kFullEnchant = 5;
constexpr float kUpgradeSeconds = 0.5f;  // the buff's upgrade plays out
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

// What the diamonds go to, first things first. Each need keeps back what all the needs above it still want, so a
// dear piece of gear is saved up for before any talent or skin is bought:
//  1. the ticket of the next story chapter, which nothing else may spend;
//  2. the pieces of the worn weapon's set that are stronger than what is worn;
//  3. for each slot of the companion that has no owned buff, the cheapest of its cost; of owned ones the slot wears
//     the one of the highest level, and of equals the one worth the most with all its levels;
//  4. an HP refill, when resting would take longer than half a minute;
//  5. one step of a talent: the worn weapon's, then those that serve any weapon, then the other weapons';
//  6. one level of each worn buff that has levels;
//  7. a skin: the fighter's cheapest first, as it brings him a skill, then the companion's.
// The steps of 5 and 6 are one a visit, so the skins are not starved. Gold goes only to enchanting, weapon first; a
// material that no enchant of any piece needs and that no run uses is sold.
enum class Need { Ticket, Gear, Buffs, Refill, Talent, Upgrades, Skin };

constexpr float kRestWorthPaying = 30.0f;    // seconds; HP grows by 1 a second
constexpr float kHealedWhileTapping = 5.0f;  // HP

int Wanted(Need need);

int SpareDiamonds(Need need) {
    int spare = UserData::User().Diamond;
    for (int above = 0; above < static_cast<int>(need); ++above) spare -= Wanted(static_cast<Need>(above));
    return spare;
}

int Strength(const EquipEntity& piece) {
    return piece.ATK + piece.DEF + piece.HP;
}

/// The strongest owned piece of that type.
const EquipEntity& BestOwned(const ItemInfo& worn) {
    const EquipEntity* best = &DataTableHelper::GetEquipItem(worn.ID);
    for (const EquipEntity& piece : DataTableHelper::GetEquipItem()) {
        if (piece.Equiptype == best->Equiptype && UserData::IsEquipItem(piece.ID) &&
            Strength(piece) > Strength(*best)) {
            best = &piece;
        }
    }
    return *best;
}

/// The piece of the worn weapon's set of the worn one's type, when it is not owned and is stronger than what is.
const EquipEntity* MissingSetPiece(const ItemInfo& worn) {
    const EquipEntity& owned = BestOwned(worn);
    const auto& set = DataTableHelper::GetSetItemID(UserData::GetWeapon()->ID);
    for (auto id = set.begin(); id != set.end() - 1; ++id) {
        const EquipEntity& piece = DataTableHelper::GetEquipItem(*id);
        if (piece.Equiptype == owned.Equiptype && !UserData::IsEquipItem(piece.ID) &&
            Strength(piece) > Strength(owned)) {
            return &piece;
        }
    }
    return nullptr;
}

constexpr std::array kWorn{&UserData::GetWeapon, &UserData::GetArmor, &UserData::GetBoots, &UserData::GetGloves};

/// The strongest piece of the worn one's type that is owned, or the one of the weapon's set if it can be paid for.
const EquipEntity& BestPiece(const ItemInfo& worn) {
    const EquipEntity* missing = MissingSetPiece(worn);
    return missing && missing->Buy <= SpareDiamonds(Need::Gear) ? *missing : BestOwned(worn);
}

int LoadoutSlots() {
    int slots = 0;
    for (const AishaBuffEntity& row : DataTableHelper::GetAishaBuffList()) slots = std::max(slots, row.Cost);
    return slots;
}

/// The buffs of a slot's cost, in the order its list shows them.
std::vector<const AishaBuffEntity*> BuffsOfSlot(int slot) {
    return RowsWhere(DataTableHelper::GetAishaBuffList(),
                     [slot](const AishaBuffEntity& row) { return row.Cost == slot + 1; });
}

/// For a slot that holds no owned buff, the cheapest that is sold.
const AishaBuffEntity* BuffToBuy(int slot) {
    const AishaBuffEntity* cheapest = nullptr;
    for (const AishaBuffEntity* row : BuffsOfSlot(slot)) {
        if (UserData::TryGetAishaBuff(row->ID)) return nullptr;
        if (row->Buy > 0 && (!cheapest || row->Buy < cheapest->Buy)) cheapest = row;
    }
    return cheapest;
}

/// What a buff is worth once it has all its levels.
int Worth(const AishaBuffEntity& row) {
    return row.Buy * std::max(row.Enchant, 1);
}

/// Of a slot's owned buffs, the one of the highest level, so that what was spent on it is not wasted; of equals, the
/// one worth the most.
const AishaBuffEntity* BestOwnedBuff(int slot) {
    const auto rank = [](const AishaBuffEntity& row) {
        return std::pair{UserData::TryGetAishaBuff(row.ID)->Lv, Worth(row)};
    };
    const AishaBuffEntity* best = nullptr;
    for (const AishaBuffEntity* row : BuffsOfSlot(slot)) {
        if (UserData::TryGetAishaBuff(row->ID) && (!best || rank(*row) > rank(*best))) best = row;
    }
    return best;
}

/// Worn buffs that have a level still to gain.
std::vector<const AishaBuffEntity*> BuffsToUpgrade() {
    return RowsWhere(DataTableHelper::GetAishaBuffList(), [](const AishaBuffEntity& row) {
        const auto buff = UserData::TryGetAishaBuff(row.ID);
        return buff && buff->IsEquip && row.Buy > 0 && buff->Lv < row.Enchant;
    });
}

float RestSeconds() {
    return UserData::MaxHp() - UserData::HP();
}

/// Also that the battle button will offer it, even after the HP that grows while the stage list opens.
bool IsRefillWorthIt() {
    return RestSeconds() > kRestWorthPaying &&
           UserData::HP() + kHealedWhileTapping < UserData::MaxHp() * UIPanelPopupStagelist::kRefillOfferedBelow;
}

ePassive WeaponTalent() {
    switch (UserData::GetWeapon()->eEquipType) {
        case eEQUIPTYPE::GREATESWORD: return ePassive::GrateSwordUp;
        case eEQUIPTYPE::KATANA: return ePassive::KatanaUp;
        default: return ePassive::SwordUp;
    }
}

bool IsWeaponTalent(ePassive kind) {
    return kind == ePassive::GrateSwordUp || kind == ePassive::SwordUp || kind == ePassive::KatanaUp;
}

/// The position in the talent list of the talent to buy a step of: the worn weapon's, then those that serve every
/// weapon, then the other weapons'. None once all are mastered.
std::optional<size_t> TalentToBuy() {
    const auto& talents = DataTableHelper::GetListPassive();
    const auto rank = [&](size_t i) {
        if (talents[i].Type == WeaponTalent()) return 0;
        return IsWeaponTalent(talents[i].Type) ? 2 : 1;
    };
    std::optional<size_t> chosen;
    for (size_t i = 0; i < talents.size(); ++i) {
        if (UserData::GetPassive(talents[i].Type) >= talents[i].Value * talents[i].limitLv) continue;
        if (!chosen || rank(i) < rank(*chosen)) chosen = i;
    }
    return chosen;
}

/// The shop's offers, in the order it shows them.
std::vector<const InAppStoreEntity*> Offers() {
    return RowsWhere(DataTableHelper::GetlistInApp(),
                     [](const InAppStoreEntity& row) { return row.PriceType == ePriceType::DIAMOND; });
}

/// The position among the shop's offers of the skin to buy next; none once all are owned.
std::optional<size_t> SkinToBuy() {
    const auto offers = Offers();
    std::optional<size_t> chosen;
    const auto rank = [&](size_t i) {
        return std::pair{DataTableHelper::GetSkin(offers[i]->SkinID).Type != eSkin::Apro, offers[i]->price};
    };
    for (size_t i = 0; i < offers.size(); ++i) {
        if (offers[i]->PurchType != ePurchaseType::SKIN || UserData::IsSkin(offers[i]->SkinID)) continue;
        if (!chosen || rank(i) < rank(*chosen)) chosen = i;
    }
    return chosen;
}

int Wanted(Need need) {
    int wanted = 0;
    switch (need) {
        case Need::Ticket: {
            const int chapter = CurrentChapter();
            return UserData::IsStoryChapterClear(chapter) ? 0 : DataTableHelper::GetItemDungeon().at(chapter).Price;
        }
        case Need::Gear:
            for (const auto worn : kWorn) {
                if (const EquipEntity* piece = MissingSetPiece(*worn())) wanted += piece->Buy;
            }
            return wanted;
        case Need::Buffs:
            for (int slot = 0; slot < LoadoutSlots(); ++slot) {
                if (const AishaBuffEntity* row = BuffToBuy(slot)) wanted += row->Buy;
            }
            return wanted;
        case Need::Refill: return IsRefillWorthIt() ? UIPanelPopupHpRecovery::buyDiaCount : 0;
        case Need::Talent: {
            const auto talent = TalentToBuy();
            return talent ? DataTableHelper::GetListPassive()[*talent].Price : 0;
        }
        case Need::Upgrades:
            for (const AishaBuffEntity* row : BuffsToUpgrade()) wanted += row->Buy;
            return wanted;
        case Need::Skin: return 0;
    }
    return 0;
}

/// Materials that enchanting some piece takes.
std::set<uint32_t> EnchantMaterials() {
    std::set<uint32_t> needed;
    for (const EquipEntity& piece : DataTableHelper::GetEquipItem()) {
        const bool takesSecond = piece.Equiptype == eEQUIPTYPE::ARMOR || piece.Equiptype == eEQUIPTYPE::BOOTS;
        for (int level = 0; level < kFullEnchant; ++level) {
            const auto& needs = DataTableHelper::GetEnchantMakeData(static_cast<int>(piece.Grade), level);
            needed.insert(needs.at(takesSecond ? 1 : 0).makeData->ID);
        }
    }
    return needed;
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
    if (!IsTappable("SetOut")) Press("BattleTab");
    ClaimQuests();
    ClaimChapterRewards();
    Press("InventoryTab");
    SellGoods();
    if (m_ways.frugal) return Press("BattleTab");
    ImproveGear();
    Press("CompanionTab");
    EquipBuffs();
    UpgradeBuffs();
    Press("BattleTab");
    BuyTalent();
    BuySkin();
}

void TownPlayer::SetOut() {
    const int chapter = CurrentChapter();
    if (UserData::IsStageOpen(chapter, kLastWaveStage) && !UserData::IsStoryChapterClear(chapter) &&
        UserData::User().Diamond >= Wanted(Need::Ticket)) {
        ++m_run.tally().runs[chapter];
        Press("StoryTab");
        return Press(fmt::format("Ticket[{}]/Enter", chapter));
    }
    SelectChapter(WaveChapter());
    ++m_run.tally().runs[WaveChapter()];
    // A frugal player keeps back only the ticket.
    const int spare = SpareDiamonds(m_ways.frugal ? Need::Gear : Need::Refill);
    const bool refill = IsRefillWorthIt() && spare >= UIPanelPopupHpRecovery::buyDiaCount;
    // Otherwise resting by the fire is free.
    if (!refill) m_run.Wait(RestSeconds());
    Press("SetOut");
    Press("Fight");
    if (!refill) return;
    Press("HealByDiamonds");
    Press("Go");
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

void TownPlayer::SellGoods() {
    const std::set<uint32_t> kept = EnchantMaterials();
    const auto goods = RowsWhere(DataTableHelper::GetMaterialItem(), [&kept](const MakeMaterialEntity& row) {
        return row.Price > 0 && !row.Use && !kept.contains(row.ID) && UserData::GetGoodsItemCount(row.ID) > 0;
    });
    if (goods.empty()) return;
    Press("GoodsTab/Button");
    for (const MakeMaterialEntity* row : goods) {
        Press(fmt::format("Goods{}", row->ID));
        while (UserData::GetGoodsItemCount(row->ID) > 0) Press("UIPanelPopupItemDetailSell/Sell");
        Press("UIPanelPopupItemDetailSell/Close");
    }
    Press("SetsTab/Button");
}

void TownPlayer::ImproveGear() {
    for (const auto worn : kWorn) {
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
    for (int slot = 0; slot < LoadoutSlots(); ++slot) {
        const AishaBuffEntity* bought = BuffToBuy(slot);
        if (bought && bought->Buy > SpareDiamonds(Need::Buffs)) continue;
        const AishaBuffEntity* best = bought ? bought : BestOwnedBuff(slot);
        if (!best || (!bought && UserData::TryGetAishaBuff(best->ID)->IsEquip)) continue;
        Press(ButtonOfEntry<UISlotInvenAishaEquip>(static_cast<size_t>(slot)));
        if (bought) {
            Press(fmt::format("Buff{}", bought->ID));
            Press("UIPanelPopupEquipBuyAisha/Buy");
            Press("UIPanelPopupInAppReward/OK");
        }
        Press(fmt::format("Buff{}", best->ID));
        Press("UIPanelPopupAishaBuy/Equip");
    }
}

void TownPlayer::UpgradeBuffs() {
    for (const AishaBuffEntity* row : BuffsToUpgrade()) {
        if (row->Buy > SpareDiamonds(Need::Upgrades)) continue;
        Press(ButtonOfEntry<UISlotInvenAishaEquip>(static_cast<size_t>(row->Cost - 1)));
        Press(fmt::format("Buff{}", row->ID));
        Press("UIPanelPopupAishaBuy/Upgrade");
        m_run.Wait(kUpgradeSeconds);
        Press("UIPanelPopupAishaBuy/Close");
    }
}

void TownPlayer::BuyTalent() {
    const auto talent = TalentToBuy();
    if (!talent || DataTableHelper::GetListPassive()[*talent].Price > SpareDiamonds(Need::Talent)) return;
    Press("Side/Talents");
    Press(fmt::format("Talent[{}]/Buy", *talent));
    Press("UIPanelPopupPassive/Close");
}

void TownPlayer::BuySkin() {
    const auto offer = SkinToBuy();
    if (!offer || Offers().at(*offer)->price > SpareDiamonds(Need::Skin)) return;
    const SkinEntity& skin = DataTableHelper::GetSkin(Offers().at(*offer)->SkinID);
    Press("ShopTab");
    Press(fmt::format("Offer[{}]/Buy", *offer));
    Press("UIPanelPopupInAppReward/OK");
    Press("BattleTab");
    // The wardrobe lists the hero's skins in table order.
    const auto wardrobe =
        RowsWhere(DataTableHelper::GetSkin(), [&skin](const SkinEntity& row) { return row.Type == skin.Type; });
    const size_t index = std::ranges::find(wardrobe, &skin) - wardrobe.begin();
    Press(skin.Type == eSkin::Apro ? "TouchApro" : "TouchAisha");
    Press(fmt::format("Skin[{}]/Wear", index));
    Press("UIPanelPopupSkin/Close");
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
    static int pictures = 0;  // numbered on across visits
    if (m_ways.album) m_run.Shot(fmt::format("shopping_{:02}.png", ++pictures));
}

}  // namespace playtest
