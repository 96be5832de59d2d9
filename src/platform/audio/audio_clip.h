#pragma once

#include <optional>
#include <string>

#include "platform/content/assets.h"

/// A sound effect, sounds/<address>.ogg. Loading one decodes nothing: that waits until a device plays it.
class AudioClip {
public:
    static constexpr AssetKind kKind{"sounds", ".ogg"};
    static Asset<AudioClip> Load(const AssetFile& file);

    AudioClip(const AssetFile& file, bool streamed);

    /// The file's name without folder and extension: "Click".
    const std::string& name() const { return m_name; }
    /// Seconds. Throws a `ContentError` when the file is damaged.
    double length() const;
    /// The highest sample, full scale being 1. A streamed clip is not read for it, and counts as full scale.
    float peak() const;
    const AssetFile& file() const { return m_file; }
    /// Whether it is decoded bit by bit while it plays.
    bool streamed() const { return m_streamed; }

private:
    AssetFile m_file;
    std::string m_name;
    bool m_streamed;
    mutable std::optional<double> m_length;
    mutable std::optional<float> m_peak;
};

/// A piece of music, music/<address>.ogg. It plays wherever an `Asset<AudioClip>` does.
class MusicClip : public AudioClip {
public:
    static constexpr AssetKind kKind{"music", ".ogg"};
    static Asset<MusicClip> Load(const AssetFile& file);

    using AudioClip::AudioClip;
};
