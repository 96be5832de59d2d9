/*
 * Holds the state that changes during play: health, stamina, ailments, curses, item passives and
 * special skills. Health, stamina and curses live in the account record, while passives and skills
 * are kept in static containers outside it. Passives and skills that are gained again strengthen
 * the existing entry instead of adding a second one. ClearData empties the skills and drops and
 * then saves.
 */
#include <algorithm>

#include "foundation/common/dictionaries.h"
#include "foundation/common/utility.h"
#include "foundation/profile/quest_data.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"
#include "platform/core/clock.h"

namespace {
constexpr float kSpecialDamagePerLevel = 10.0f;  // percent
}

float UserData::HP() {
    return User().HP;
}

// Only the upper end is limited, and only when a value is set. If the maximum falls later, the
// stored HP stays above it until the next call.
void UserData::HP(float value) {
    User().HP = std::min(value, MaxHp());
}

void UserData::RefrhsHP() {
    HP(MaxHp());
    Stamina(MaxStamina());
}

// Gives a player with no health left 1 HP to start with.
void UserData::PlayerInit() {
    if (HP() <= 0.0f) HP(1.0f);
}

float UserData::HpAisha() {
    return User().HPAisha;
}

void UserData::HpAisha(float value) {
    User().HPAisha = value;
}

float UserData::Stamina() {
    return User().Stamina;
}

void UserData::Stamina(float value) {
    User().Stamina = value;
}

float UserData::MaxStamina() {
    return User().MaxStamina;
}

void UserData::AddStamina(float value) {
    // Stamina that is already above the maximum is left alone instead of being cut down. At 95 of
    // 100, adding 10 gives 100.
    if (Stamina() < MaxStamina()) Stamina(std::min(Stamina() + value, MaxStamina()));
}

void UserData::SubtractStamina(float value) {
    User().Stamina -= value;
}

void UserData::RemovePoison() {
    User().Poison = 0;
}

void UserData::RemoveBleeding() {
    User().Bleeding = 0;
}

// A curse is active as long as it has an entry, whatever its level.
bool UserData::IsCurse(CurseType type) {
    return User().dicCurse.contains(static_cast<uint32_t>(type));
}

// Getting the same curse again raises its level by one.
void UserData::AddCurseEffect(uint32_t id) {
    CurseActiveData& curse = User().dicCurse[id];
    curse.Id = id;
    ++curse.Lv;
}

void UserData::RemoveCurse(uint32_t id) {
    User().dicCurse.erase(id);
}

const Dictionary<uint32_t, CurseActiveData>& UserData::GetDicCurse() {
    return User().dicCurse;
}

// The pointer leads into the dictionary, so it must not be used after that curse is removed.
const CurseActiveData* UserData::GetDicCurse(uint32_t id) {
    return GetDicCurse().contains(id) ? &GetDicCurse().at(id) : nullptr;
}

void UserData::AddCurse(float value) {
    User().CurseValue += value;
}

// Passives of one type merge: values of 5 and 3 give 8, and the level rises by 1 whatever the
// row's own level is. The id, cool time and image of the first row stay.
void UserData::AddItemPassive(const ItemPassiveEntity& row) {
    if (const auto passive = TryGetItemSkillPassive(row.Type)) {
        passive->AddLv(1);
        passive->Value += row.Value;
    } else {
        m_dicItemPassive[row.Type] =
            std::make_shared<UseItemPassive>(row.ID, row.Lv, row.Value, row.CoolTime, row.Image);
    }
}

bool UserData::IsItemSkillPassive(eItemPassive type) {
    return m_dicItemPassive.contains(type);
}

std::shared_ptr<UserData::UseItemPassive> UserData::TryGetItemSkillPassive(eItemPassive type) {
    return ValueOrDefault(m_dicItemPassive, type);
}

// False both while the passive cools down and when it is not active at all.
bool UserData::TryItemSkillPassiveCoolTime(eItemPassive type) {
    const auto passive = TryGetItemSkillPassive(type);
    return passive && passive->IsReady;
}

int UserData::GetItemSkillPassive(eItemPassive type) {
    const auto passive = TryGetItemSkillPassive(type);
    return passive ? passive->Value : 0;
}

const Dictionary<eItemPassive, std::shared_ptr<UserData::UseItemPassive>>& UserData::GetDicItemSkillPassive() {
    return m_dicItemPassive;
}

// For callers that know the passive is active; TryGetItemSkillPassive gives null instead of
// throwing.
std::shared_ptr<UserData::UseItemPassive> UserData::GetDicItemSkillPassive(eItemPassive type) {
    if (auto passive = TryGetItemSkillPassive(type)) return passive;
    throw std::out_of_range(fmt::format("the item passive {} is not active", EnumName(type)));
}

UserData::SpecialSkill::SpecialSkill(const SpecialSkillEntity& row)
    : Damage(row.Damage), ID(static_cast<float>(row.ID)), SpecialID(row.SpecialID) {}

void UserData::SpecialSkill::UpGrade() {
    ++Lv;
    Damage += kSpecialDamagePerLevel;
}

std::shared_ptr<UserData::SpecialSkill> UserData::TryGetSpecialSkillData(uint32_t id) {
    return ValueOrDefault(m_dicSpecialSkill, id);
}

void UserData::AddSpecialSkillApro(const SpecialSkillEntity& row) {
    AddSpecialSkill(s_listSpecialSkillApro, row);
}

void UserData::AddSpecialSkillAisha(const SpecialSkillEntity& row) {
    AddSpecialSkill(s_listSpecialSkillAisha, row);
}

// The list and m_dicSpecialSkill share one object, so an upgrade shows in both. The dictionary
// serves both lists and has one entry per id.
void UserData::AddSpecialSkill(std::vector<std::shared_ptr<SpecialSkill>>& skills, const SpecialSkillEntity& row) {
    for (const auto& skill : skills) {
        // The skill keeps its id as a float, so the row's id is converted in the same way before
        // they are compared.
        if (skill->ID == static_cast<float>(row.ID)) return skill->UpGrade();
    }
    m_dicSpecialSkill[row.ID] = skills.emplace_back(std::make_shared<SpecialSkill>(row));
}

// Gains one level per call at most, and experience beyond the threshold is dropped. Each level
// adds one to s_dueSkillChoices, and the callback runs last, when all the values are up to date.
void UserData::SkillExp(float value, const Callback<>& callback) {
    s_skillExp += value;
    if (s_skillExp < DataTableHelper::GetLevel(s_skillLv).skillExp) return;
    ++s_skillLv;
    ++s_dueSkillChoices;
    s_skillExp = 0.0f;
    Utility::SafeInvoke(callback);
}

// The item passives are not touched here; SetStatInit is what clears them.
void UserData::ClearData() {
    s_listSpecialSkillApro.clear();
    s_listSpecialSkillAisha.clear();
    m_dicSpecialSkill.clear();
    User().Clear();
    s_dicDropEquipItem.clear();
    s_dicDropItem.clear();
    s_skillLv = 1;  // the experience towards the next skill level carries over
    s_dueSkillChoices = 0;
    QuestData::ClearRun();
    // Saves last, so the stored record is the one that User().Clear() has already worked on.
    Save();
}
