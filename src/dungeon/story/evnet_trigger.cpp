/*
 * Describes one scene step as data, checks lists of steps before they are played, and answers two
 * questions for the player of a scene: who speaks, and how long the step's event holds things up.
 */
#include "dungeon/story/evnet_trigger.h"

void EvnetTrigger::Describe(Schema<EvnetTrigger>& schema) {
    schema.Optional("eCharType", &EvnetTrigger::eCharType);
    schema.Optional("WayPoints", &EvnetTrigger::WayPoints);
    schema.Optional("Look_Apro", &EvnetTrigger::Look_Apro);
    schema.Optional("Look_Aisha", &EvnetTrigger::Look_Aisha);
    schema.Optional("LocalizeKey", &EvnetTrigger::LocalizeKey);
    schema.Optional("text", &EvnetTrigger::text);
    schema.Optional("delayTime", &EvnetTrigger::delayTime);
    schema.Optional("MoveSpeed", &EvnetTrigger::MoveSpeed);
    schema.Optional("MoveSpeedAisha", &EvnetTrigger::MoveSpeedAisha);
    schema.Optional("eventDelayTime", &EvnetTrigger::eventDelayTime);
    schema.Optional("CameraDelayTime", &EvnetTrigger::CameraDelayTime);
    schema.Optional("trHuman", &EvnetTrigger::trHuman);
    schema.Optional("evnetTrigger", &EvnetTrigger::evnetTrigger);
}

void EvnetTrigger::WayPoint::Describe(Schema<WayPoint>& schema) {
    schema.Optional("AproWayPoint", &WayPoint::AproWayPoint);
    schema.Optional("AishaWayPoint", &WayPoint::AishaWayPoint);
}

void EvnetTrigger::Check(const std::vector<EvnetTrigger>& steps, const Component& player, bool needsKey) {
    using enum CommonDefine::CharacterType;  // by its own name: older compilers take no alias here
    for (const EvnetTrigger& step : steps) {
        // Human is the one character whose transform comes from the step itself, so the camera or
        // a look would have no target without trHuman.
        if (!step.trHuman && (step.eCharType == Human || step.Look_Apro == Human || step.Look_Aisha == Human))
            player.Reject("a step names a third figure, but has no trHuman");
        if (step.text.empty()) continue;
        // These are the types for which Speaker has no transform to return. Steps without text
        // have already been passed over, so they may go without a speaker.
        if (step.eCharType == None || step.eCharType == Shooting)
            player.Reject(fmt::format("the line '{}' has no speaker", step.text));
        if (needsKey && step.LocalizeKey.empty())
            player.Reject(fmt::format("the line '{}' has no LocalizeKey", step.text));
    }
}

Ref<Transform> EvnetTrigger::Speaker(Ref<Transform> apro, Ref<Transform> aisha) const {
    switch (eCharType) {
        case CharacterType::APRO: return apro;
        case CharacterType::AISHA: return aisha;
        case CharacterType::Human: return trHuman;
        default: return nullptr;
    }
}

// The delay is used twice: with an eventDelayTime of 2 the listeners receive 2 as their argument,
// and the scene then waits 2 seconds. This routine refers to the step itself, not a copy, so the
// caller must keep the step alive until it ends.
Routine EvnetTrigger::Fire() const {
    if (!evnetTrigger) co_return;
    evnetTrigger.Invoke(eventDelayTime);
    co_await Wait::Seconds(eventDelayTime);
}
