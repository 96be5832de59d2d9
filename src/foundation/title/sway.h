#pragma once

#include "platform/scene/component.h"

class Graphic;

/// Keeps a graphic of the title in motion, in real time: mist drifts, lights breathe, the prompt pulses.
class Sway : public Component {
public:
    static void Describe(Schema<Sway>& schema);

    void Validate() const override;

private:
    void Start() override;
    void Update() override;

    float m_seconds = 4.0f;  // one way there and back
    float m_phase = 0.0f;    // the share of that at which it begins
    Vector2 m_move;          // pixels to either side
    float m_dim = 0.0f;      // the share of its opacity that it loses at its faintest
    bool m_spin = false;     // one turn clockwise in that time
    Ref<Graphic> m_graphic;
    Vector2 m_home;
    Color m_color;
};
