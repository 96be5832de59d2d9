#pragma once

#include <string>

#include "foundation/base/scene_component.h"
#include "foundation/common/common_define.h"

class BoxCollider;

/// A hero's line in the message feed, the first time that he or she comes by.
class EventBattleMessage : public SceneComponent {
public:
    static void Describe(Schema<EventBattleMessage>& schema);

private:
    void Start() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    bool IsApros() const { return messageType == CommonDefine::CharacterType::APRO; }

    std::string strBattleMessage;  // a key of the interface's strings
    CommonDefine::CharacterType messageType = CommonDefine::CharacterType::APRO;
    Ref<BoxCollider> boxCol;
    std::string m_tag;
};

/// Drains the companion each time that she steps into it.
class ShadowHoleEvent : public Component {
private:
    void OnTriggerEnter(Ref<Collider> other) override;
};

class EventChangeController : public Component {
public:
    static void Describe(Schema<EventChangeController>& schema) {
        schema.Inherit<Component>();
        schema.NeverPlaced("an empty controller that does nothing");
    }
};
