#pragma once

#include <deque>
#include <string>
#include <vector>

#include "dungeon/story/evnet_trigger.h"

/// Plays a list of story steps with the two heroes, once.
class StorySequencer : public Component {
public:
    static void Describe(Schema<StorySequencer>& schema);
    void Validate() const override { EvnetTrigger::Check(listEvent, *this, false); }

protected:
    void Awake() override { queueEventTrigger.assign(listEvent.begin(), listEvent.end()); }

    void ClaimSkipButton();
    /// Parts the heroes' hands, takes the joystick away and plays every step.
    Routine PlaySteps();
    /// Whether a step without a line holds the camera on its speaker.
    virtual bool Lingers(const EvnetTrigger&) const { return true; }

    std::vector<EvnetTrigger> listEvent;
    CommonDefine::CharacterType eTargetCameraType = CommonDefine::CharacterType::None;

private:
    Routine Walk(EvnetTrigger step);
    Routine Speak(EvnetTrigger step);

    std::deque<EvnetTrigger> queueEventTrigger;
    bool IsSkip = false;  // a line waits for the player
};

/// A scene that plays when a hero, by default the companion, enters its box.
class EventArea : public StorySequencer {
public:
    static void Describe(Schema<EventArea>& schema);

    /// Cancels a scene that has not begun.
    void InActive();

protected:
    virtual void End();

private:
    void OnTriggerEnter(Ref<Collider> other) override;

    Routine IEventTriggerSkip();

    std::string eventTag;
};

/// A scene that ends behind a covered screen, where the fighter rejoins the companion.
class StoryChapter3 : public EventArea {
public:
    static void Describe(Schema<StoryChapter3>& schema);

private:
    void End() override;

    SceneEvent eventFadeIn;
};

/// A scene that code or an event starts.
class EventAreaSub : public StorySequencer {
public:
    static void Describe(Schema<EventAreaSub>& schema);
    void Validate() const override { EvnetTrigger::Check(listEvent, *this, true); }

    void StartEventStory() { StartEventStory(nullptr); }
    void StartEventStory(Callback<> callback);

private:
    bool Lingers(const EvnetTrigger& step) const override {
        return step.eCharType == EvnetTrigger::CharacterType::Human;
    }

    Routine IEventTriggerSkip(Callback<> callback);

    bool IsJoyStickActive = true;
};

namespace story {
Routine UntilHeroesExist();
/// Hides the speech bubble and the skip button.
void DismissLine();
}  // namespace story
