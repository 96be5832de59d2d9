/*
 * Plays scripted scenes step by step. Awake copies the steps into a queue and PlaySteps takes them
 * off its front, so a scene that has played finds nothing left. For each step the heroes walk,
 * then turn, then speak or linger, and the step's event fires last. The skip button has a single
 * callback, which a scene must claim before its first line, or that line would never end. The
 * classes differ in how they start and in what follows PlaySteps.
 */
#include "dungeon/story/event_area.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "dungeon/objects/object_support.h"
#include "foundation/base/yield_instruction_cache.h"

using namespace objects;
using CharacterType = CommonDefine::CharacterType;

namespace {

constexpr float kSecondsBeforeLine = 0.5f;

void FaceEachOther(const EvnetTrigger& step) {
    if (step.Look_Apro == CharacterType::Human) Apro()->LookAt(step.trHuman);
    if (step.Look_Apro == CharacterType::AISHA) Apro()->LookAt(Aisha()->transform());
    if (step.Look_Aisha == CharacterType::Human) Aisha()->LookAt(step.trHuman);
    if (step.Look_Aisha == CharacterType::APRO) Aisha()->LookAt(Apro()->transform());
}

Ref<Transform> SpeakerOf(const EvnetTrigger& step) {
    return step.Speaker(Apro()->transform(), Aisha()->transform());
}

}  // namespace

Routine story::UntilHeroesExist() {
    while (!Apro() || !Aisha()) co_await Wait::NextFrame();
}

void story::DismissLine() {
    UIGameManager::Instance()->DialogHide();
    UIGameManager::Instance()->InActiveSkip();
}

void StorySequencer::Describe(Schema<StorySequencer>& schema) {
    schema.Required("listEvent", &StorySequencer::listEvent);
    schema.Optional("eTargetCameraType", &StorySequencer::eTargetCameraType);
}

// Speak waits on IsSkip, so clearing it lets the scene go on. The assignment replaces the callback
// of whichever scene held the button before, so it is made anew at each start.
void StorySequencer::ClaimSkipButton() {
    UIGameManager::Instance()->eventSkipCllaback = Bind(this, [this] {
        IsSkip = false;
        story::DismissLine();
    });
}

Routine StorySequencer::PlaySteps() {
    Aisha()->TrackingHold(false);
    co_await Wait::NextFrame();
    EnableStick(false);
    while (!queueEventTrigger.empty()) {
        const EvnetTrigger step = std::move(queueEventTrigger.front());
        queueEventTrigger.pop_front();
        co_await Walk(step);
        FaceEachOther(step);
        // The text alone decides whether there is a line: a step with only a LocalizeKey stays
        // silent.
        if (!step.text.empty()) {
            co_await Speak(step);
        } else if (Lingers(step)) {
            // Without a speaker the camera is left as it is, but the step still waits its
            // CameraDelayTime.
            if (const Ref<Transform> speaker = SpeakerOf(step)) Watch(speaker);
            co_await Wait::Seconds(step.CameraDelayTime);
        }
        co_await step.Fire();
    }
}

// The step is taken by value, so that it lives in this routine's own frame across the waits, where
// the lambda's reference stays valid.
Routine StorySequencer::Walk(EvnetTrigger step) {
    const auto advance = [&step] {
        // Both moves are made before their results are combined. With the calls inside the && she
        // would not move until he had arrived.
        const bool heIsThere = Apro()->StoryMove(step.WayPoints.AproWayPoint, step.MoveSpeed);
        const bool sheIsThere = Aisha()->StoryMove(step.WayPoints.AishaWayPoint, step.MoveSpeedAisha);
        return heIsThere && sheIsThere;
    };
    advance();
    co_await Wait::NextFrame();
    // The result of the first advance is not looked at, so heroes already in place still get a
    // second call and one more wait.
    for (bool arrived = false; !arrived;) {
        arrived = advance();
        co_await YieldInstructionCache::WaitForEndOfFrame;
    }
}

Routine StorySequencer::Speak(EvnetTrigger step) {
    IsSkip = true;
    step.eCharType == CharacterType::Human ? Watch(step.trHuman)
                                           : InGameManager::Instance()->SetCameraMove(step.eCharType);
    co_await Wait::Seconds(kSecondsBeforeLine);
    const Ref<UIGameManager> hud = UIGameManager::Instance();
    hud->ShowLocalDialog(step.LocalizeKey.empty() ? step.text : step.LocalizeKey, SpeakerOf(step),
                         Bind(hud, &UIGameManager::ActiveSkip));
    while (IsSkip) co_await YieldInstructionCache::WaitForEndOfFrame;
}

void EventArea::Describe(Schema<EventArea>& schema) {
    schema.Inherit<StorySequencer>();
    schema.Optional("eventTag", &EventArea::eventTag);
    schema.Command("InActive", &EventArea::InActive);
}

void EventArea::InActive() {
    GetComponent<BoxCollider>()->enabled(false);
}

void EventArea::OnTriggerEnter(Ref<Collider> other) {
    if (!other->CompareTag(eventTag.empty() ? std::string(CommonDefine::TagAisha) : eventTag)) return;
    ClaimSkipButton();
    StartRoutine(IEventTriggerSkip());
}

Routine EventArea::IEventTriggerSkip() {
    // The box goes off before the first wait, so that entering it again does not start a second
    // run.
    InActive();
    co_await story::UntilHeroesExist();
    co_await Wait::NextFrame();
    co_await PlaySteps();
    if (eTargetCameraType == CharacterType::None) eTargetCameraType = CharacterType::APRO;
    End();
}

void EventArea::End() {
    Apro()->StoryEnd();
    InGameManager::Instance()->SetCameraMove(eTargetCameraType);
    EnableStick(true);
}

void StoryChapter3::Describe(Schema<StoryChapter3>& schema) {
    schema.Inherit<EventArea>();
    schema.Optional("eventFadeIn", &StoryChapter3::eventFadeIn);
}

// Replaces the base ending rather than adding to it: the stick is not given back here. Once the
// screen is covered, eventChangeCharacter swaps the heroes, and only then is the camera sent to
// its target.
void StoryChapter3::End() {
    UIGameManager::Instance()->FadeIn(Bind(this, [this] {
        eventFadeIn.Invoke();
        InGameManager::Instance()->eventChangeCharacter();
        InGameManager::Instance()->SetCameraMove(eTargetCameraType);
    }));
}

void EventAreaSub::Describe(Schema<EventAreaSub>& schema) {
    schema.Inherit<StorySequencer>();
    schema.Optional("IsJoyStickActive", &EventAreaSub::IsJoyStickActive);
    // The cast picks the overload without arguments, since the bare name would be ambiguous.
    schema.Command("StartEventStory", static_cast<void (EventAreaSub::*)()>(&EventAreaSub::StartEventStory));
}

void EventAreaSub::StartEventStory(Callback<> callback) {
    ClaimSkipButton();
    StartRoutine(IEventTriggerSkip(std::move(callback)));
}

Routine EventAreaSub::IEventTriggerSkip(Callback<> callback) {
    co_await story::UntilHeroesExist();
    while (!Apro()->object()->activeSelf() || !Aisha()->object()->activeSelf()) co_await Wait::NextFrame();
    co_await PlaySteps();
    Apro()->StoryEnd();
    EnableStick(IsJoyStickActive);
    InGameManager::Instance()->SetCameraMove(eTargetCameraType);
    callback();
}
