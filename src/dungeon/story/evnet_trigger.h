#pragma once

#include <string>
#include <vector>

#include "foundation/common/common_define.h"
#include "platform/engine.h"

/// One step of a scripted scene: a walk, a look, a line and an event, in that order.
struct EvnetTrigger {
    using CharacterType = CommonDefine::CharacterType;

    struct WayPoint {
        static void Describe(Schema<WayPoint>& schema);

        Ref<Transform> AproWayPoint;
        Ref<Transform> AishaWayPoint;
    };

    static void Describe(Schema<EvnetTrigger>& schema);
    /// Rejects steps at which `player`'s scene would stall. With `needsKey`, `text` cannot stand in for `LocalizeKey`.
    static void Check(const std::vector<EvnetTrigger>& steps, const Component& player, bool needsKey);

    /// Empty for a step without a speaker.
    Ref<Transform> Speaker(Ref<Transform> apro, Ref<Transform> aisha) const;
    /// Fires the event and waits `eventDelayTime`; without an event it does neither.
    Routine Fire() const;

    CharacterType eCharType = CharacterType::None;
    WayPoint WayPoints;
    CharacterType Look_Apro = CharacterType::None;
    CharacterType Look_Aisha = CharacterType::None;
    std::string LocalizeKey;
    std::string text;  // empty: the step has no line
    float delayTime = 0.0f;
    float MoveSpeed = 0.0f;
    float MoveSpeedAisha = 0.0f;
    float eventDelayTime = 0.0f;
    float CameraDelayTime = 0.0f;
    Ref<Transform> trHuman;
    SceneEvent evnetTrigger;
};
