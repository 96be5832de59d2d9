#pragma once

#include <vector>

#include "dungeon/objects/object_trigger.h"

class BoxCollider;

/// A stone that one kick slides aside.
class ObjectStoneMove : public ObjectTrigger {
public:
    enum class EDIRMOVE { eFORWARD, eBACK, eLEFT, eRIGHT };

    static void Describe(Schema<ObjectStoneMove>& schema);

    void ActiveEvent() override;

    /// Metres from the middle of the spot within which a fighter who stops is drawn on to it.
    static constexpr float kSnapReach = 2.3f;

private:
    void Start() override;
    Ref<Transform> UsedThing() override { return objStoneMove->transform(); }
    std::string_view DeedKey() const override { return "UI_USE_KICK"; }
    void Slide();
    /// A short drag carries him farther than a newcomer means: stopping near the spot puts him on it.
    Routine DrawOnWhenStopped();

    EDIRMOVE eMoveDir = EDIRMOVE::eFORWARD;  // along the axes of the stone's parent
    Ref<SceneObject> objStoneMove;
    Ref<BoxCollider> boxCol;
    Ref<SceneObject> objMark;     // shows where to stand until the stone is pushed
    Ref<SceneObject> objFxSlide;  // dust raised by the slide
    std::string hintKey;          // the companion's hint; none when empty
};

/// A spot from which the fighter jumps to `trTarget`.
class ObjectJump : public ObjectTrigger {
public:
    static void Describe(Schema<ObjectJump>& schema);

    void ActiveEvent() override;

private:
    std::string_view DeedKey() const override { return "UI_USE_JUMP"; }

    Ref<Transform> trTarget;
};

/// A wall that the pickaxe brings down.
class ObjectBrokenWall : public Component {
public:
    static void Describe(Schema<ObjectBrokenWall>& schema);

    void ActivePlay();
    void ActiveBroken();

private:
    void Start() override { ShowBroken(false); }
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    void ShowBroken(bool broken);

    bool isBroken = false;  // whether it can be broken
    Ref<SceneObject> objFxBroken;
    Ref<SceneObject> objWall;
    std::vector<Ref<SceneObject>> objBrokenWall;
};

// These only mark their objects.
class ObjectItem : public Component {};
class Objectblacksmiths : public Component {};
