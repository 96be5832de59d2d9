#pragma once

#include "platform/engine.h"

class BoxCollider;
class ClipPlayer;
class Material;
class MeshRenderer;

/// A sign on the floor that pulses while the companion stands on it. It changes nothing in the game.
class AgroArea : public Component {
public:
    static void Describe(Schema<AgroArea>& schema);

    /// Dissolves it for good.
    void Hide();

private:
    void Start() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    Routine ShaderLoop();
    Routine HidDissive();

    Ref<SceneObject> _AreaRing;
    Ref<ClipPlayer> m_ani;
    Ref<MeshRenderer> meshRender;
    Ref<Material> mat;
    Ref<BoxCollider> boxCollider;
};
