/*
 * Plays a boss's scripted acts, which the scene calls as commands. PlayAniFoodEat turns him to the
 * fighter and starts the meal clip, the poison effect and the poisoned floor together,
 * OnAniFoodEat takes away one piece of food per call, and ActivePortal shows the portal and
 * activates the whole floor.
 */
#include "monsters/boss/boss_event_ani.h"

#include "heroes/hazards/posion_plane.h"
#include "monsters/base/monster_support.h"

void BossEventAni::Describe(Schema<BossEventAni>& schema) {
    schema.Optional("pathFinder", &BossEventAni::pathFinder);
    schema.Required("m_Animator", &BossEventAni::m_Animator);
    schema.Required("foods", &BossEventAni::foods);
    schema.Required("objPoison", &BossEventAni::objPoison);
    schema.Required("objPortal", &BossEventAni::objPortal);
    schema.Required("posionPlane", &BossEventAni::posionPlane);
    schema.Command("PlayAniFoodEat", &BossEventAni::PlayAniFoodEat);
    schema.Command("OnAniFoodEat", &BossEventAni::OnAniFoodEat);
    schema.Command("ActivePortal", &BossEventAni::ActivePortal);
}

void BossEventAni::PlayAniFoodEat() {
    // He retches at the fighter, not at wherever the scene first stood him: the stream reaches whoever comes near.
    if (const Ref<AproPlayer> fighter = InGameManager::Instance()->m_Player) {
        const Vector3 toFighter = math::Flat(fighter->_position() - _position());
        // A fighter on the very same spot gives no direction, so the boss keeps his heading.
        if (glm::length(toFighter) > 0.0f) transform()->LookAt(_position() + toFighter);
    }
    m_Animator->SetTrigger("FoodEat");
    apro::Restart(objPoison);
    posionPlane->ActivePosionPlane();
}

void BossEventAni::OnAniFoodEat() {
    // The index moves on with each piece and is not set back here, so calls beyond the last piece
    // do nothing.
    if (m_foodMax < foods.size()) foods[m_foodMax++]->SetActive(false);
}

void BossEventAni::ActivePortal() {
    objPortal->SetActive(true);
    posionPlane->AllActive();
}

void BossSceneController::Describe(Schema<BossSceneController>& schema) {
    schema.NeverPlaced("it holds two boss objects and does nothing");
    schema.Optional("objStoryBoss", &BossSceneController::objStoryBoss);
    schema.Optional("objNormalBoss", &BossSceneController::objNormalBoss);
}
