#pragma once

#include "platform/engine.h"

/// A vent in a boss's floor. His smashes stoke it or calm it, and while it glows it burns the fighter who steps on it.
class TrapFireHole : public Component {
public:
    enum class eReady { None, Ready };

    static void Describe(Schema<TrapFireHole>& schema);

    eReady m_eReady = eReady::None;

private:
    void Start() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    void OnSmash();
    void SetReady(bool ready);
    bool IsReady() const { return m_eReady == eReady::Ready; }

    Ref<SceneObject> objTileCap;
    Ref<SceneObject> objReady;
    Ref<SceneObject> objFire;
};
