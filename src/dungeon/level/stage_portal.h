#pragma once

#include "dungeon/level/level_ready_piece.h"
#include "dungeon/objects/object_trigger.h"

/// The exit of a wave floor, which acts when the fighter touches it: on to the next floor, or to the result.
class StagePortalNormal : public LevelReadyPiece {
public:
    /// Only the first call counts.
    void ActiveEvent();

private:
    void OnLevelReady() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    void LeaveFloor();

    bool m_used = false;
};

/// The exit of a story stage, used through the context button.
class StagePortal : public ObjectTrigger {
public:
    static void Describe(Schema<StagePortal>& schema);

    void ActiveEvent() override;

private:
    void Start() override;
    std::string_view DeedKey() const override { return "UI_USE_GO_ON"; }

    std::string hintKey;  // what the companion tells a player who lingers by the exit; nothing when empty
};
