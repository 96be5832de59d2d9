#pragma once

#include "platform/effects/ability.h"
#include "platform/engine.h"

class AproPlayer;
class BoxCollider;
class MeshRenderer;
class SkinnedMeshRenderer;
struct Mesh;
struct PointerEvent;

/// Wraps the figures around it in a dark aura and makes them writhe.
class DarkParalysis : public Component, public Ability {
public:
    static void Describe(Schema<DarkParalysis>& schema);

    void Launch() override;

private:
    Ref<::ObjectFinder> ObjectFinder;
    float AuraClonerLifeTime = 0.0f;
    Ref<::AuraCloner> AuraCloner;
    Ref<::AnimatorAffector> AnimatorAffector;
};

/// An afterimage: the pose that a figure has when this starts.
class GhostEffect : public Component {
public:
    static void Describe(Schema<GhostEffect>& schema);

private:
    void Start() override;

    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    Ref<MeshRenderer> meshFilter;
    Ref<MeshRenderer> meshRenderer;
    Asset<Mesh> bakedMesh;
    Ref<SceneObject> ghostContainer;
    float delayTime = 1.0f;
    float nowT = 0.0f;
};

/// A wall of wind that is pushed a short way and then stands.
class AirDefance : public Component {
public:
    static void Describe(Schema<AirDefance>& schema);

    /// Ignored while it stands.
    void Active(const Vector3& startPos, const Vector3& _dir);

private:
    Routine Move();

    float Speed = 2.5f;
    Ref<Transform> m_trans;
    Ref<BoxCollider> boxCol;
    bool isActive = false;
    Vector3 dir;
    float LifeTime = 2.0f;
    float curTime = 0.0f;
};

/// The touch area from which a wall of wind would be drawn.
class AirDefenceArea : public Component {
public:
    static void Describe(Schema<AirDefenceArea>& schema);

    void Drag(const PointerEvent& /*_Data*/) {}
    void DragEnd();

private:
    void Start() override;

    Ref<AproPlayer> aniPlayer;
    bool IsFirst = false;
    bool IsActive = false;
    Vector3 startPos;
};

/// A whirlwind that only travels, and then goes back to the pool as a `Tornado`.
class YasuoEffect : public Component {
public:
    static void Describe(Schema<YasuoEffect>& schema);

private:
    static constexpr float kTravel = 10.0f;

    void OnEnable() override;

    Routine Move();

    float distance = kTravel;
    float Speed = 10.0f;
    Ref<Transform> m_trans;
};
