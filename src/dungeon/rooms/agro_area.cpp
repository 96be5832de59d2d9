/*
 * Drives a floor sign through its material. The companion's entry starts an endless pulse and
 * shows the ring, leaving stops both, and Hide runs a one-way dissolve that ends by switching the
 * object off. Start must come first, since it fetches the material and collider that the others
 * use.
 */
#include "dungeon/rooms/agro_area.h"

#include "dungeon/objects/object_support.h"
#include "platform/animation/clip_player.h"
#include "platform/render/mesh_renderer.h"

namespace {
constexpr std::string_view kPulse = "ShaderLoop";
constexpr std::string_view kDissolve = "HidDissive";
constexpr std::string_view kEmission = "_EmissionPower";
constexpr float kBrightest = 6.0f;
constexpr float kDimmest = 1.5f;
constexpr float kDissolveASecond = 0.25f;
constexpr float kDissolved = 0.7f;
}  // namespace

void AgroArea::Describe(Schema<AgroArea>& schema) {
    schema.Required("_AreaRing", &AgroArea::_AreaRing);
    schema.Optional("m_ani", &AgroArea::m_ani);
    schema.Required("meshRender", &AgroArea::meshRender);
    schema.Command("Hide", &AgroArea::Hide);
}

void AgroArea::Start() {
    if (!m_ani) m_ani = GetComponentInChildren<ClipPlayer>();
    m_ani->PlayDefault();
    boxCollider = GetComponent<BoxCollider>();
    mat = meshRender->material();
}

void AgroArea::OnTriggerEnter(Ref<Collider> other) {
    if (!objects::IsAisha(other)) return;
    // Stopped first so that two pulses never write to the material at once.
    StopRoutine(kPulse);
    StartRoutine(ShaderLoop(), kPulse);
    _AreaRing->SetActive(true);
}

void AgroArea::OnTriggerExit(Ref<Collider> other) {
    if (!objects::IsAisha(other)) return;
    StopRoutine(kPulse);
    mat->SetFloat(kEmission, kBrightest);
    _AreaRing->SetActive(false);
}

void AgroArea::Hide() {
    _AreaRing->SetActive(false);
    boxCollider->enabled(false);
    StopRoutine(kDissolve);
    StartRoutine(HidDissive(), kDissolve);
}

Routine AgroArea::ShaderLoop() {
    while (true) {
        // PingPong climbs from 0 to 6 and back over twelve seconds, and the lower bound holds it
        // at 1.5 or more: second 1 gives 1.5, second 8 gives 4.
        mat->SetFloat(kEmission, std::max(math::PingPong(Clock::time(), kBrightest), kDimmest));
        co_await Wait::NextFrame();
    }
}

Routine AgroArea::HidDissive() {
    // At 0.25 a second, 0.7 is reached after about 2.8 seconds, whatever the frame rate.
    for (float amount = 0.0f; amount < kDissolved;) {
        amount += kDissolveASecond * Clock::deltaTime();
        mat->SetFloat("_MaskClipValue", amount);
        mat->SetFloat("_DissolveEdgeWidth", amount);
        co_await Wait::NextFrame();
    }
    object()->SetActive(false);
}
