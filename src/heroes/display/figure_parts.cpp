/*
 * Holds small parts for a figure: a point that floats between two hands, a restart for a slash
 * effect, and a mesh swap that keeps the figure's own skeleton. The hand point records its
 * rotation relative to both hands in Start, and LateUpdate depends on those records to blend the
 * two poses. The mesh swap pairs bones by name and then gives the renderer the mesh and its bone
 * list together. Each Describe names the fields that content must fill, and the methods use those
 * without a null check.
 */
#include "heroes/display/figure_parts.h"

#include "heroes/effects/fx_chain_lightning.h"
#include "platform/animation/limb_solver.h"
#include "platform/input/input.h"
#include "platform/particles/particle_system.h"
#include "platform/render/mesh_renderer.h"

void HandMove::Describe(Schema<HandMove>& schema) {
    schema.NeverPlaced("no game code calls it; the heroes' figures join hands without it");
    schema.Required("bipedIK", &HandMove::bipedIK);
    schema.Required("player", &HandMove::player);
    schema.Required("rightHandTarget", &HandMove::rightHandTarget);
    schema.Optional("leftHandTarget", &HandMove::leftHandTarget);
    schema.Optional("crossFade", &HandMove::crossFade);
    schema.Optional("speed", &HandMove::speed);
}

void HandMove::Start() {
    // The inverse takes this point's rotation into the hand's own frame. Multiplying the hand's
    // later rotation by the result gives back the same grip, however the hand has turned since.
    rightHandRotation = glm::inverse(bipedIK->hand()->rotation()) * transform()->rotation();
    leftHandRotation = glm::inverse(player->hand()->rotation()) * transform()->rotation();
}

void HandMove::LateUpdate() {
    const Ref<Transform> hers = bipedIK->hand();
    const Ref<Transform> his = player->hand();
    const Vector3 between = math::Lerp(hers->position(), his->position(), crossFade);
    // Each frame covers a share of the gap that is left, so the point eases in and does not jump.
    // At speed 10 and a frame of 0.02 seconds the share is 0.2: a gap of 1 becomes 0.8, then 0.64.
    transform()->position(math::Lerp(transform()->position(), between, Clock::deltaTime() * speed));
    transform()->rotation(
        math::Slerp(hers->rotation() * rightHandRotation, his->rotation() * leftHandRotation, crossFade));
    bipedIK->target(rightHandTarget);
}

void PlayerFx::Describe(Schema<PlayerFx>& schema) {
    schema.NeverPlaced("no game code calls it; the effect pool shows the fighter's effects");
    // Required because Fx_Slash uses it unchecked; the other effects may be left empty.
    schema.Required("objSlashLine", &PlayerFx::objSlashLine);
    schema.Optional("powerAura", &PlayerFx::powerAura);
    schema.Optional("slashLine", &PlayerFx::slashLine);
    schema.Optional("fireArrow", &PlayerFx::fireArrow);
    schema.Optional("effectTrail", &PlayerFx::effectTrail);
    schema.Optional("objTrail", &PlayerFx::objTrail);
    schema.Optional("effectFootStep", &PlayerFx::effectFootStep);
    schema.Optional("objFootStep", &PlayerFx::objFootStep);
    schema.Optional("effectRockExplosion", &PlayerFx::effectRockExplosion);
    schema.Optional("objRockExplosion", &PlayerFx::objRockExplosion);
    schema.Optional("effectBuffUp", &PlayerFx::effectBuffUp);
    schema.Optional("objBuffUp", &PlayerFx::objBuffUp);
    schema.Optional("effectStap", &PlayerFx::effectStap);
    schema.Optional("objStep", &PlayerFx::objStep);
    schema.Optional("effectLevelUp", &PlayerFx::effectLevelUp);
    schema.Optional("objLevelUp", &PlayerFx::objLevelUp);
    schema.Optional("effectPoison", &PlayerFx::effectPoison);
    schema.Optional("objPoison", &PlayerFx::objPoison);
    schema.Optional("effectHeal", &PlayerFx::effectHeal);
    schema.Optional("objHeal", &PlayerFx::objHeal);
    schema.Optional("chainlightning", &PlayerFx::chainlightning);
    schema.Optional("effectAuotShield", &PlayerFx::effectAuotShield);
    schema.Optional("objShield", &PlayerFx::objShield);
    schema.Optional("effectBuffATK", &PlayerFx::effectBuffATK);
    schema.Optional("objBuffATK", &PlayerFx::objBuffATK);
    schema.Command("Fx_Slash", &PlayerFx::Fx_Slash);
}

void PlayerFx::Fx_Slash() {
    // Switching the object off first makes the next call a real activation, so a slash that is
    // still showing starts again.
    objSlashLine->SetActive(false);
    objSlashLine->SetActive(true);
}

void SkinnedMeshUpdater::Describe(Schema<SkinnedMeshUpdater>& schema) {
    schema.NeverPlaced("it answers only a keyboard key, and no game code calls it");
    schema.Required("sourceRenderer", &SkinnedMeshUpdater::sourceRenderer);
}

void SkinnedMeshUpdater::Update() {
    if (input::GetKeyDown(Key::Space)) UpdateMeshRenderer(sourceRenderer);
}

// Works on the figure's own transforms and only reads from the source renderer. The figure needs a
// skinned renderer on itself or below, since the one found is used unchecked.
void SkinnedMeshUpdater::UpdateMeshRenderer(Ref<SkinnedMeshRenderer> newMeshRenderer) {
    // The argument true takes in inactive children too, so bones under a hidden part can still be
    // matched.
    const std::vector<Ref<Transform>> own = GetComponentsInChildren<Transform>(true);
    std::vector<Ref<Transform>> bones;
    for (const Ref<Transform>& bone : newMeshRenderer->bones()) {
        const auto match = std::find_if(own.begin(), own.end(),
                                        [&](Ref<Transform> each) { return bone && each->name() == bone->name(); });
        // A bone without a match still takes its place as null, because a skinned mesh refers to
        // its bones by their index in this list. If the source has A, B, C and this figure lacks
        // B, the list is A, null, C; leaving B out would move C to the wrong index. Where several
        // children share a name, the first one found is used.
        bones.push_back(match == own.end() ? nullptr : *match);
    }
    const Ref<SkinnedMeshRenderer> renderer = GetComponentInChildren<SkinnedMeshRenderer>();
    renderer->sharedMesh(newMeshRenderer->sharedMesh());
    renderer->bones(std::move(bones));
}

void WeaponManger::Describe(Schema<WeaponManger>& schema) {
    schema.NeverPlaced("its one operation does nothing, and no game code calls it");
    schema.Optional("ObjKatana", &WeaponManger::ObjKatana);
    schema.Optional("ObjTwoHand", &WeaponManger::ObjTwoHand);
    schema.Optional("ObjOneHand", &WeaponManger::ObjOneHand);
}
