#pragma once

#include <deque>
#include <vector>

#include "dungeon/story/evnet_trigger.h"

class Animator;
class Button;
class Camera;
class CameraMove;
class Dialog;
class FadeInOut;
class NavAgent;

/// The poses and walks that both cut-scenes give to the two figures that stand for the heroes.
class CutSceneActors : public Component {
public:
    static void Describe(Schema<CutSceneActors>& schema);

    void AproSummon();
    void AproArmFlex();
    void AproIdle();
    void AishaEyeClose();
    void AishaSad();
    void AishIdle();
    void AishFinger();
    /// Covers the screen and goes on to "Opening3".
    void SceneChange();

protected:
    /// Ends within a metre of the point.
    static Routine WalkTo(Ref<NavAgent> figure, Ref<Transform> point);

    Ref<FadeInOut> fadeInout;
    Ref<Animator> AniApro;
    Ref<NavAgent> AproNavmesh;
    Ref<Animator> AniAisha;
    Ref<NavAgent> AishNavmesh;

private:
    bool m_isLeaving = false;
};

/// The first cut-scene: she summons him, and the dark takes her.
class EventOpeningTrigger : public CutSceneActors {
public:
    static void Describe(Schema<EventOpeningTrigger>& schema);

    void AproSummonEffect() { Fx_Summon->SetActive(true); }
    void AproMove() { StartRoutine(IAproMove()); }
    void AishaMove() { StartRoutine(IAishaMove()); }
    void AishaMoveEnd() { StartRoutine(IAishaMoveEnd()); }
    void AishaMoveStart(Callback<> callback) { StartRoutine(IAishaStartMove(std::move(callback))); }

private:
    void Start() override;

    Routine IAproMove();
    Routine IAishaMove();
    Routine IAishaMoveEnd();
    Routine IAishaStartMove(Callback<> callback);

    Ref<SceneObject> blood;
    Ref<SceneObject> Fx_ShaodwAura;
    Ref<Transform> trMoveStart;
    Ref<Transform> trMove;
    Ref<Transform> trMove1;
    Ref<Button> btnSkip;
    Ref<SceneObject> Fx_Summon;
};

/// The second cut-scene: they set out together.
class EventOpening2Trigger : public CutSceneActors {
public:
    static void Describe(Schema<EventOpening2Trigger>& schema);

    void AproMove_Step1() { StartRoutine(IAproMove_Step1(trAproMove_1)); }
    void AproMove_Step2() { StartRoutine(IAproMove_Step1(trAproMove_2)); }
    void AproMove_Step3() { StartRoutine(IAproMove_Step1(trAproMove_3)); }
    void AishaMoveStep_1(float /*delay*/) { StartRoutine(IAishaMove_Steap1(trAishaMove_1)); }
    void AishaMoveStep_2(float /*delay*/) { StartRoutine(IAishaMove_Steap1(trAishaMove_2)); }
    void AishaMoveStep_3(float /*delay*/) { StartRoutine(IAishaMove_Steap1(trAishaMove_3)); }
    void AishaMoveStep_4(float delay);

private:
    void Start() override;

    Routine IAproMove_Step1(Ref<Transform> point);
    Routine IAishaMove_Steap1(Ref<Transform> point);

    Ref<CameraMove> GameCamera;
    Ref<Transform> trAproMove_1, trAproMove_2, trAproMove_3, trAproMove_4;
    Ref<Transform> trAishaMove_1, trAishaMove_2, trAishaMove_3, trAishaMove_4;
};

/// Plays a cut-scene's steps as lines that go away by themselves.
class OpeningEvent : public Component {
public:
    static void Describe(Schema<OpeningEvent>& schema);
    void Validate() const override { EvnetTrigger::Check(listEvent, *this, true); }

private:
    void Start() override;
    void LateUpdate() override;

    Routine IEventTrigger();
    Routine Say(EvnetTrigger step);

    std::vector<EvnetTrigger> listEvent;
    std::deque<EvnetTrigger> queueEventTrigger;
    Ref<Dialog> dialog;
    Ref<EventOpeningTrigger> OpeningTrigger;  // when set, the lines wait until she has walked in
    Ref<CameraMove> GameCamera;
    Ref<Transform> Tr_Apro;
    Ref<Transform> Tr_Aisha;
    Ref<Camera> m_camera;
    bool m_isWriting = false;
};
