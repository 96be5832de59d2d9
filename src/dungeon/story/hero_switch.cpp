/*
 * Hands control from one hero to the other and back. The start trigger hides Apro and gives Aisha
 * the stick; the end object registers ChangeApro as eventChangeCharacter, which StoryChapter3
 * calls behind the covered screen.
 */
#include "dungeon/story/hero_switch.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "dungeon/camera/camera_move.h"
#include "dungeon/objects/object_support.h"
#include "dungeon/story/event_area.h"

using namespace objects;
using CharacterType = CommonDefine::CharacterType;

void StoryChapter3_Start::OnTriggerEnter(Ref<Collider> other) {
    if (!IsAisha(other)) return;
    GetComponent<BoxCollider>()->enabled(false);
    // No sequencer waits for this line, so dismissing it is enough. The next scene that claims the
    // button replaces this callback.
    UIGameManager::Instance()->eventSkipCllaback = Bind(this, [] { story::DismissLine(); });
    StartRoutine(IEventTriggerSkip());
}

Routine StoryChapter3_Start::IEventTriggerSkip() {
    co_await story::UntilHeroesExist();
    Apro()->Hide();
    InGameManager::Instance()->SetJoyStick(CharacterType::AISHA);
    co_await Wait::NextFrame();
    Aisha()->TrackingHold(false);
    EnableStick(true);
    InGameManager::Instance()->SetCameraMove(CharacterType::AISHA);
}

void StoryChapter3_End::Describe(Schema<StoryChapter3_End>& schema) {
    schema.Required("storySubEvent", &StoryChapter3_End::storySubEvent);
    schema.Required("m_trPos", &StoryChapter3_End::m_trPos);
}

void StoryChapter3_End::Start() {
    InGameManager::Instance()->eventChangeCharacter = Bind(this, &StoryChapter3_End::ChangeApro);
}

void StoryChapter3_End::ChangeApro() {
    // He is moved while still hidden, then made visible before the sub-event starts, since that
    // scene waits until both heroes are active.
    Apro()->_position(m_trPos->position());
    InGameManager::Instance()->GameCamera->SetBottomForward();
    InGameManager::Instance()->SetJoyStick(CharacterType::APRO);
    Apro()->Visible();
    storySubEvent->StartEventStory();
    UIGameManager::Instance()->FadeOut(nullptr);
}
