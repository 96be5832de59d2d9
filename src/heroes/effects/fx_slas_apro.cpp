/*
 * Shows the blade's arc in the look of the player's elemental passive. `SetSlash` picks the
 * variant and `Play` runs the particles; neither calls the other, so a change of passive shows
 * after the next `SetSlash`.
 */
#include "heroes/effects/fx_slas_apro.h"

#include "foundation/profile/user_data.h"
#include "platform/particles/particle_system.h"

namespace {

using Slash = FxSlasApro::TYPE_SLASH;

// Order is priority, because `SetSlash` stops at the first passive that is active. With both
// `CHAINLIGHTING` and `HELLFIRE`, the lightning arc at index 1 shows and the fire arc stays off.
// `eNONE` is -1 and must not appear here, as the value is used as an index.
constexpr std::pair<eItemPassive, Slash> kElements[] = {{eItemPassive::LIGHTNINGSTORM, Slash::eLighting},
                                                        {eItemPassive::CHAINLIGHTING, Slash::eLighting},
                                                        {eItemPassive::HELLFIRE, Slash::eFIRE},
                                                        {eItemPassive::ATK_FREEZING, Slash::eICE},
                                                        {eItemPassive::MAGIC_TORNADO, Slash::eWIND}};

}  // namespace

void FxSlasApro::Describe(Schema<FxSlasApro>& schema) {
    schema.Required("objSlash", &FxSlasApro::objSlash);
    schema.Required("objKatanaInfinity", &FxSlasApro::objKatanaInfinity);
    schema.Optional("particl", &FxSlasApro::particl);
}

void FxSlasApro::Awake() {
    if (!particl) particl = GetComponent<ParticleSystem>();
}

void FxSlasApro::SetSlash() {
    // Clears the previous choice first; without a matching passive, all variants stay hidden.
    for (const Ref<SceneObject>& variant : objSlash) variant->SetActive(false);
    for (const auto& [passive, slash] : kElements) {
        if (UserData::IsItemSkillPassive(passive)) return objSlash[static_cast<size_t>(slash)]->SetActive(true);
    }
}

void FxSlasApro::Play() {
    particl->Play();
}

void FxSlasApro::PlayKatanaInfinity() {
    Play();
    objKatanaInfinity->SetActive(true);
}
