/*
 * Turns the worn equipment, the attributes, the passives and the buffs into combat figures.
 * SetStatInit reads the worn pieces into shared values such as s_ATK, s_DEF and s_CRI, and
 * SetAishaInit does the same for the equipped buffs and the s_Aisha values. The query methods then
 * work out their result on each call from those values and the account. A change of weapon, armor
 * or buff therefore shows in most figures only after the matching set-up method has run again.
 */
#include <algorithm>

#include "foundation/common/dictionaries.h"
#include "foundation/common/utility.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"

namespace {

constexpr float kPercent = 0.01f;
// Scales values that are kept in tenths: a buff value of 2 counts as 0.2, or 20%.
constexpr float kTenth = 0.1f;

constexpr int kStatupLevels = 5;
constexpr int kAttackPerStrength = 50;
constexpr float kDamagePerAttack = 0.1f;
constexpr float kBerserkerAttack = 10.0f;  // at full HP
constexpr float kLowStamina = 5.0f;
constexpr int kGoldPerAttack = 20;
constexpr int kLongComboHits = 2;
constexpr int kBaseStunChance = 5;
constexpr float kHalvingDefence = 1000.0f;
constexpr int kHpPerConstitution = 10;
constexpr int kBaseHp = 50;
constexpr float kCursedHpShare = 0.5f;
constexpr float kCriticalPerDexterity = 0.2f;
constexpr float kBaseCritical = 2.0f;
constexpr float kMaxCritical = 100.0f;
constexpr float kBaseCriticalPower = 1.2f;
constexpr float kSpeedPerDexterity = 0.013f;
constexpr float kBaseSpeed = 5.8f;
constexpr float kMoveSpeedBuff = 0.5f;
constexpr int kShieldSeconds = 300;
constexpr int kPassiveResistance = 10;
constexpr float kAishaMaxHp = 100.0f;
constexpr float kAishaCriticalPower = 1.5f;
constexpr float kAishaShownAttack = 10.0f;  // per point of damage

/// Even a chance of 0 succeeds once in a hundred.
bool Roll(float chance) {
    return chance >= static_cast<float>(Utility::RandValue(0, 100));
}

// A buff that is not equipped gives 0, so callers can add or multiply the result without a test.
int BuffValue(eAISHABUFF type) {
    return UserData::TryGetValueAishaBuff(type).value_or(0);
}

// The level is a position in the list: with three rows, 0 to 2 are valid and 3 throws. The list
// must not be empty, because the error takes its source from the last row.
float AishaStatValue(eAISHASTAT kind, int level) {
    const auto& levels = DataTableHelper::GetAishaStatEntity(kind);
    if (level < 0 || level >= std::ssize(levels)) {
        throw ContentError(levels.back()->source, fmt::format("{} has no level {}", EnumName(kind), level));
    }
    return levels[level]->Value;
}

// Strength 2 with the StatUp buff counts as 7 and gives 350, before the weapon and the passives
// are added.
float BaseAttack() {
    const int strength = UserData::User().aproStat.Str + UserData::Statup();
    return static_cast<float>(strength * kAttackPerStrength + UserData::s_ATK + UserData::s_AddATK +
                              UserData::GetItemSkillPassive(eItemPassive::ATK_UP));
}

// SetStat adds the weapon's own passive before this runs, so that passive already counts in the
// combo and the attack.
void TakeWeaponStats(const ItemInfo& weapon, eItemPassive classItemPassive, ePassive classPassive) {
    UserData::ComboCount(weapon.COMBO + (UserData::IsItemSkillPassive(eItemPassive::ATK_COMBO) ? kLongComboHits : 0));
    UserData::s_StunValue = static_cast<float>(UserData::GetPassive(classPassive) + kBaseStunChance);
    UserData::s_ATK = weapon.ATK + UserData::GetItemSkillPassive(classItemPassive);
}

// The worn passive adds a flat 10, whatever its own value is.
int Resistance(ePassive bought, eItemPassive worn) {
    return UserData::GetPassive(bought) + (UserData::IsItemSkillPassive(worn) ? kPassiveResistance : 0);
}

}  // namespace

void UserData::SetStatInit() {
    // The weapon comes first, so the passives of the other pieces do not count in its values.
    const auto worn = {GetWeapon(), GetArmor(), GetBoots(), GetGloves()};
    // AddItemPassive adds to entries that exist, so without this a second call would count every
    // piece twice. It also drops the passives of the skins, which SetSkinPassive has to add again.
    m_dicItemPassive.clear();
    for (const auto& item : worn) SetStat(item);
    SetItemCheck();
}

void UserData::SetStat(const std::shared_ptr<ItemInfo>& item) {
    if (!item) return;
    if (const uint32_t passive = item->GetPassive()) AddItemPassive(DataTableHelper::GetItemPassiveBuff(passive));
    switch (item->eEquipType) {
        case eEQUIPTYPE::SWORD: TakeWeaponStats(*item, eItemPassive::ATK_SWORDUP, ePassive::SwordUp); break;
        case eEQUIPTYPE::GREATESWORD: TakeWeaponStats(*item, eItemPassive::ATK_GSWORDUP, ePassive::GrateSwordUp); break;
        case eEQUIPTYPE::KATANA: TakeWeaponStats(*item, eItemPassive::KATANA_UP, ePassive::KatanaUp); break;
        case eEQUIPTYPE::ARMOR: s_DEF = item->DEF + GetItemSkillPassive(eItemPassive::SHIELD_UP); break;
        case eEQUIPTYPE::GLOVES: s_CRI = item->CRI; break;
        // Boots store nothing here, since MaxHp reads their HP from the worn piece.
        default: break;
    }
}

// The middle entries of the set's row are the pieces to wear, and the last is the id of the
// effect. A row of {10, 20, 30, 7} needs 20 and 30 to be worn and then applies effect 7. The
// pieces are looked up in the inventory, so their IsEquip flags must be right there.
void UserData::SetItemCheck() {
    const uint32_t weapon = GetWeapon()->ID;
    m_dicSetEffect.clear();
    s_SetEffect = 0;
    if (!DataTableHelper::HasSetItem(weapon)) return;

    const std::vector<uint32_t>& set = DataTableHelper::GetSetItemID(weapon);
    const bool complete = std::all_of(set.begin() + 1, set.end() - 1, [](uint32_t id) {
        const auto piece = GetInvenEquipItem(id);
        return piece && piece->IsEquip;
    });
    if (!complete) return;
    s_SetEffect = set.back();
    AddSetItemEnchant(s_SetEffect);
}

void UserData::AddSetItemEnchant(uint32_t id) {
    const StatusShopEntity& effect = DataTableHelper::GetStatUp(id);
    m_dicSetEffect[effect.Type] = effect.Value;
}

// Takes a snapshot: equipping a buff or raising one of these stats later changes nothing in it
// until this runs again.
void UserData::SetAishaInit() {
    const AccountData& account = User();
    m_dicAishaEquipBuff.clear();
    for (const auto& [id, buff] : account.dicAishaBuff) {
        if (buff->IsEquip) m_dicAishaEquipBuff[id] = buff->CurBuffValue();
    }
    s_AishaDamage = AishaStatValue(eAISHASTAT::ATK_UP, account.aishaStat.Str);
    s_AishaSkillDamage = AishaStatValue(eAISHASTAT::MGC_UP, account.aishaStat.Int);
    s_AishaCritical = AishaStatValue(eAISHASTAT::CRT_UP, account.aishaStat.Crt);
}

int UserData::GetEnchant(eStatUp type) {
    return ValueOrDefault(m_dicSetEffect, type);
}

// Asks the snapshot of SetAishaInit, not the IsEquip flag in the account.
bool UserData::IsEquipAishaBuff(eAISHABUFF type) {
    return m_dicAishaEquipBuff.contains(static_cast<uint32_t>(type));
}

std::optional<int> UserData::TryGetValueAishaBuff(eAISHABUFF type) {
    if (!IsEquipAishaBuff(type)) return std::nullopt;
    return m_dicAishaEquipBuff.at(static_cast<uint32_t>(type));
}

int UserData::Statup() {
    return IsEquipAishaBuff(eAISHABUFF::StatUp) ? kStatupLevels : 0;
}

// The bonuses build on each other, so their order matters. A base of 400 at full HP becomes 440
// with HpDefMaxAtkUp and 450 with Berserker; a set effect of 20% makes it 540, which is 54 damage.
float UserData::AttackDamage() {
    float attack = BaseAttack();
    if (IsEquipAishaBuff(eAISHABUFF::HpDefMaxAtkUp) && HP() >= MaxHp()) attack += attack * kTenth;
    // The bonus shrinks with the health that is left: at half HP it is 5.
    if (IsEquipAishaBuff(eAISHABUFF::Berserker)) attack += HP() / MaxHp() * kBerserkerAttack;
    if (IsEquipAishaBuff(eAISHABUFF::DefMinAtkUp) && Stamina() < kLowStamina) attack += attack * kTenth;
    // A point of attack for each whole 20 gold.
    if (IsEquipAishaBuff(eAISHABUFF::GoldUpAtk)) {
        attack += static_cast<float>(User().Gold / kGoldPerAttack);  // NOLINT(bugprone-integer-division)
    }
    return (attack + attack * GetEnchant(eStatUp::AtkUp) * kPercent) * kDamagePerAttack;
}

// Leaves out the buffs that depend on HP, stamina or gold, and stays in points of attack: 400 with
// a set effect of 20% gives 480.
float UserData::Power() {
    return BaseAttack() * (1.0f + GetEnchant(eStatUp::AtkUp) * kPercent);
}

// A factor that falls as defence grows: 0 gives 1, 1000 gives 0.5 and 3000 gives 0.25.
float UserData::Defence() {
    const float defence = DefenceUI();
    return 1.0f - defence / (defence + kHalvingDefence);
}

// The buff works on the sum that already holds the set effect: 200 with 10% from each gives 242,
// not 240.
float UserData::DefenceUI() {
    const float defence = s_DEF + GetEnchant(eStatUp::DefUp) * kPercent * s_DEF;
    return defence + defence * BuffValue(eAISHABUFF::MaxDefUp) * kPercent;
}

// Each step works on the result of the one before. Constitution 5 gives 100, a passive of 10 makes
// it 110 and then 121, a MaxHpUp of 1 makes it 133.1, and the curse halves that last.
float UserData::MaxHp() {
    const int constitution = User().aproStat.Con + Statup();
    const int passive = GetItemSkillPassive(eItemPassive::MAXHP_UP);  // counts both as points and as a percentage
    auto hp =
        static_cast<float>(constitution * kHpPerConstitution + kBaseHp + passive + GetGloves()->HP + GetBoots()->HP);
    hp += hp * GetEnchant(eStatUp::HpUp) * kPercent;
    hp += passive * kPercent * hp;
    hp += hp * BuffValue(eAISHABUFF::MaxHpUp) * kTenth;
    return IsCurse(CurseType::MaxHpHalf) ? hp * kCursedHpShare : hp;
}

float UserData::MaxHpAisha() {
    return kAishaMaxHp;
}

// In percent: dexterity 10 gives 4, and gloves with 6 raise that to 10. The sum is capped at 100.
float UserData::Critical() {
    const float own = User().aproStat.Dex * kCriticalPerDexterity + kBaseCritical + BuffValue(eAISHABUFF::CriticalUp);
    return std::min(own + (s_CRI + GetItemSkillPassive(eItemPassive::CRITICAL_UP)), kMaxCritical);
}

bool UserData::IsCritical() {
    return Roll(Critical());
}

float UserData::CriticalPower() {
    return kBaseCriticalPower + BuffValue(eAISHABUFF::CriDamageUp) * kTenth;
}

// Also refreshes s_SPEED. Dexterity 10 gives 5.93, and a passive of 2 raises it to 6.13.
float UserData::Speed() {
    const int dexterity = User().aproStat.Dex + Statup();
    s_SPEED = GetItemSkillPassive(eItemPassive::SPEED_UP);
    const float speed = dexterity * kSpeedPerDexterity + kBaseSpeed + s_SPEED * kTenth;
    return IsEquipAishaBuff(eAISHABUFF::MoveSpeed) ? speed + kMoveSpeedBuff : speed;
}

bool UserData::IsStunAttack() {
    return Roll(s_StunValue + BuffValue(eAISHABUFF::OnePowerAtk));
}

float UserData::MR() {
    return static_cast<float>(GetEnchant(eStatUp::RegUp));
}

// Reads the slot itself rather than GetArmor, so asking does not put the default armor on.
int UserData::Shield() {
    return User().EquipArmor ? User().EquipArmor->SHIELD : 0;
}

int UserData::MaxShield() {
    return User().EquipArmor ? User().EquipArmor->SHIELDMAX : 0;
}

void UserData::SubtractShied(int value) {
    if (const auto& armor = User().EquipArmor) armor->SHIELD -= value;
}

void UserData::AddShield() {
    if (const auto& armor = User().EquipArmor) armor->AddShield();
}

float UserData::RecoveryShieldTime() {
    return static_cast<float>(kShieldSeconds - GetPassive(ePassive::ShieldHeal) -
                              GetItemSkillPassive(eItemPassive::SHIELD_RETIME));
}

int UserData::PoisonReg() {
    return Resistance(ePassive::PoisonUP, eItemPassive::DEF_POISON);
}

int UserData::BleedingReg() {
    return Resistance(ePassive::BleedingUP, eItemPassive::DEF_BLEEDING);
}

int UserData::GunCountMax() {
    return WindForceCountMax + GetItemSkillPassive(eItemPassive::WIND_COUNT);
}

// Every call rolls again, so a caller that needs the same figure twice must keep it. A critical
// hit starts from the skill damage, not from the attack.
float UserData::AishaDamage() {
    return IsAishaCritical() ? s_AishaSkillDamage * kAishaCriticalPower : s_AishaDamage;
}

bool UserData::IsAishaCritical() {
    return Roll(s_AishaCritical);
}

// Reads the table directly, so a raised stat shows here before SetAishaInit has run.
float UserData::AishaStatATK() {
    return AishaStatValue(eAISHASTAT::ATK_UP, User().aishaStat.Str) * kAishaShownAttack;
}

// Uses the account's own buff and its flag, so a buff just equipped counts at once.
float UserData::AishaStatAGI() {
    const auto buff = TryGetAishaBuff(static_cast<uint32_t>(eAISHABUFF::CriticalUp));
    return AishaStatValue(eAISHASTAT::CRT_UP, User().aishaStat.Crt) +
           (buff && buff->IsEquip ? buff->CurBuffValue() : 0);
}
