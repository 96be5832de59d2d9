/*
 * Turns calls on a component into requests to the shared mixer, which holds the voices that sound.
 * The source keeps its settings and the id of its latest clip voice; one-shots leave no id behind,
 * so they are reached only through the source pointer, as `volume` and `Stop` do.
 */
#include "platform/audio/audio_source.h"

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Optional("clip", &AudioSource::m_clip);
    schema.Optional("volume", &AudioSource::m_volume);
    schema.Optional("loop", &AudioSource::m_loop);
    schema.Optional("playOnEnable", &AudioSource::m_playOnEnable);
    schema.Command("Play", &AudioSource::Play);
    schema.Command("Stop", &AudioSource::Stop);
}

void AudioSource::clip(Asset<AudioClip> value) {
    if (value == m_clip) return;
    // Stopping by id leaves the one-shots sounding.
    audio::mixer().Stop(m_voice);
    m_clip = std::move(value);
}

void AudioSource::volume(float value) {
    m_volume = math::Clamp01(value);
    audio::mixer().SetVolume(this, m_volume);
}

void AudioSource::loop(bool value) {
    m_loop = value;
    audio::mixer().SetLoop(m_voice, value);
}

bool AudioSource::isPlaying() const {
    return audio::mixer().IsPlaying(m_voice);
}

void AudioSource::Play() {
    // This comes before the check, so playing with an empty clip or while disabled still ends the
    // previous pass.
    audio::mixer().Stop(m_voice);
    if (!m_clip || !isActiveAndEnabled()) return;
    m_voice = audio::mixer().Start({.source = this, .clip = m_clip, .sourceVolume = m_volume, .loop = m_loop});
}

void AudioSource::Stop() {
    audio::mixer().Stop(this);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    // A negative scale becomes 0: the voice is silent but still enters the mixer's history.
    audio::mixer().Start({.source = this,
                          .clip = oneShot,
                          .sourceVolume = m_volume,
                          .scale = std::max(volumeScale, 0.0f),
                          .oneShot = true});
}

void AudioSource::OnEnable() {
    if (m_playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}
