#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/scene/component.h"

/// Plays its own clip, and any number of one-shots over it. Sound has no place in the world and ignores the time scale.
/// Disabling the source silences it, and a source that is not active and enabled plays nothing.
class AudioSource : public SystemComponent {
public:
    static void Describe(Schema<AudioSource>& schema);

    const Asset<AudioClip>& clip() const { return m_clip; }
    /// Another clip stops the one that is playing.
    void clip(Asset<AudioClip> value);
    float volume() const { return m_volume; }
    /// Clamped to [0, 1]. It also applies to what is playing.
    void volume(float value);
    bool loop() const { return m_loop; }
    /// Switching it off lets a playing clip run to its end.
    void loop(bool value);
    /// Whether the source's own clip is playing; one-shots do not count.
    bool isPlaying() const;

    /// Plays the clip from its beginning.
    void Play();
    /// Stops the clip and the one-shots.
    void Stop();
    /// Plays a clip once, at `volumeScale` times the source's volume. An empty clip plays nothing.
    void PlayOneShot(const Asset<AudioClip>& oneShot, float volumeScale = 1.0f);

private:
    void OnEnable() override;
    void OnDisable() override;

    Asset<AudioClip> m_clip;
    float m_volume = 1.0f;
    bool m_loop = false;
    bool m_playOnEnable = false;
    audio::VoiceId m_voice = audio::kNoVoice;
};
