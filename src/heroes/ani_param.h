/*
 * Gives animator states and parameters one shared spelling, so that callers pass a constant and
 * not a loose string. AishaFSM, for one, sets the trigger Attack together with the number
 * fAttackType, and plays ChairEat directly as a state. The constants belong to the class, so no
 * object is needed, and changing a text here changes it for every user at once. A text must match
 * the animator's own spelling, odd or not.
 */
#pragma once

#include <string_view>

#include "platform/animation/animation_id.h"

/// The animator states and parameters that heroes and monsters share. The text, not the field's name, makes the id.
class AniParam {
public:
    // Layer names as plain text, not ids. The state paths below repeat them in front of the dot,
    // so a renamed layer has to be changed in both places.
    static constexpr std::string_view animBaseLayer = "Base Layer";
    static constexpr std::string_view animTopBody = "Top Body";
    static constexpr std::string_view animBottom = "Bottom Layer";
    static constexpr std::string_view animRightArm = "RightArm";

    // States are written as layer, dot, state. The same state name on two layers gives two ids:
    // Ani_Damage1 is on the base layer and Ani_TopBody_Damage1 on the top body.
    static constexpr AnimationId Ani_Idle = "Base Layer.Idle";
    static constexpr AnimationId Ani_Move = "Base Layer.Move";
    static constexpr AnimationId Ani_Attack = "Base Layer.Attack";
    static constexpr AnimationId Ani_AttackArrow = "Base Layer.AttackArrow_A";
    static constexpr AnimationId Ani_Damage1 = "Base Layer.damage1";
    static constexpr AnimationId Ani_Damage2 = "Base Layer.damage2";
    static constexpr AnimationId Ani_Roar = "Base Layer.Roar";
    static constexpr AnimationId Ani_Step = "Base Layer.Step";
    // Written without a layer, as is Ani_Shock, unlike the paths around them.
    static constexpr AnimationId Ani_PowerAttack = "PowerAttack";
    static constexpr AnimationId Ani_TopBody_Damage1 = "Top Body.damage1";
    static constexpr AnimationId Ani_TopBody_Damage2 = "Top Body.damage2";
    // The field says Death but the state is called Die. The parameter Die further down has no
    // layer in its text and is a different id.
    static constexpr AnimationId Ani_Death = "Base Layer.Die";
    static constexpr AnimationId Ani_DeathA = "Base Layer.TZ_death_A";
    static constexpr AnimationId Ani_DeathB = "Base Layer.TZ_death_B";
    static constexpr AnimationId Ani_DeathC = "Base Layer.TZ_death_C";
    static constexpr AnimationId Ani_STURN = "Base Layer.STURN";
    static constexpr AnimationId Ani_Block = "Base Layer.Block";
    static constexpr AnimationId Ani_KnockBack = "Base Layer.KnockBack";
    static constexpr AnimationId Ani_Cowering = "Base Layer.Cowering";
    static constexpr AnimationId Ani_Hacking = "Base Layer.Hacking";
    static constexpr AnimationId Ani_IdleSad2 = "Base Layer.IdleSad2";
    static constexpr AnimationId Ani_Agony = "Base Layer.Agony";
    static constexpr AnimationId Ani_ActiveSkill = "Base Layer.ActiveSkill";
    static constexpr AnimationId Ani_Spawn = "Base Layer.spawn";
    static constexpr AnimationId Ani_Groggy = "Base Layer.Groggy";
    static constexpr AnimationId Ani_Shock = "Shock";
    static constexpr AnimationId Ani_FinishHit = "Base Layer.FinishAddHit";
    static constexpr AnimationId Ani_AttackJump = "Base Layer.AttackJump";
    // The text is SKILL_READY, so searching the animator for AttackSkill finds nothing.
    static constexpr AnimationId Ani_AttackSkill = "Base Layer.SKILL_READY";
    static constexpr AnimationId Ani_Move_Bottom = "Bottom Layer.bottomWalk";
    // The counterpart of Ani_STURN on the bottom layer, not a second variant on the base layer.
    static constexpr AnimationId Ani_STURN2 = "Bottom Layer.STURN";
    static constexpr AnimationId Ani_CAST = "RightArm.WizardCast";

    // From here on the texts carry no layer. Most name parameters, and field and text can differ:
    // iATCount stands for iAttackCount, and iStamina for fStamina.
    static constexpr AnimationId iATCount = "iAttackCount";
    static constexpr AnimationId iStamina = "fStamina";
    static constexpr AnimationId bAttack = "bAttack";
    static constexpr AnimationId bGunAttack = "bGunAttack";
    static constexpr AnimationId bMove = "bMove";
    static constexpr AnimationId YasuoEndingId = "YasuoEnding";
    static constexpr AnimationId fHit = "fHit";
    static constexpr AnimationId Hit = "Hit";
    static constexpr AnimationId HitSub = "HitSub";
    static constexpr AnimationId Attack = "Attack";
    static constexpr AnimationId Attacks = "Attacks";
    static constexpr AnimationId KnockBack = "KnockBack";
    static constexpr AnimationId FinishAttackid = "FinishAttack";
    static constexpr AnimationId fIdle = "fIdle";
    static constexpr AnimationId fFinishAttack = "fFinishAttack";
    static constexpr AnimationId Dir = "Dir";
    static constexpr AnimationId bKnockBack = "bKnockBack";
    // The text is Evade, while fEvadge below keeps the field's spelling in its text too.
    static constexpr AnimationId Evadge = "Evade";
    static constexpr AnimationId fEvadge = "fEvadge";
    static constexpr AnimationId bCounter = "bCounter";
    static constexpr AnimationId KnockDown = "KnockDown";
    static constexpr AnimationId bSkill = "bSkill";
    static constexpr AnimationId Skill = "Skill";
    static constexpr AnimationId bStory = "bStory";
    static constexpr AnimationId bPickax = "bPickax";
    static constexpr AnimationId bChest = "bChest";
    static constexpr AnimationId PickUp = "PickUp";
    // Not the parameter behind AishaFSM's own bDrop, whose text is Drop. Inside that class the
    // bare name means its own member.
    static constexpr AnimationId bDrop = "bDrop";
    static constexpr AnimationId Putdown = "Putdown";
    static constexpr AnimationId Kick = "Kick";
    static constexpr AnimationId fAttackType = "fAttackType";
    static constexpr AnimationId WeaponType = "WeaponType";
    static constexpr AnimationId fGunType = "fGunType";
    // Written with a small s, while AishaFSM's m_fSpeed has the text fSpeed. These and `speed`
    // below are three different texts, so one cannot stand in for another.
    static constexpr AnimationId fSpeed = "fspeed";
    static constexpr AnimationId speed = "speed";
    static constexpr AnimationId bGroggy = "bGroggy";
    static constexpr AnimationId fGroggy = "fGroggy";
    static constexpr AnimationId fDie = "fDie";
    static constexpr AnimationId Die = "Die";
    static constexpr AnimationId bSturn = "bSturn";
    static constexpr AnimationId Roar = "Roar";
    static constexpr AnimationId Block = "Block";
    static constexpr AnimationId GuardCrash = "GuardCrash";
    static constexpr AnimationId iActiveSkillID = "iActiveSkillID";
    static constexpr AnimationId bJump = "bJump";
    static constexpr AnimationId Jump = "Jump";
    static constexpr AnimationId ThrowRock = "ThrowRock";
    // AishaFSM fires this and Sleep as triggers and raises its gesture flag with them, so that the
    // pose is ended by GestureEnd.
    static constexpr AnimationId KneelIdle = "KneelIdle";
    static constexpr AnimationId Sleep = "Sleep";
    static constexpr AnimationId ChairEat = "ChairEat";
};
