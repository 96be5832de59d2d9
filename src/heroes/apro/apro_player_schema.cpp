/*
 * Ties AproPlayer to data that refers to its members by name, and checks that this data fits
 * together. Describe pairs strings with fields and methods: fields are either required or
 * optional, and commands are methods that can be called by name, many of them from events in
 * animation clips. Validate then looks across the weapon table, the weapon models and the
 * animator. The two halves meet in the end events: a command such as OnAniEnd is what takes him
 * out of an action, and Validate insists that the clips of such states call it.
 */
#include "foundation/account/item_info.h"
#include "foundation/table/data_table_helper.h"
#include "heroes/apro/apro_player.h"
#include "heroes/effects/fx_slas_apro.h"
#include "heroes/effects/gun_fire_effect.h"
#include "platform/animation/animator.h"
#include "platform/animation/limb_solver.h"
#include "platform/navigation/nav_agent.h"
#include "platform/particles/particle_system.h"
#include "platform/render/mesh_renderer.h"

// Each string repeats its member's name letter for letter, odd spellings included. Renaming a
// member does not change the string, and changing the string breaks whatever looks the member up
// by it, so the two are edited separately and with care.
void AproPlayer::Describe(Schema<AproPlayer>& schema) {
    // Methods such as OnAniEnd, FlashAndFreeze and WeaponHide use these fields without a null
    // test. Moving one of them to the optional group means adding a test at each use.
    schema.Required("limIk", &AproPlayer::limIk);
    schema.Required("m_Animator", &AproPlayer::m_Animator);
    schema.Required("powerAura", &AproPlayer::powerAura);
    schema.Required("effectFootStep", &AproPlayer::effectFootStep);
    schema.Required("effectBuffUp", &AproPlayer::effectBuffUp);
    schema.Required("effectPoison", &AproPlayer::effectPoison);
    schema.Required("effectHeal", &AproPlayer::effectHeal);
    schema.Required("effectAuotShield", &AproPlayer::effectAuotShield);
    schema.Required("effectDebuffDefence", &AproPlayer::effectDebuffDefence);
    schema.Required("effectUp", &AproPlayer::effectUp);
    schema.Required("fxCharge", &AproPlayer::fxCharge);
    schema.Required("fxChargelightBlast", &AproPlayer::fxChargelightBlast);
    // Order matters in this list: AishaLoopBuff indexes it by the position of the buff kind in
    // kAuraBuffs, so element 0 goes with VampATK and element 3 with StatUp. It needs four entries
    // for all kinds to have one.
    schema.Required("fx_AishaBuff", &AproPlayer::fx_AishaBuff);
    schema.Required("fx_Rolling", &AproPlayer::fx_Rolling);
    schema.Required("fx_SwirlVertical", &AproPlayer::fx_SwirlVertical);
    schema.Required("fx_Screw", &AproPlayer::fx_Screw);
    schema.Required("fx_SwordWave", &AproPlayer::fx_SwordWave);
    schema.Required("fx_SwordAssasin", &AproPlayer::fx_SwordAssasin);
    schema.Required("fx_IilSum", &AproPlayer::fx_IilSum);
    schema.Required("fxSpecialSkill", &AproPlayer::fxSpecialSkill);
    schema.Required("skinMesh", &AproPlayer::skinMesh);
    schema.Required("objLeftGun", &AproPlayer::objLeftGun);
    schema.Required("objRighttGun", &AproPlayer::objRighttGun);
    schema.Required("LeftGunFire", &AproPlayer::LeftGunFire);
    schema.Required("RightGunFire", &AproPlayer::RightGunFire);
    schema.Required("TrFire", &AproPlayer::TrFire);
    schema.Required("TrDrop", &AproPlayer::TrDrop);
    schema.Required("m_trHitPos", &AproPlayer::m_trHitPos);
    schema.Required("m_TrSlash", &AproPlayer::m_TrSlash);
    schema.Required("m_IKHand", &AproPlayer::m_IKHand);
    // Indexed by the RenderID of the equipped weapon, so reordering the models changes which one a
    // weapon shows. Validate checks the length of the list, not its order.
    schema.Required("objWeapon", &AproPlayer::objWeapon);
    schema.Required("objPickax", &AproPlayer::objPickax);
    schema.Required("TargetMask", &AproPlayer::TargetMask);
    schema.Required("HitSphere", &AproPlayer::HitSphere);
    schema.Optional("pathFinder", &AproPlayer::pathFinder);
    schema.Optional("fx_Swirl", &AproPlayer::fx_Swirl);
    // OnAniInfinity and SetEquipType test this one for null, and OnAniDrop and OnAniDropDown do
    // the same for dropBox, so those methods still run without them.
    schema.Optional("m_slashApro", &AproPlayer::m_slashApro);
    schema.Optional("m_AssetRefSlash", &AproPlayer::m_AssetRefSlash);
    schema.Optional("dropBox", &AproPlayer::dropBox);
    schema.Optional("m_trPathNextMove", &AproPlayer::m_trPathNextMove);

    schema.Command("Active", &AproPlayer::Active);
    schema.Command("InActive", &AproPlayer::InActive);
    schema.Command("Hide", &AproPlayer::Hide);
    schema.Command("Visible", &AproPlayer::Visible);
    schema.Command("StoryEnd", &AproPlayer::StoryEnd);
    schema.Command("StoryEventAni", &AproPlayer::StoryEventAni);
    schema.Command("AishaDistanceInfinity", &AproPlayer::AishaDistanceInfinity);
    schema.Command("AishaDistanceDefault", &AproPlayer::AishaDistanceDefault);
    schema.Command("StartUpdateRoutine", &AproPlayer::StartUpdateRoutine);
    schema.Command("StopUpdateRoutine", &AproPlayer::StopUpdateRoutine);
    schema.Command("SetEquipType", &AproPlayer::SetEquipType);
    schema.Command("SetSkinChange", &AproPlayer::SetSkinChange);
    schema.Command("ThrowWeapon", &AproPlayer::ThrowWeapon);
    schema.Command("GunAttack", &AproPlayer::GunAttack);

    schema.Command("OnAniEventHit", &AproPlayer::OnAniEventHit);
    schema.Command("OnAniEventHitSmall", &AproPlayer::OnAniEventHitSmall);
    schema.Command("AniEventSkillHit", &AproPlayer::AniEventSkillHit);
    schema.Command("AniEventHit", &AproPlayer::AniEventHit);
    schema.Command("OnAniLastAttack", &AproPlayer::OnAniLastAttack);
    schema.Command("OnAniCounter", &AproPlayer::OnAniCounter);
    schema.Command("OnAniEventSlash", &AproPlayer::OnAniEventSlash);
    schema.Command("OnAniEventSlow", &AproPlayer::OnAniEventSlow);
    schema.Command("OnAniEventKick", &AproPlayer::OnAniEventKick);
    schema.Command("OnAniEventFinishMove", &AproPlayer::OnAniEventFinishMove);
    schema.Command("OnAniEventFinishHit", &AproPlayer::OnAniEventFinishHit);
    schema.Command("OnAniFinishAddHit", &AproPlayer::OnAniFinishAddHit);
    schema.Command("OnAniEventEnd", &AproPlayer::OnAniEventEnd);
    schema.Command("OnAniThrowWeapon", &AproPlayer::OnAniThrowWeapon);
    schema.Command("OnAniThrowWeaponEnd", &AproPlayer::OnAniThrowWeaponEnd);
    // Applies the effect of the chosen active skill but leaves the state alone, whereas
    // OnAniEventFire shoots and also ends the action. A clip that uses only this event still needs
    // another one to finish.
    schema.Command("OnAniSkillFire", &AproPlayer::OnAniSkillFire);
    schema.Command("OnAniEventFire", &AproPlayer::OnAniEventFire);
    schema.Command("OnLastExplore", &AproPlayer::OnLastExplore);
    schema.Command("OnAniExpolor", &AproPlayer::OnAniExpolor);
    schema.Command("OnAniLightBlast", &AproPlayer::OnAniLightBlast);
    schema.Command("OnAniFireBlast", &AproPlayer::OnAniFireBlast);
    schema.Command("OnAniwhirlStart", &AproPlayer::OnAniwhirlStart);
    schema.Command("OnAniwhirl", &AproPlayer::OnAniwhirl);
    schema.Command("OnAniwhirlUp", &AproPlayer::OnAniwhirlUp);
    schema.Command("OnAniRollingVertical", &AproPlayer::OnAniRollingVertical);
    schema.Command("OnAniRollingVerticalEnd", &AproPlayer::OnAniRollingVerticalEnd);
    // Takes the angle of the slash as an argument, so the caller has to supply a number;
    // OnAniCharge likewise expects an integer.
    schema.Command("OnAniInfinity", &AproPlayer::OnAniInfinity);
    schema.Command("OnAniInfinityEnd", &AproPlayer::OnAniInfinityEnd);
    schema.Command("OnScrewAttack", &AproPlayer::OnScrewAttack);
    schema.Command("OnAssasisnAttack", &AproPlayer::OnAssasisnAttack);
    schema.Command("OnAssasisnAttackInfinity", &AproPlayer::OnAssasisnAttackInfinity);
    schema.Command("OnAssasisnAttackilSum", &AproPlayer::OnAssasisnAttackilSum);
    schema.Command("OnAniEnd", &AproPlayer::OnAniEnd);
    schema.Command("OnAniCharge", &AproPlayer::OnAniCharge);
    schema.Command("OnAniFieldSplash", &AproPlayer::OnAniFieldSplash);
    schema.Command("SpacialAirBorne", &AproPlayer::SpacialAirBorne);
    // Ignored unless WaitsForClip() holds, so an event that arrives after the air combo was broken
    // off does no harm to the new state.
    schema.Command("OnAniYasuoEnd", &AproPlayer::OnAniYasuoEnd);
    schema.Command("OnAniGunFire", &AproPlayer::OnAniGunFire);
    schema.Command("OnAniGunFireSkill", &AproPlayer::OnAniGunFireSkill);
    schema.Command("OnAniGunFireActive", &AproPlayer::OnAniGunFireActive);
    schema.Command("OnAniGetUp", &AproPlayer::OnAniGetUp);
    schema.Command("OnAniKnockBack", &AproPlayer::OnAniKnockBack);
    schema.Command("OnAniEvade", &AproPlayer::OnAniEvade);
    schema.Command("OnAniDrop", &AproPlayer::OnAniDrop);
    schema.Command("OnAniDropDown", &AproPlayer::OnAniDropDown);
    schema.Command("OnAniEventPickaxe", &AproPlayer::OnAniEventPickaxe);
}

// Each finding goes to Reject with a message that names the item or the state. The animator is
// dereferenced here, so m_Animator must already be bound.
void AproPlayer::Validate() const {
    for (const EquipEntity& item : DataTableHelper::GetEquipItem()) {
        // RenderID is an index, so with 5 models the values 0 to 4 pass and 5 is rejected. The
        // cast turns a negative value into a huge one, which makes the single comparison cover
        // both ends. WeaponVisible relies on this when it calls objWeapon.at().
        if (IsWeapon(item.Equiptype) && static_cast<size_t>(item.RenderID) >= objWeapon.size()) {
            Reject(fmt::format("objWeapon has no model for the weapon {}", item.ID));
        }
    }

    // Without the event that ends it, an action would hold him for good.
    const StateMachine& machine = *m_Animator->machine();
    // Pairs a state with the events that can end it. ActiveSkill has two because OnAniEnd and
    // OnAniEventFire both call EndAction. A new state that waits for its clip to finish needs a
    // row here.
    const std::pair<const char*, std::vector<std::string_view>> endings[] = {
        {"FinishAttack", {"OnAniEventEnd"}}, {"ActiveSkill", {"OnAniEnd", "OnAniEventFire"}},
        {"SpecialAttack", {"OnAniEnd"}},     {"Burst", {"OnAniEnd"}},
        {"EquipChange", {"OnAniEnd"}},       {"YasuoEnding", {"OnAniYasuoEnd"}},
        {"DamageWall", {"OnAniGetUp"}},      {"LongAttack", {"OnAniThrowWeaponEnd"}}};
    for (const auto& [state, events] : endings) {
        // The message names only the first event, so the order within a row decides what the
        // report shows; for ActiveSkill that is OnAniEnd.
        if (!machine.EveryClipCalls(state, events)) {
            Reject(fmt::format("every clip of the state {} must call {}", state, events.front()));
        }
    }
}
