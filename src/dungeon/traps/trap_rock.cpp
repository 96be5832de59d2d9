/*
 * Marks random places for falling rocks when the boss smashes, and deals the blow when a warning's
 * particles stop. TrapRock only asks the pool for effects; TrapRockExplosion decides by itself
 * whether the fighter is hit.
 */
#include "dungeon/traps/trap_rock.h"

#include "dungeon/objects/object_support.h"
#include "foundation/common/utility.h"

namespace {
constexpr int kFewestRocks = 2;
constexpr int kTooManyRocks = 6;
constexpr int kRocksInstead = 4;
constexpr float kMarkerHeight = 0.015f;
}  // namespace

void TrapRock::Validate() const {
    if (transform()->childCount() < kFewestRocks) Reject("falling rocks need at least two children to fall on");
}

void TrapRock::Start() {
    InGameManager::Instance()->eventBossTrapAction.Subscribe(Bind(this, &TrapRock::OnFire));
    // Places are read once, so moving a child later does not move its rock.
    for (const Transform* point : transform()->children()) vArryPos.push_back(point->position());
}

void TrapRock::OnFire() {
    int count = Utility::RandValue(kFewestRocks, static_cast<int>(vArryPos.size()));
    // A high draw is replaced, not capped: 5 stays 5, but 8 becomes 4.
    if (count >= kTooManyRocks) count = kRocksInstead;
    // The shuffle comes before the loop, which takes the first count entries, so each place is
    // used at most once in a smash.
    Utility::ShuffleArray(vArryPos, count);
    for (int i = 0; i < count; ++i) {
        Fx_Pool::Instance()->GetActiveEffect(Fx_Pool::EffectType::Fx_AimShardRock,
                                             vArryPos.at(i) + math::kUp * kMarkerHeight);
    }
}

void TrapRockExplosion::Describe(Schema<TrapRockExplosion>& schema) {
    schema.Required("objSubExplo", &TrapRockExplosion::objSubExplo);
    schema.Required("fDamage", &TrapRockExplosion::fDamage);
    schema.Required("DamageRaidus", &TrapRockExplosion::DamageRaidus);
}

// His distance is measured when the warning ends, so he can still walk out of it. Hit or miss, the
// object then goes off.
void TrapRockExplosion::OnParticleSystemStopped() {
    const Ref<AproPlayer> apro = objects::Apro();
    if (apro && apro->Distance(transform()->position()) < DamageRaidus) {
        objSubExplo->SetActive(true);
        apro->OnHitKnockDown(transform(), fDamage);
    }
    object()->SetActive(false);
}
