/*
 * Turns sounds, particles, visibility and camera moves into commands that take a name, a path or
 * an amount. The commands with a path share `Locate`, while sounds are scaled by the fighter's
 * distance before they reach the sound manager.
 */
#include "dungeon/objects/cues.h"

#include "dungeon/objects/object_support.h"
#include "foundation/device/sound_manager.h"
#include "platform/particles/particle_system.h"

namespace {
constexpr float kLoudWithin = 5.0f;
constexpr float kSilentBeyond = 14.0f;
constexpr float kQuakeSeconds = 0.2f;
}  // namespace

void Cues::Describe(Schema<Cues>& schema) {
    schema.Optional("soundOnEnable", &Cues::soundOnEnable);
    schema.Command("Sound", &Cues::Sound);
    schema.Command("Burst", &Cues::Burst);
    schema.Command("Reveal", &Cues::Reveal);
    schema.Command("Conceal", &Cues::Conceal);
    schema.Command("Quake", &Cues::Quake);
    schema.Command("WatchFighter", &Cues::WatchFighter);
}

void Cues::OnEnable() {
    if (!soundOnEnable.empty()) Sound(soundOnEnable);
}

void Cues::Sound(const std::string& soundName) {
    // An object can be enabled while there is no run or no fighter yet. The sound is then dropped,
    // since there is nobody to measure the distance from.
    const Ref<InGameManager> run = InGameManager::Instance_noneCreate();
    if (!run || !run->m_Player) return;
    const float distance = glm::distance(run->m_Player->_position(), transform()->position());
    // The silent end comes first, so nearer means louder: at 5 units the volume is 1, at 9.5 it is
    // 0.5, and from 14 on nothing is played.
    const float volume = math::InverseLerp(kSilentBeyond, kLoudWithin, distance);
    if (volume > 0.0f) SoundManager::Instance()->PlaySound(soundName, volume);
}

void Cues::Burst(const std::string& particlesPath) {
    Locate(particlesPath)->GetComponent<ParticleSystem>()->Play();
}

void Cues::Reveal(const std::string& path) {
    Locate(path)->SetActive(true);
}

void Cues::Conceal(const std::string& path) {
    Locate(path)->SetActive(false);
}

void Cues::Quake(float amount) {
    if (InGameManager::Instance_noneCreate()) objects::ShakeCamera({kQuakeSeconds, amount});
}

void Cues::WatchFighter() {
    objects::WatchApro();
}

Ref<SceneObject> Cues::Locate(const std::string& path) const {
    const Ref<Transform> found = transform()->Find(path);
    // A mistyped path is reported by name here, before the empty result is used.
    if (!found) Reject(fmt::format("there is no object '{}'", path));
    return found->object();
}
