#pragma once

#include <string>

#include "platform/engine.h"

/// Sounds, particles and camera moves for the clips and scene events of a trap or an object. Paths start at this
/// object.
class Cues : public Component {
public:
    static void Describe(Schema<Cues>& schema);

    /// Fainter with the distance from the fighter, so that machines elsewhere in the level go unheard.
    void Sound(const std::string& soundName);
    void Burst(const std::string& particlesPath);
    void Reveal(const std::string& path);
    void Conceal(const std::string& path);
    void Quake(float amount);
    void WatchFighter();

private:
    void OnEnable() override;

    Ref<SceneObject> Locate(const std::string& path) const;

    std::string soundOnEnable;
};
