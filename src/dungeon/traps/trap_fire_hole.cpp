/*
 * Switches a floor vent between dark and glowing by a random draw at each boss smash, and burns
 * the fighter when he enters a glowing one. SetReady changes the state and the glow together, so
 * what he sees matches what OnTriggerEnter tests.
 */
#include "dungeon/traps/trap_fire_hole.h"

#include "dungeon/objects/object_support.h"
#include "foundation/common/utility.h"

using namespace objects;

namespace {
constexpr int kStokeInTen = 6;
constexpr int kCalmInTen = 2;
constexpr float kBurnShare = 0.35f;  // of the fighter's maximum HP
}  // namespace

void TrapFireHole::Describe(Schema<TrapFireHole>& schema) {
    schema.Required("objTileCap", &TrapFireHole::objTileCap);
    schema.Required("objReady", &TrapFireHole::objReady);
    schema.Required("objFire", &TrapFireHole::objFire);
}

void TrapFireHole::Start() {
    objReady->SetActive(false);
    objFire->SetActive(false);
    WhenLevelReady(Bind(this, [this] { objTileCap->SetActive(false); }));
    InGameManager::Instance()->eventBossTrapAction.Subscribe(Bind(this, &TrapFireHole::OnSmash));
}

void TrapFireHole::OnSmash() {
    // The draw is held against the limit for the present state: a 3 lights a dark vent, but leaves
    // a glowing one as it is.
    if (Utility::RandValue(0, 10) < (IsReady() ? kCalmInTen : kStokeInTen)) SetReady(!IsReady());
}

void TrapFireHole::SetReady(bool ready) {
    m_eReady = ready ? eReady::Ready : eReady::None;
    objReady->SetActive(ready);
}

void TrapFireHole::OnTriggerEnter(Ref<Collider> other) {
    if (!IsApro(other) || !IsReady()) return;
    // Spent before the blow, so one stoking gives one eruption.
    SetReady(false);
    // It is still on after an earlier eruption, whose flames have died.
    objFire->SetActive(false);
    objFire->SetActive(true);
    Apro()->OnHit(ShareOfMaxHp(kBurnShare));
}
