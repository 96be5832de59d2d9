/*
 * Holds the data table to the assumptions that the game's code makes about it: rows that must
 * exist, references that must resolve, and numbers that must stay in range. CheckTableRules runs
 * one group of rules per subject, and a broken rule becomes a finding while the remaining groups
 * still run. Rules about one row report at that row's source, and rules about a whole list report
 * at the first line of its file. Most rules are built from a few helpers that count rows or look
 * up a key.
 */
#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "check_content/table_checks.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/table_index.h"

namespace check {
namespace {

constexpr uint32_t kSets = 24;
// Levels run from 0 to this one, so the rules ask for kTopEnchant + 1 = 6 enchant rows per grade.
constexpr int kTopEnchant = 5;  // the town enchants no further
constexpr int kDefaultGearHp = 20;
constexpr size_t kShownMaterials = 2;
constexpr uint32_t kBow = 46;
// Also the highest ID a material may have: the rules want a row for each ID from 1 to 47 and
// accept no other.
constexpr uint32_t kGuns = 47;
constexpr uint32_t kGameDataRow = 1;
constexpr int kHighestBuffCost = 4;
constexpr int kSpecialSkillCards = 3;
constexpr int kPassiveTotal = 10;
constexpr int kStagesInChapter = 6;
constexpr int kRewardSlots = 5;
constexpr int kTypesInWave = 5;  // the fifth spawns once, and later ones never

/// The named values of an enumeration, without the markers at its ends.
template <class E>
std::vector<E> Kinds() {
    // The markers are recognised by their names, so an enumerator called "Max" or "None" is never
    // demanded of the table.
    std::vector<E> kinds;
    for (const Enumerator& each : Enumerators<E>()) {
        if (each.name != "Max" && each.name != "None") kinds.push_back(static_cast<E>(each.value));
    }
    return kinds;
}

// Owner is separate from Row so that a field of the base class can be counted in a list of derived
// rows, as HasId does with Entity::ID. The wanted value takes no part in deduction and converts to
// the field's type.
template <class Row, class Value, class Owner>
int Count(const std::vector<Row>& rows, Value Owner::*field, std::type_identity_t<Value> wanted) {
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [&](const Row& row) { return row.*field == wanted; }));
}

/// 0 to 3: weapon, armour, boots, gloves. -1 for a kind that cannot be worn.
int SlotOf(const EquipEntity& item) {
    if (IsWeapon(item.Equiptype)) return 0;
    switch (item.Equiptype) {
        case eEQUIPTYPE::ARMOR: return 1;
        case eEQUIPTYPE::BOOTS: return 2;
        case eEQUIPTYPE::GLOVES: return 3;
        default: return -1;
    }
}

// Keeps only references, so the table and the findings must outlive it. The groups share no other
// state and do not depend on the order in which they run.
class TableRules {
public:
    TableRules(const TableIndex& table, Findings& findings)
        : m_table(table), m_rows(table.data), m_findings(findings) {}

    void CheckAll() {
        Equipment();
        Sets();
        Enchanting();
        Materials();
        Effects();
        Growth();
        Skins();
        Rewards();
        Monsters();
        Chapters();
    }

private:
    // A rule is about one row, or about a list as a whole.
    template <class... Args>
    void Expect(bool holds, const Entity& row, fmt::format_string<Args...> rule, Args&&... arguments) {
        if (!holds) m_findings.Add(row.source, fmt::format(rule, std::forward<Args>(arguments)...));
    }

    template <class Row, class... Args>
    void Expect(bool holds, const std::vector<Row>& /*list*/, fmt::format_string<Args...> rule, Args&&... arguments) {
        if (holds) return;
        // A list does not know its own file, so the address is found by looking for the list with
        // the same row type. This walk happens only once a rule has failed.
        DataTable::ForEachList(m_rows, [&]<class Each>(std::string_view address, const std::vector<Each>&) {
            if constexpr (std::same_as<Each, Row>) {
                m_findings.Add(SourceLocation(TableFileName(address), 1),
                               fmt::format(rule, std::forward<Args>(arguments)...));
            }
        });
    }

    // Reports a key that the lookup lacks and also returns whether it was found, so that a caller
    // can skip a Get that needs the row. The key's type comes from the lookup alone, and the
    // argument converts to it.
    template <class Key, class Value>
    bool Refers(const Entity& row, std::type_identity_t<Key> key, const Lookup<Key, Value>& target) {
        Expect(target.contains(key), row, "no row of {} has {} {}", TableFileName(target.list), target.keyName, key);
        return target.contains(key);
    }

    template <class Row>
    void HasId(const std::vector<Row>& list, uint32_t id) {
        Expect(Count(list, &Entity::ID, id) > 0, list, "a row with ID {} is needed", id);
    }

    template <class Row, class E>
    void HasKind(const std::vector<Row>& list, E Row::*field, E kind, int least = 1) {
        Expect(Count(list, field, kind) >= least, list, "{} needs {} or more rows", EnumName(kind), least);
    }

    /// Drops and chests draw from these two grades.
    template <class Row>
    void HasDrawnGrades(const std::vector<Row>& list) {
        for (const eEQUIPGRADE grade : {eEQUIPGRADE::NORMAL, eEQUIPGRADE::RARE}) HasKind(list, &Row::Grade, grade);
    }

    template <class Row>
    void IdsAreKinds(const std::vector<Row>& list) {
        // Checks the rows that exist, not that every kind has one; where that matters, HasKind is
        // called as well.
        for (const Row& row : list) {
            Expect(row.ID == static_cast<uint32_t>(row.Type), row, "the ID of {} must be {}", EnumName(row.Type),
                   static_cast<int>(row.Type));
        }
    }

    void Equipment() {
        HasDrawnGrades(m_rows.Equip);
        for (const EquipEntity& item : m_rows.Equip) {
            Refers(item, item.ItemPassive, m_table.m_dicItemPassive);
            Refers(item, static_cast<int>(item.Grade), m_table.m_dicEnchant);
            // A passive opening at +6 could never be reached, as enchanting ends at +5.
            Expect(item.Enchant >= 0 && item.Enchant <= kTopEnchant, item, "the passive must open by +{}", kTopEnchant);
            Expect(item.Buy >= 0, item, "Buy must not be negative");
        }

        // Counts along with the default IDs: weapon 0, armour 1, boots 2, gloves 3.
        int slot = 0;
        int hp = 0;
        for (const uint32_t id : {UserData::s_DefaultWeapon, UserData::s_DefaultArmor, UserData::s_DefaultBoots,
                                  UserData::s_DefaultGloves}) {
            HasId(m_rows.Equip, id);
            // HasId has already reported the missing row. Leaving the whole method, not just this
            // turn, matters because the sum below needs all four items and fetches the boots
            // again.
            if (!m_table.m_dicEquip.contains(id)) return;
            const EquipEntity& item = *m_table.m_dicEquip.Get(id);
            Expect(SlotOf(item) == slot++, item, "this default item does not fit its slot");
            if (item.Equiptype == eEQUIPTYPE::BOOTS || item.Equiptype == eEQUIPTYPE::GLOVES) hp += item.HP;
        }
        // Only the sum counts: boots with 8 HP and gloves with 12 pass, while 10 and 12 give 22
        // and fail. The finding is placed at the boots' row.
        Expect(hp == kDefaultGearHp, *m_table.m_dicEquip.Get(UserData::s_DefaultBoots),
               "the default boots and gloves must add {} HP between them", kDefaultGearHp);
    }

    void Sets() {
        Expect(m_rows.ItemSet.size() == kSets, m_rows.ItemSet, "there must be {} sets", kSets);
        std::set<uint32_t> inSets;
        for (const SetItemEntity& set : m_rows.ItemSet) {
            Refers(set, set.SetEffect, m_table.m_dicStatUp);
            for (int slot = 0; slot < std::ssize(set.EquipSlots()); ++slot) {
                const uint32_t id = set.EquipSlots()[slot];
                // Recorded before the checks, so an item in the wrong slot is reported for its
                // slot and not also as lying in no set.
                inSets.insert(id);
                // Without a row there is no item whose slot could be compared, so the dereference
                // below must be skipped.
                if (!Refers(set, id, m_table.m_dicEquip)) continue;
                Expect(SlotOf(*m_table.m_dicEquip.Get(id)) == slot, set, "a set is weapon, armour, boots and gloves");
            }
        }
        for (const EquipEntity& item : m_rows.Equip) {
            Expect(inSets.contains(item.ID), item, "the item lies in no set, so it can never be worn");
        }
    }

    void Enchanting() {
        // These grades are named outright because a grade without any rows has no entry in
        // m_dicEnchant, and the loop below would pass over it.
        for (const eEQUIPGRADE grade : {eEQUIPGRADE::NORMAL, eEQUIPGRADE::RARE, eEQUIPGRADE::UNIQUE}) {
            HasKind(m_rows.Enchant, &EnchantEntity::Grade, grade, kTopEnchant + 1);
        }
        for (const auto& [grade, steps] : m_table.m_dicEnchant) {
            HasKind(m_rows.Enchant, &EnchantEntity::Grade, steps.front()->Grade, kTopEnchant + 1);
            // Both lookups are read by the same grade and index, so a grade's material lists must
            // stand in the same order as its steps.
            for (size_t i = 0; i < steps.size(); ++i) EnoughMaterials(*steps[i], m_table.m_dicEnchants.Get(grade)[i]);
        }
        for (const MakeEntity& recipe : m_rows.Make) EnoughMaterials(recipe, m_table.m_dicMakeData.Get(recipe.ID));
        for (const StatusShopEntity& upgrade : m_rows.StatusShop) Refers(upgrade, upgrade.MakeId, m_table.m_dicMake);
    }

    void EnoughMaterials(const Entity& row, const std::vector<MakeData>& materials) {
        Expect(materials.size() >= kShownMaterials, row, "at least {} materials are needed", kShownMaterials);
    }

    void Materials() {
        HasDrawnGrades(m_rows.MakeMaterial);
        // Together with the range test below, this makes the IDs exactly 1 to 47: no gap here, and
        // nothing outside there.
        for (uint32_t id = 1; id <= kGuns; ++id) HasId(m_rows.MakeMaterial, id);
        for (const MakeMaterialEntity& goods : m_rows.MakeMaterial) {
            Expect(goods.ID >= 1 && goods.ID <= kGuns, goods, "the ID must be an ItemGoodsType, the bow or the guns");
            // Zero means that the row has no recipe or effect, so only other values must resolve.
            if (goods.MakeId != 0) Refers(goods, goods.MakeId, m_table.m_dicMake);
            if (goods.ItemEffectId != 0) Refers(goods, goods.ItemEffectId, m_table.m_dicItemEffect);
            if (goods.ID == kBow || goods.ID == kGuns) {
                // Relies on the order of the enumerators: a grade from NORMAL through UNIQUE
                // counts as drawn, and the bow and the guns must lie outside that span.
                const bool drawn = goods.Grade >= eEQUIPGRADE::NORMAL && goods.Grade <= eEQUIPGRADE::UNIQUE;
                Expect(!drawn && !goods.IsShop && goods.Buy == 0 && goods.Price == 0 && goods.MakeId == 0, goods,
                       "the bow and the guns must be neither sold nor dropped");
            }
        }

        HasId(m_rows.GameData, kGameDataRow);
        for (const GameDataEntity& row : m_rows.GameData) {
            // Equal ends are allowed and give a fixed amount.
            Expect(row.OreIronMin <= row.OreIronMax && row.MithrilMin <= row.MithrilMax, row, "a range is reversed");
        }
    }

    void Effects() {
        IdsAreKinds(m_rows.StageCurse);
        IdsAreKinds(m_rows.AishaBuff);
        IdsAreKinds(m_rows.ItemPassive);
        // IdsAreKinds would accept a list with a curse missing, so each kind is also asked for
        // here.
        for (const auto kind : Kinds<CurseType>()) HasKind(m_rows.StageCurse, &StageCurseEntity::Type, kind);
        HasDrawnGrades(m_rows.AishaBuff);
        for (const AishaBuffEntity& buff : m_rows.AishaBuff) {
            Expect(buff.Cost >= 1 && buff.Cost <= kHighestBuffCost, buff, "Cost must be 1 to {}", kHighestBuffCost);
        }
    }

    void Growth() {
        for (uint32_t level = 1; level <= AccountData::kMaxLevel; ++level) HasId(m_rows.level, level);
        // The rows count from level 0, and a new account's companion is at level 1.
        for (const auto kind : Kinds<eAISHASTAT>()) HasKind(m_rows.AishaStat, &AishaStatEntity::Type, kind, 2);
        for (const auto kind : Kinds<eSKILLACTIVE>()) {
            // Neither a missing row nor a second one is accepted, unlike HasKind, which sets only
            // a lower bound.
            Expect(Count(m_rows.SkillActive, &SkillActiveEntity::Type, kind) == 1, m_rows.SkillActive,
                   "{} needs exactly one row", EnumName(kind));
        }
        for (const auto kind : Kinds<WeaponClassType>()) {
            HasKind(m_rows.SpecialSkill, &SpecialSkillEntity::eClassType, kind, kSpecialSkillCards);
        }
        for (const PassiveEntity& passive : m_rows.Passive) {
            // The full effect is the same for every passive: 2 per level needs a limit of 5, and 1
            // per level a limit of 10.
            Expect(passive.Value * passive.limitLv == kPassiveTotal, passive, "Value times limitLv must be {}",
                   kPassiveTotal);
        }
    }

    void Skins() {
        HasId(m_rows.Skin, AccountData::kDefaultSkinApro);
        HasId(m_rows.Skin, AccountData::kDefaultSkinAisha);
        for (const SkinEntity& skin : m_rows.Skin) {
            const uint32_t first =
                skin.Type == eSkin::Apro ? AccountData::kDefaultSkinApro : AccountData::kDefaultSkinAisha;
            // Works both ways: the default row must have SkinID 0, and no other row of that type
            // may have it. A skin of any type but Apro is measured against Aisha's default.
            Expect((skin.SkinID == 0) == (skin.ID == first), skin, "SkinID 0 of {} must be row {}", EnumName(skin.Type),
                   first);
            // A default skin's ItemPassive is not looked up, so it may name no row.
            if (skin.SkinID > 0) Refers(skin, skin.ItemPassive, m_table.m_dicItemPassive);
            Expect(skin.ActiveSkillID >= 0 && skin.ActiveSkillID < static_cast<int>(eSKILLACTIVE::Max), skin,
                   "ActiveSkillID must be an active skill");
        }
        for (const InAppStoreEntity& offer : m_rows.InAppPurchase) {
            const bool isSkin = offer.PurchType == ePurchaseType::SKIN;
            Expect(isSkin || offer.PriceType != ePriceType::DIAMOND, offer, "only skins are sold for diamonds");
            // SkinID is only looked up for skin offers; on other offers its value is ignored.
            if (isSkin) Refers(offer, offer.SkinID, m_table.m_dicSkin);
        }
    }

    void Rewards() {
        for (const QuestEntity& quest : m_rows.Quest) {
            Expect(quest.RewardType == eReward::Diamond, quest, "a quest must pay diamonds");
            Expect(quest.Value > 0.0f, quest, "the goal must be above 0");
        }
        for (const ItemlibraryEntity& entry : m_rows.Itemlibrary) {
            for (const uint32_t id : entry.EquipSlots()) Refers(entry, id, m_table.m_dicEquip);
        }
        for (const StageRewardEntity& reward : m_rows.StageReward) {
            // The type decides which table RewardID points into, so the same number can be valid
            // for one type and dangling for another.
            switch (reward.Type) {
                case eSTAGEREWARD::MAGIC: Refers(reward, reward.RewardID, m_table.m_dicBuff); break;
                case eSTAGEREWARD::WEAPON: Refers(reward, reward.RewardID, m_table.m_dicEquip); break;
                case eSTAGEREWARD::ITEM: Refers(reward, reward.RewardID, m_table.m_dicMaterial); break;
            }
        }
        for (const MonsterRewardEntity& reward : m_rows.MonsterReward) {
            if (reward.RewardTYPE == eREWARDITEM::EQUIPITEM) {
                Refers(reward, reward.RewardID, m_table.m_dicEquip);
            } else {
                // Every type other than EQUIPITEM is looked up among the buffs, including any that
                // is added later.
                Refers(reward, reward.RewardID, m_table.m_dicBuff);
            }
        }
    }

    void Monsters() {
        for (const auto kind : Kinds<MonsterType>()) HasKind(m_rows.Monster, &MonsterEntity::MonType, kind);
        for (const MonsterEntity& monster : m_rows.Monster) Expect(monster.HP > 0, monster, "HP must be above 0");
        std::map<int, int> sizes;
        for (const StageWaveGroupEntity& member : m_rows.StageWaveGroup) {
            Expect(member.MonType != MonsterType::Max, member, "Max is not a monster");
            // Counts before comparing, in list order: a group's fifth row passes with 5 <= 5, and
            // its sixth is the first to be reported.
            Expect(++sizes[member.Group] <= kTypesInWave, member, "only a group's first {} types ever spawn",
                   kTypesInWave);
        }
    }

    void Chapters() {
        std::map<int, const Entity*> chapters;  // with the first row that names each
        for (const StageEntity& stage : m_rows.Stage) {
            // emplace keeps an existing entry, so later rows of the same chapter do not move the
            // place where its findings appear.
            chapters.emplace(stage.Chapter, &stage);
            for (const uint32_t group : stage.StageWaves())
                Refers(stage, static_cast<int>(group), m_table.m_dicStageGroup);
        }
        // Dungeon rows can bring in chapters that no stage names. Such a chapter then fails the
        // stage count below, reported at the dungeon row.
        for (const ItemDungeonEntity& entry : m_rows.ItemDungeon) chapters.emplace(entry.Chpater, &entry);
        Expect(chapters.contains(0), m_rows.Stage, "chapter 0 is needed");
        for (const auto& [chapter, row] : chapters) {
            Expect(Count(m_rows.Stage, &StageEntity::Chapter, chapter) >= kStagesInChapter, *row,
                   "chapter {} needs {} or more stage rows", chapter, kStagesInChapter);
            // The chapter number doubles as the reward group. Only the number of rows is checked,
            // so five rows satisfy this whatever slots they are meant for.
            Expect(Count(m_rows.StageReward, &StageRewardEntity::Group, chapter) >= kRewardSlots, *row,
                   "chapter {} needs a reward row for each of {} slots", chapter, kRewardSlots);
            Refers(*row, chapter, m_table.m_dicMonReward);
        }
    }

    const TableIndex& m_table;
    const DataTable& m_rows;
    Findings& m_findings;
};

}  // namespace

void CheckTableRules(const TableIndex& table, Findings& findings) {
    TableRules(table, findings).CheckAll();
}

}  // namespace check
