/*
 * Plays effects as one-shots on one source, and music on a pair of sources that take turns. A game
 * state picks a track, and ChangeMusic fades from the source in use to the other one. OnAwake
 * makes the sources before Start applies the stored switches and subscribes to state changes.
 * Music is cached by clip name, and the random and looped sounds draw on that cache; named effects
 * sit in a separate map under prefixed keys. Without a calm clip the music pair is not made, and
 * requests to change or stop music do nothing.
 */
#include "foundation/device/sound_manager.h"

#include "foundation/common/utility.h"
#include "foundation/device/local_data.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"

namespace {

constexpr float kMaxVolumeBGM = 0.7f;
constexpr float kMaxVolumeSFX = 0.8f;
constexpr float kCrossFadeSeconds = 1.0f;

constexpr std::string_view kCalmTrack = "Dark Empty LOOP";
constexpr std::string_view kBattleTrack = "Dark Dungeon ACTION LOOP";
constexpr std::string_view kVictoryTrack = "Victory";

std::string_view TrackOf(CommonDefine::GameSate state) {
    using enum CommonDefine::GameSate;
    switch (state) {
        case Battle: return kBattleTrack;
        case Doungen: return kCalmTrack;
        case GameOver: return "Death PIANO";
        case Town: return "Village";
        case Boss: return "Boss Battle 1 Loop";
        // A state without a track gets an empty name, for which TryGetSound finds no clip, so
        // GameState leaves the current music on.
        default: return {};
    }
}

std::string EffectKey(std::string_view effectName) {
    return std::string(SoundManager::kEffectPrefix).append(effectName);
}

// A setting that was never saved, or does not parse, counts as on.
bool IsSwitchedOn(LocalData::DataType setting) {
    return LocalData::Instance()->LoadInt(setting, 0) <= 0;
}

// The source is returned without being started; the caller decides when it plays.
Ref<AudioSource> MakeLoopingSource(Ref<SceneObject> holder, Asset<AudioClip> clip, float volume) {
    const Ref<AudioSource> source = holder->AddComponent<AudioSource>();
    source->clip(std::move(clip));
    source->volume(volume);
    source->loop(true);
    return source;
}

}  // namespace

void SoundManager::Describe(Schema<SoundManager>& schema) {
    schema.Optional("BGMClip", &SoundManager::BGMClip);
    schema.Optional("BattleBGMClip", &SoundManager::BattleBGMClip);
    schema.Optional("VictoryClip", &SoundManager::VictoryClip);
}

void SoundManager::OnAwake() {
    scene::KeepAcrossLoads(object());
    sfxPlayer = GetComponent<AudioSource>();
    if (!sfxPlayer) sfxPlayer = object()->AddComponent<AudioSource>();

    // A clip set in the scene wins. Only those loaded here by name enter the music cache.
    if (!BGMClip) BGMClip = TryGetSound(kCalmTrack);
    if (!BattleBGMClip) BattleBGMClip = TryGetSound(kBattleTrack);
    if (!VictoryClip) VictoryClip = TryGetSound(kVictoryTrack);
    if (!BGMClip) return;
    bgmPlayer = MakeLoopingSource(scene::Create("BGM", transform()), BGMClip, masterVolumeBGM);
    bgmCrossFade = MakeLoopingSource(scene::Create("BGM_Battle", transform()), BattleBGMClip, 0.0f);
}

void SoundManager::Start() {
    // A scene that starts before this does may have chosen its music already.
    if (bgmPlayer && curBgmName.empty()) bgmPlayer->Play();
    // Comes after Play, because the volume goes to whichever source PlayingSource finds. The 1.0
    // is clamped to 0.7, which replaces the initial 0.5.
    SetVolumeBGM(IsSwitchedOn(LocalData::DataType::BgmOn) ? 1.0f : 0.0f);
    SetVolumeSFX(IsSwitchedOn(LocalData::DataType::SfxOn) ? masterVolumeSFX : 0.0f);
    CommonDefine::eventGameState.Subscribe(Bind(this, &SoundManager::GameState));
}

void SoundManager::PlaySound(std::string_view a_name, float a_volume) {
    const auto found = m_dicAudio.find(EffectKey(a_name));
    if (found != m_dicAudio.end()) sfxPlayer->PlayOneShot(found->second, masterVolumeSFX * a_volume);
}

void SoundManager::PlaySound(const Asset<AudioClip>& clip) {
    sfxPlayer->PlayOneShot(clip);
}

// The key is stored as given, while PlaySound and GetAudioClip put kEffectPrefix before the name
// they look for. A clip meant for the name "Hit" must therefore be added as "Sound/Hit".
void SoundManager::AddAudioClip(std::string key, Asset<AudioClip> clip) {
    m_dicAudio.emplace(std::move(key), std::move(clip));
}

Asset<AudioClip> SoundManager::GetAudioClip(std::string_view key) const {
    const auto found = m_dicAudio.find(EffectKey(key));
    if (found == m_dicAudio.end()) throw std::out_of_range(fmt::format("The sound \"{}\" is not registered", key));
    return found->second;
}

void SoundManager::GameState(CommonDefine::GameSate eState) {
    const std::string_view trackName = TrackOf(eState);
    const Asset<AudioClip> clip = TryGetSound(trackName);
    if (clip && trackName != curBgmName) ChangeMusic(trackName, clip, true);
}

// Plays once instead of looping. It also becomes the current track name, so the next state's music
// starts even if it is what played before the victory.
void SoundManager::CrossVictory() {
    if (VictoryClip) ChangeMusic(kVictoryTrack, VictoryClip, false);
}

void SoundManager::StopBGM() {
    if (bgmPlayer) bgmPlayer->Stop();
}

void SoundManager::SetVolumeBGM(float a_volume) {
    masterVolumeBGM = std::clamp(a_volume, 0.0f, kMaxVolumeBGM);
    if (!bgmPlayer) return;
    // A running fade would overwrite the new volume on its next frame, so it is brought to its end
    // first.
    FinishFade();
    PlayingSource()->volume(masterVolumeBGM);
}

void SoundManager::SetVolumeSFX(float a_volume) {
    masterVolumeSFX = std::clamp(a_volume, 0.0f, kMaxVolumeSFX);
}

void SoundManager::PlayRandomSound(const std::vector<std::string>& names) {
    // at() throws for an index outside the list, and so for any index into an empty list.
    const int index = Utility::RandValue(0, static_cast<int>(names.size()));
    sfxPlayer->PlayOneShot(FindLoadedTrack(names.at(index)), masterVolumeSFX);
}

Ref<SceneObject> SoundManager::PlayLoopSound(std::string_view trackName) {
    const Asset<AudioClip> clip = FindLoadedTrack(trackName);
    if (!clip) return nullptr;
    // The effects volume is read once here; a later SetVolumeSFX does not reach this source.
    const Ref<AudioSource> source = MakeLoopingSource(scene::Create("LoopSound"), clip, masterVolumeSFX);
    source->Play();
    return source->object();
}

Asset<MusicClip> SoundManager::TryGetSound(std::string_view trackName) {
    if (const auto found = audioClipsDic.find(trackName); found != audioClipsDic.end()) return found->second;
    const std::string address = path + std::string(trackName);
    // The address is checked before loading, so an unknown track gives null. A miss is not cached
    // and is looked for again next time.
    if (trackName.empty() || !content::Locate(MusicClip::kKind, address, content::Search::BuiltIn)) return nullptr;
    Asset<MusicClip> clip = content::LoadResource<MusicClip>(address);
    audioClipsDic.emplace(clip->name(), clip);
    return clip;
}

// Loads nothing itself: the track must have come in through TryGetSound before.
Asset<AudioClip> SoundManager::FindLoadedTrack(std::string_view trackName) const {
    if (const auto found = audioClipsDic.find(trackName); found != audioClipsDic.end()) return found->second;
    Log::Warning("{} is not Contained audioClipsDic", trackName);
    return nullptr;
}

// Needs the music pair to exist. The second source is also the answer when neither plays, and
// during a fade, when both play, the answer is bgmPlayer whichever way the fade goes.
Ref<AudioSource> SoundManager::PlayingSource() const {
    return bgmPlayer->isPlaying() ? bgmPlayer : bgmCrossFade;
}

void SoundManager::ChangeMusic(std::string_view trackName, Asset<AudioClip> clip, bool loop) {
    if (!bgmPlayer) return;
    // Two fades on the same pair of sources would end by stopping each other's track.
    FinishFade();
    curBgmName = trackName;
    bgmPlayer->loop(loop);
    bgmCrossFade->loop(loop);

    m_fadingOut = PlayingSource();
    const Ref<AudioSource> in = m_fadingOut == bgmPlayer ? bgmCrossFade : bgmPlayer;
    in->clip(std::move(clip));
    m_fade = StartRoutine(CrossFadeAudio(m_fadingOut, in, kCrossFadeSeconds, masterVolumeBGM));
}

void SoundManager::FinishFade() {
    if (!m_fade) return;
    m_fade.Stop();
    // The outgoing source stops before PlayingSource is asked, so that the answer is the incoming
    // one, which then jumps to full volume.
    m_fadingOut->Stop();
    PlayingSource()->volume(masterVolumeBGM);
}

Routine SoundManager::CrossFadeAudio(Ref<AudioSource> out, Ref<AudioSource> in, float time, float target) {
    if (!out || !in) {
        co_await Wait::NextFrame();
        co_return;
    }
    const float startVolume = out->volume();
    in->volume(0.0f);
    in->Play();
    // In real time, so that a popup or a freeze that holds the game's time still lets the music change. The volumes
    // follow a quarter turn, so that the two tracks' powers add up to one track's all the way through.
    const int frames = static_cast<int>(std::lround(time / Clock::realDeltaTime()));
    // The frame count is fixed at the start from one frame's length: 1 second at 0.02 gives 50
    // frames. At frame 25 both factors are about 0.707, whose squares add up to 1.
    for (int frame = 1; frame <= frames; ++frame) {
        co_await Wait::NextFrame();
        const float turn = static_cast<float>(frame) / frames * math::kPi / 2.0f;
        out->volume(startVolume * std::cos(turn));
        in->volume(target * std::sin(turn));
    }
    in->volume(target);
    // Stopping comes before the volume is restored, or the old track would be heard again at its
    // former level.
    out->Stop();
    out->volume(startVolume);
}
