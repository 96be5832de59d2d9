#pragma once

#include "platform/engine.h"

class ParticleSystem;

/// A field that crackles in bursts, and shocks the fighter who walks into one.
class RuneTrapTrigger : public Component {
public:
    static void Describe(Schema<RuneTrapTrigger>& schema);

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    Ref<ParticleSystem> particle;
    float m_strartTime = 0.0f;  // game time before which no burst begins
};
