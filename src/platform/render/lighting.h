#pragma once

#include "platform/scene/scene_object.h"

/// The light and air of a place. The defaults are a cold night.
struct Atmosphere {
    static void Describe(Schema<Atmosphere>& schema);

    Color sun{0.66f, 0.68f, 0.74f};     // the main light
    Vector2 sunAngles{52.0f, 35.0f};    // pitch and yaw of the way that it shines
    Color sky{0.44f, 0.48f, 0.60f};     // ambient light from above
    Color ground{0.27f, 0.26f, 0.32f};  // and from below
    Color rim{0.62f, 0.74f, 0.95f};
    Color fog{0.07f, 0.10f, 0.16f};   // also the background
    Vector2 fogRange{7.0f, 24.0f};    // where it begins and where it hides all, from the spot that the camera looks at
    Color mist{0.36f, 0.46f, 0.60f};  // of a `GroundMist` that has no colour of its own
};

/// Sets the atmosphere. Of several, the one enabled last holds.
class Environment : public SystemComponent, public Atmosphere {
public:
    static void Describe(Schema<Environment>& schema);

    /// The defaults when no environment is enabled.
    static const Atmosphere& Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Banks of mist that drift over the floor of the whole scene while this is enabled.
class GroundMist : public SystemComponent {
public:
    static void Describe(Schema<GroundMist>& schema);

    std::optional<Color> color;
    float density = 0.35f;
    float height = 1.2f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A point light. A scene may have any number: the few that matter most to the view are used, and fade in and out.
class Light : public SystemComponent {
public:
    static void Describe(Schema<Light>& schema);

    /// The intensity at this moment, after flicker and fading.
    float Brightness() const;

    Color color{1.0f, 0.62f, 0.28f};
    float intensity = 1.0f;
    float range = 6.0f;
    float flicker = 0.0f;   // the share of the intensity that wavers
    float duration = 0.0f;  // above 0: a flash that dies away in so many seconds
    float delay = 0.0f;     // dark for so long after being enabled

private:
    void OnEnable() override;
    void OnDisable() override;

    double m_enabledAt = 0.0;
};
