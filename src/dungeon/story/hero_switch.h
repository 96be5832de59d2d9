#pragma once

#include "platform/engine.h"

class EventAreaSub;

/// Where the companion goes on alone: her entry hides the fighter and gives her the joystick.
class StoryChapter3_Start : public Component {
private:
    void OnTriggerEnter(Ref<Collider> other) override;

    Routine IEventTriggerSkip();
};

/// Brings the fighter back when a `StoryChapter3` scene has covered the screen.
class StoryChapter3_End : public Component {
public:
    static void Describe(Schema<StoryChapter3_End>& schema);

private:
    void Start() override;

    void ChangeApro();

    Ref<EventAreaSub> storySubEvent;
    Ref<Transform> m_trPos;
};
