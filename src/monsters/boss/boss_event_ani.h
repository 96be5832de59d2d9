#pragma once

#include <vector>

#include "foundation/base/scene_component.h"

class Animator;
class NavAgent;
class PosionPlane;

/// A boss as an actor: it eats its food piece by piece, poisons the floor, and opens a portal.
class BossEventAni : public SceneComponent {
public:
    static void Describe(Schema<BossEventAni>& schema);

    void PlayAniFoodEat();
    void OnAniFoodEat();
    void ActivePortal();

private:
    Ref<NavAgent> pathFinder;
    Ref<Animator> m_Animator;
    std::vector<Ref<SceneObject>> foods;  // in the order in which they are eaten
    Ref<SceneObject> objPoison;
    Ref<SceneObject> objPortal;
    Ref<PosionPlane> posionPlane;
    size_t m_foodMax = 0;  // the next to eat
};

/// Names a scene's two forms of its boss.
class BossSceneController : public Component {
public:
    static void Describe(Schema<BossSceneController>& schema);

private:
    Ref<SceneObject> objStoryBoss;
    Ref<SceneObject> objNormalBoss;
};
