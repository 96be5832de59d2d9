#pragma once

#include <string>
#include <vector>

#include "foundation/common/common_define.h"
#include "platform/engine.h"

class Animator;
class BoxCollider;

/// A pedestal that offers its rune, for the companion to carry, as often as it is visited.
class ObjectRuneDrop : public Component {
public:
    static void Describe(Schema<ObjectRuneDrop>& schema);
    void Validate() const override;

    int RuneIndex = 0;

private:
    void Start() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    std::vector<Ref<SceneObject>> objRunes;
    std::string strTag = CommonDefine::TagApro;
};

/// Base of the sockets. One takes and shows whatever rune the companion brings, until that is its own.
class RuneSocket : public Component {
public:
    enum class ERUNETYPE { NONE = -1, eRUNE_1, eRUNE_2, eRUNE_3, eRUNE_4, eRUNE_5 };

    static void Describe(Schema<RuneSocket>& schema);
    void Validate() const override;

    /// A negative index shows none.
    void SetActiveRune(int index);

    ERUNETYPE eRuneType = ERUNETYPE::NONE;
    Ref<BoxCollider> m_boxCol;  // off once it has its rune

protected:
    void Start() override { SetActiveRune(-1); }
    virtual void OnSuccess() {}
    /// False when she carries none.
    bool TakeRune();

private:
    std::vector<Ref<SceneObject>> objRunes;
};

/// Its rune switches traps off.
class ObjectRuneSuccess : public RuneSocket {
public:
    static void Describe(Schema<ObjectRuneSuccess>& schema);

private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnSuccess() override;

    std::vector<Ref<SceneObject>> RuneTraps;
};

/// A socket that takes her rune when the hero tagged `strTag` comes to it.
class ObjectRuneSuccessOpen : public RuneSocket {
public:
    static void Describe(Schema<ObjectRuneSuccessOpen>& schema);

private:
    void OnTriggerEnter(Ref<Collider> other) override;

    std::string strTag = CommonDefine::TagApro;
};

/// Its rune turns `trCamera`, a door on its hinge, by a quarter.
class ObjectRuneSuccessDoor : public ObjectRuneSuccessOpen {
public:
    static void Describe(Schema<ObjectRuneSuccessDoor>& schema);

private:
    void OnSuccess() override { StartRoutine(IOpenDoor()); }
    Routine IOpenDoor();

    Ref<Transform> trCamera;
    SceneEvent onEvent;
};

/// Its rune fires a machine, while the camera shows where that strikes.
class ObjectRuneSuccessTrap : public ObjectRuneSuccessOpen {
public:
    static void Describe(Schema<ObjectRuneSuccessTrap>& schema);

private:
    void OnSuccess() override;
    Routine IFire();

    Ref<Transform> trCamera;
    Ref<Animator> animator;
    float CameraMoveTime = 1.5f;
    float EventTime = 1.0f;
    SceneEvent onEvent;
    CommonDefine::CharacterType cameraViewType = CommonDefine::CharacterType::APRO;
};
