#pragma once

#include <array>

#include "platform/engine.h"

class ParticleSystem;

/// The arc of the fighter's blade, in the element of his item passive.
class FxSlasApro : public Component {
public:
    enum class TYPE_SLASH { eNONE = -1, eWIND, eLighting, eFIRE, eICE };

    static void Describe(Schema<FxSlasApro>& schema);

    void SetSlash();
    void Play();
    void PlayKatanaInfinity();

private:
    void Awake() override;

    std::array<Ref<SceneObject>, 4> objSlash;  // by `TYPE_SLASH`
    Ref<ParticleSystem> particl;
    Ref<SceneObject> objKatanaInfinity;
};
