#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/base/scene_singleton.h"
#include "foundation/common/common_define.h"
#include "platform/audio/audio_clip.h"

class AudioSource;

/// Plays sound effects by name, and the music that belongs to the game state. It outlives scene loads.
class SoundManager : public SceneSingleton<SoundManager> {
public:
    /// What an effect's name is prefixed with to make its key.
    static constexpr std::string_view kEffectPrefix = "Sound/";

    static void Describe(Schema<SoundManager>& schema);

    /// An effect that is not registered plays nothing.
    void PlaySound(std::string_view a_name, float a_volume = 1.0f);
    void PlaySound(const Asset<AudioClip>& clip);
    /// A key keeps its first clip.
    void AddAudioClip(std::string key, Asset<AudioClip> clip);
    /// Throws for an effect that is not registered.
    Asset<AudioClip> GetAudioClip(std::string_view key) const;

    /// Cross-fades to the state's track, unless that is playing already.
    void GameState(CommonDefine::GameSate eState);
    void CrossVictory();
    void StopBGM();

    void SetVolumeBGM(float a_volume);
    void SetVolumeSFX(float a_volume);
    float volumeSFX() const { return masterVolumeSFX; }

    // These two choose among the music tracks that are loaded.
    void PlayRandomSound(const std::vector<std::string>& names);
    /// The sound ends when the caller destroys the object.
    Ref<SceneObject> PlayLoopSound(std::string_view trackName);

protected:
    void OnAwake() override;

private:
    template <class Clip>
    using Clips = std::map<std::string, Asset<Clip>, std::less<>>;

    void Start() override;

    Asset<MusicClip> TryGetSound(std::string_view trackName);
    Asset<AudioClip> FindLoadedTrack(std::string_view trackName) const;
    Ref<AudioSource> PlayingSource() const;
    void ChangeMusic(std::string_view trackName, Asset<AudioClip> clip, bool loop);
    void FinishFade();
    Routine CrossFadeAudio(Ref<AudioSource> out, Ref<AudioSource> in, float time, float target);

    float masterVolumeSFX = 0.7f;
    float masterVolumeBGM = 0.5f;
    Asset<MusicClip> BGMClip;
    Asset<MusicClip> BattleBGMClip;
    Asset<MusicClip> VictoryClip;
    std::vector<Asset<AudioClip>> audioClip;
    Clips<MusicClip> audioClipsDic;  // music, by name
    Ref<AudioSource> sfxPlayer;
    Ref<AudioSource> bgmPlayer;
    Ref<AudioSource> bgmCrossFade;
    std::string TownBgm;
    std::string path = "BGM/";
    std::string Dungeon;
    std::string DungeonBattle;
    std::string DungeonBoss;
    std::string curBgmName;
    Clips<AudioClip> m_dicAudio;  // effects, by key
    RoutineHandle m_fade;
    Ref<AudioSource> m_fadingOut;
};
