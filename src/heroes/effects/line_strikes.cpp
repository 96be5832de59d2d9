/*
 * Runs item skills that hit monsters at a row of spots, one spot after another. Enabling the
 * object starts the subclass's `Strike`, which goes through the shared `StrikeSpots` and ends by
 * deactivating the object. That leads to `OnDisable`, which stops the routine and returns the
 * object to the pool, so a finished strike and an interrupted one leave by the same way.
 */
#include "heroes/effects/line_strikes.h"

#include "foundation/base/yield_instruction_cache.h"
#include "foundation/profile/user_data.h"
#include "heroes/effects/effect_support.h"
#include "monsters/monster.h"
#include "platform/particles/particle_system.h"

namespace {

constexpr float kSpotRadius = 0.4f;
constexpr int kSpotTargets = 3;
constexpr float kLingerSeconds = 1.0f;
constexpr float kFireFlashHeight = 0.8f;
constexpr float kLightningFlashHeight = 0.5f;

}  // namespace

void LineStrike::Describe(Schema<LineStrike>& schema) {
    schema.Required("FxEffType", &LineStrike::FxEffType);
    schema.Required("arryPos", &LineStrike::arryPos);
    schema.Required("TargetMask", &LineStrike::TargetMask);
    schema.Required("delayTime", &LineStrike::delayTime);
    schema.Optional("IsCreate", &LineStrike::IsCreate);
}

void LineStrike::Validate() const {
    fx::CheckKind(FxEffType, *this);
}

void LineStrike::OnEnable() {
    // Unless the data presets `IsCreate`, the first enabling merely sets the flag, and strikes
    // begin with the second. Disabling does not reset it.
    if (std::exchange(IsCreate, true)) StartRoutine(Strike(), "Strike");
}

void LineStrike::OnDisable() {
    StopRoutine("Strike");
    Fx_Pool::GiveBack(FxEffType, object());
}

// With three levels, at least three spots and a `delayTime` of 0.5, the strikes fall at 0, 0.5 and
// 1 second, and the routine ends at 2.5: one more delay, then the linger.
Routine LineStrike::StrikeSpots(eItemPassive passive, fx::Kind flash, float flashHeight, bool showsSpots) {
    const auto skill = UserData::GetDicItemSkillPassive(passive);
    // Levels beyond the number of spots add no strikes: level 5 with 3 spots strikes 3 times.
    for (int i = 0; i < std::min<int>(skill->Lv, std::ssize(arryPos)); ++i) {
        if (showsSpots) arryPos[i]->object()->SetActive(true);
        // No record is kept of who was struck, so a monster within reach of two spots can be hit
        // at both.
        for (const Ref<Monster>& monster :
             fx::MonstersNear(arryPos[i]->position(), kSpotRadius, kSpotTargets, TargetMask)) {
            fx::Flash(flash, *monster, flashHeight);
            monster->OnHit(static_cast<float>(skill->Value), false, fx::kByApro);
        }
        co_await YieldInstructionCache::WaitForSeconds(delayTime);
    }
    co_await YieldInstructionCache::WaitForSeconds(kLingerSeconds);
}

void FxStraightFire::Describe(Schema<FxStraightFire>& schema) {
    schema.Inherit<LineStrike>();
    schema.Required("particl", &FxStraightFire::particl);
}

Routine FxStraightFire::Strike() {
    fDamage = static_cast<float>(UserData::GetDicItemSkillPassive(eItemPassive::MAGIC_FIREINFERNO)->Value);
    particl->startSpeedMultiplier(fDamage);
    // An extra delay before the first spot, on top of those between the spots.
    co_await YieldInstructionCache::WaitForSeconds(delayTime);
    // The flames are its own particles; its spots only mark where they strike.
    co_await StrikeSpots(eItemPassive::MAGIC_FIREINFERNO, fx::Kind::Fx_HitRed, kFireFlashHeight, false);
    object()->SetActive(false);
}

Routine FxStraighLighting::Strike() {
    co_await StrikeSpots(eItemPassive::LIGHTNINGSTORM, fx::Kind::Fx_HitBlue, kLightningFlashHeight, true);
    // The spots must be hidden before the object is deactivated, because `OnDisable` stops this
    // routine.
    for (const Ref<Transform>& spot : arryPos) spot->object()->SetActive(false);
    object()->SetActive(false);
}
