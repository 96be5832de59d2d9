/*
 * Defines the static members of UserData with the values they have when the game starts, and
 * passes them to s_restored. The operations that use them share this one state, so there is a
 * single profile at a time.
 */
#include "foundation/profile/user_data.h"

#include "platform/core/restored_at_reset.h"

int UserData::s_SelectChapter = 0;
int UserData::s_CurStageIndex = 0;
uint32_t UserData::s_StageID = 0;
int UserData::s_ShowHpRecoveryPopup = 0;
float UserData::s_infinityLevel = 1.0f;
bool UserData::IsDeath = false;
// A run starts with all 10 charges.
int UserData::WindForceCount = WindForceCountMax;
float UserData::s_skillExp = 0.0f;
// Levels count from 1, while the experience towards the next starts at 0.
uint32_t UserData::s_skillLv = 1;
int UserData::s_dueSkillChoices = 0;
std::vector<std::shared_ptr<UserData::SpecialSkill>> UserData::s_listSpecialSkillApro;
std::vector<std::shared_ptr<UserData::SpecialSkill>> UserData::s_listSpecialSkillAisha;
Dictionary<uint32_t, int> UserData::s_dicDropItem;
Dictionary<uint32_t, int> UserData::s_dicDropEquipItem;
Dictionary<eItemPassive, std::shared_ptr<UserData::UseItemPassive>> UserData::m_dicItemPassive;
int UserData::s_ATK = 5;
int UserData::s_AddATK = 0;
int UserData::s_DEF = 0;
int UserData::s_SPEED = 0;
int UserData::s_CRI = 0;
float UserData::s_StunValue = 5.0f;
uint32_t UserData::s_SetEffect = 0;
float UserData::s_AishaDamage = 0.0f;
float UserData::s_AishaCritical = 0.0f;
float UserData::s_AishaSkillDamage = 0.0f;
// Null until a record is held.
std::shared_ptr<AccountData> UserData::s_AccountData;
bool UserData::s_bInit = false;
bool UserData::s_RecordSetAside = false;
bool UserData::s_StoredTextToKeep = false;
bool UserData::s_IsRecoveryAishaHp = false;
int UserData::s_ComboCount = 0;
float UserData::s_AishaSpecialDamage = 0.0f;
Dictionary<uint32_t, std::shared_ptr<UserData::SpecialSkill>> UserData::m_dicSpecialSkill;
Dictionary<eStatUp, int> UserData::m_dicSetEffect;
Dictionary<uint32_t, int> UserData::m_dicAishaEquipBuff;

// Must stay below the other definitions: statics of one source file are initialized from top to
// bottom, so the members already hold their start values here. Every member defined above is in
// the list, and a new one has to be added both there and here.
const RestoredAtReset UserData::s_restored(s_SelectChapter, s_CurStageIndex, s_StageID, s_ShowHpRecoveryPopup,
                                           s_infinityLevel, IsDeath, WindForceCount, s_skillExp, s_skillLv,
                                           s_dueSkillChoices, s_listSpecialSkillApro, s_listSpecialSkillAisha,
                                           s_dicDropItem, s_dicDropEquipItem, m_dicItemPassive, s_ATK, s_AddATK, s_DEF,
                                           s_SPEED, s_CRI, s_StunValue, s_SetEffect, s_AishaDamage, s_AishaCritical,
                                           s_AishaSkillDamage, s_AccountData, s_bInit, s_RecordSetAside,
                                           s_StoredTextToKeep, s_IsRecoveryAishaHp, s_ComboCount, s_AishaSpecialDamage,
                                           m_dicSpecialSkill, m_dicSetEffect, m_dicAishaEquipBuff);
