/*
 * Carries out chapter-specific actions that scenes call by the names registered in Describe. The
 * same few fields serve many commands, so what trTarget, trWarpPoint or evnetTrigger stands for
 * depends on the command a placed object is used with. Lessons and popups hand control back by
 * firing evnetTrigger, either when the popup closes or when the last ghoul falls. The first battle
 * needs an order: the ghouls are summoned, the battle lesson opens, and closing it releases them.
 */
#include "dungeon/story/event_story_trigger.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "battle_ui/popup/popup_ui.h"
#include "battle_ui/tutorials/ui_panel_popup_ghoul_message.h"
#include "dungeon/objects/object_support.h"
#include "dungeon/screen/fog.h"
#include "monsters/monster_manager.h"
#include "monsters/tutorial/tuto_monster_fsm.h"
#include "platform/navigation/nav_agent.h"
#include "town/progress/ui_panel_popup_library.h"
#include "town/progress/ui_panel_popup_passive.h"
#include "town/progress/ui_panel_popup_quest.h"

using namespace objects;
using CharacterType = CommonDefine::CharacterType;
using Pose = AproPlayer::StoryAniType;

namespace {

constexpr uint32_t kGunGoods = 47;
constexpr float kSoulHeight = 8.0f;
constexpr float kSummonSeconds = 1.0f;
constexpr Tremor kRunTremor{0.5f, 0.3f};
constexpr Vector3 kDoorOpen{0.0f, 90.0f, 0.0f};
constexpr float kDoorSeconds = 1.0f;

// Returns the popup already opened, so that a caller can still attach its eventClose. The battle
// lessons pass a time scale of 0, the others 1.
Ref<BasePopup> OpenLesson(std::string_view name, float timeScale) {
    const Ref<BasePopup> popup = PopupUI::Instance()->GetPanel(name, false);
    popup->Active(timeScale);
    return popup;
}

// An agent that is on would slide there along the floor, and stop at the first wall.
void Put(Ref<NavAgent> hero, Ref<Transform> place) {
    // The former state is restored rather than the agent simply switched on, so a hero whose agent
    // was off stays without it after the move.
    const bool wasOn = hero->enabled();
    hero->enabled(false);
    hero->transform()->position(place->position());
    hero->enabled(wasOn);
}

}  // namespace

void EventStoryTrigger::Describe(Schema<EventStoryTrigger>& schema) {
    schema.Inherit<Trigger>();
    schema.Optional("trWarpPoint", &EventStoryTrigger::trWarpPoint);
    schema.Optional("trTarget", &EventStoryTrigger::trTarget);
    schema.Optional("trGen", &EventStoryTrigger::trGen);
    schema.Optional("evnetTrigger", &EventStoryTrigger::evnetTrigger);
    schema.Command("TutorialOpen", &EventStoryTrigger::TutorialOpen);
    schema.Command("StoryChapter_0_0", &EventStoryTrigger::StoryChapter_0_0);
    schema.Command("StoryChapter_0_1", &EventStoryTrigger::StoryChapter_0_1);
    schema.Command("StoryChapter_0_3", &EventStoryTrigger::StoryChapter_0_3);
    schema.Command("StoryChapter_0_4", &EventStoryTrigger::StoryChapter_0_4);
    schema.Command("AproLongAttackStory", &EventStoryTrigger::AproLongAttackStory);
    schema.Command("StoryChapter_1_5", &EventStoryTrigger::StoryChapter_1_5);
    schema.Command("StoryChapter_1_6", &EventStoryTrigger::StoryChapter_1_6);
    schema.Command("StoryFirstBoss", &EventStoryTrigger::StoryFirstBoss);
    schema.Command("StoryChapter_1_8", &EventStoryTrigger::StoryChapter_1_8);
    schema.Command("StoryChapter_1_9", &EventStoryTrigger::StoryChapter_1_9);
    schema.Command("StoryChapter_1_10", &EventStoryTrigger::StoryChapter_1_10);
    schema.Command("StoryChapter_Clear", &EventStoryTrigger::StoryChapter_Clear);
    schema.Command("StoryChapter_Boss", &EventStoryTrigger::StoryChapter_Boss);
    schema.Command("RunCameraShake", &EventStoryTrigger::RunCameraShake);
    schema.Command("StoryChapter_2_3", &EventStoryTrigger::StoryChapter_2_3);
    schema.Command("StoryChapter_2_4", &EventStoryTrigger::StoryChapter_2_4);
    schema.Command("StoryChapter_3_3", &EventStoryTrigger::StoryChapter_3_3);
    schema.Command("StoryChapter_4_4", &EventStoryTrigger::StoryChapter_4_4);
    schema.Command("StoryChapter_5_2_1", &EventStoryTrigger::StoryChapter_5_2_1);
    schema.Command("StoryChapter_5_2_2", &EventStoryTrigger::StoryChapter_5_2_2);
    schema.Command("ShowEvetLibrayPopup", &EventStoryTrigger::ShowEvetLibrayPopup);
    schema.Command("ShowEvetPassivePopup", &EventStoryTrigger::ShowEvetPassivePopup);
    schema.Command("ShowEvetQuestPopup", &EventStoryTrigger::ShowEvetQuestPopup);
    schema.Command("ShowTutoEnchant", &EventStoryTrigger::ShowTutoEnchant);
    schema.Command("ShowGhoulTownMessage", &EventStoryTrigger::ShowGhoulTownMessage);
    schema.Command("ShowEvetPotionShopPopup", &EventStoryTrigger::ShowEvetPotionShopPopup);
}

// The index is compared exactly, which is sound for small whole numbers in a float. Another value,
// such as 1.5 or 4, matches no branch and does nothing.
void EventStoryTrigger::TutorialOpen(float index) {
    if (index == 0.0f) {
        OpenLesson("UIPanelPopupTutoBtnHand", 1.0f);
    } else if (index == 1.0f) {
        EnableStick(true);
        OpenLesson("UIPanelPopupTutoTouchPad", 1.0f);
    } else if (index == 2.0f) {
        BeginTutorialBattle();
    } else if (index == 3.0f) {
        OpenLesson("UIPanelPopupTutoEvade", 1.0f);
    }
}

// Only the closing of the popup releases the ghouls, so the fight cannot start while the lesson is
// being read. The killCount of 1 holds until then, when the real number of monsters replaces it.
void EventStoryTrigger::BeginTutorialBattle() {
    killCount = 1;
    AproStoryAniEnd();
    Apro()->AishaDistanceDefault();
    ActiveObject();
    OpenLesson("UIPanelPopupTutoBattle", 0.0f)->eventClose = Bind(this, &EventStoryTrigger::ReleaseTutorialGhoul);
}

void EventStoryTrigger::ReleaseTutorialGhoul() {
    CommonDefine::eventGameState(CommonDefine::GameSate::Battle);
    const std::vector<Ref<Monster>>& monsters = MonsterManager::Instance()->listMons();
    // With no monster there would be no death to count, so evnetTrigger would never fire and the
    // scene could not go on.
    if (monsters.empty()) Reject("the battle lesson begins before its ghoul has been summoned");
    killCount = static_cast<int>(monsters.size());
    // Every ghoul of the fight takes part: were only the first released and counted, the others would stand held for
    // ever and the lesson would never end. Whichever is hurt first brings the combo lesson, before any can fall.
    for (const Ref<Monster>& each : std::vector(monsters)) {
        // The loop walks a copy of the manager's list, so changes to that list meanwhile cannot
        // upset the iteration.
        each->SetStoryEvent(false);
        each->eventDieCallback = Bind(this, [this](Ref<Monster>) { OnTutorialKill(); });
        if (const Ref<TutoMonsterFSM> ghoul = each.As<TutoMonsterFSM>()) {
            ghoul->eventDamage = Bind(this, [this] {
                // The exchange hands back the old flag while setting it. The first hit on any
                // ghoul gets false and opens the lesson; later hits get true and do nothing. The
                // flag is not reset, so the lesson comes once for this object.
                if (!std::exchange(isTutoDamage, true)) OpenLesson("UIPanelPopupTuto10Combo", 0.0f);
            });
        }
    }
}

// Runs once for each death. With three ghouls the count goes from 3 to 2 and then to 1, each time
// opening the stamina lesson; the third death brings it to 0 and ends the battle. A single ghoul
// ends it without that lesson.
void EventStoryTrigger::OnTutorialKill() {
    if (--killCount > 0) {
        OpenLesson("UIPanelPopupTutoBattleStamina", 0.0f);
        return;
    }
    CommonDefine::eventGameState(CommonDefine::GameSate::Doungen);
    MonsterManager::Instance()->IsBattle = false;
    InActiveObject();
    // Fired last, so that whatever follows finds the battle state already cleared.
    evnetTrigger.Invoke();
}

void EventStoryTrigger::StoryChapter_0_0(float delayTime) {
    StartRoutine(IStoryChapter_0(delayTime), "IStoryChapter_0");
}

// The delay is split into two halves. With a delayTime of 3 the effect plays at her old place for
// 1.5 seconds, then the camera turns to him while she is moved, and 1.5 seconds later she is
// stunned at the new place.
Routine EventStoryTrigger::IStoryChapter_0(float delayTime) {
    InGameManager::Instance()->SetCameraMove(CharacterType::AISHA);
    const Ref<SceneObject> paralysis = Fx_Pool::Instance()->IFx_DarkParalysis();
    // The effect is placed before it is switched on, so that it does not show up first at some
    // earlier position.
    paralysis->transform()->position(Aisha()->_position());
    paralysis->SetActive(true);
    co_await Wait::Seconds(delayTime / 2.0f);
    WatchApro();
    AishaDistanceInfinity();
    Aisha()->SetPosition(trWarpPoint);
    co_await Wait::Seconds(delayTime / 2.0f);
    Aisha()->PlaySturn(true);
    if (Aisha()->getIndicator()) UIGameManager::Instance()->SetIndicator(Aisha()->getIndicator());
}

// Ends the stun that StoryChapter_0_0 began, so it belongs after that routine has run out; called
// sooner, the stun would still follow.
void EventStoryTrigger::StoryChapter_0_1(float) {
    Aisha()->PlaySturn(false);
    MonsterManager::Instance()->IsBattle = true;
}

void EventStoryTrigger::StoryChapter_0_3(float) {
    StartRoutine(IStoryChapter_1_3(), "IStoryChapter_1_3");
}

// One ghoul is summoned per second, with the camera on its point. IsBattle is set only after a
// further second: with three points that is about four seconds in. With trGen empty only the last
// second is waited.
Routine EventStoryTrigger::IStoryChapter_1_3() {
    for (const Ref<Transform>& point : trGen) {
        Watch(point);
        Fx_Pool::Instance()->GetActiveEffect(Fx_Pool::EffectType::Fx_MonGen, point->position() + math::kUp);
        MonsterManager::Instance()->CreateOpening(point);
        co_await Wait::Seconds(kSummonSeconds);
    }
    co_await Wait::Seconds(kSummonSeconds);
    MonsterManager::Instance()->IsBattle = true;
    WatchApro();
}

void EventStoryTrigger::StoryChapter_0_4(float) {
    // The soul starts straight above its goal: for a target at height 2 it begins at 10.
    Fx_Pool::Instance()->HommingSoul(trTarget->position() + math::kUp * kSoulHeight, trTarget);
}

void EventStoryTrigger::AproLongAttackStory() {
    Apro()->StoryEventAni(Pose::LongAttack);
}

void EventStoryTrigger::StoryChapter_1_5(float) {
    GiveKeepsake(kGunGoods);
    UIGameManager::Instance()->BtnGunUnLock();
}

void EventStoryTrigger::StoryChapter_1_6(float) {
    const Ref<UIGameManager> hud = UIGameManager::Instance();
    if (!hud->TakeExit()) return;
    // The stage is cleared on the way: the way to the town must not cost him the stage he has just played.
    hud->FadeIn(Bind(hud, &UIGameManager::LeaveStoryStageForTown));
}

// Puts the boss into the state from which ReleaseTutorialGhoul frees the ghouls. The boss must
// already be there when this is called.
void EventStoryTrigger::StoryFirstBoss() {
    MonsterManager::Instance()->GetMonster(MonsterGrade::eBOSS)->SetStoryEvent(true);
}

void EventStoryTrigger::LeaveFor(std::string sceneName) {
    // Leaving the scene ends the stage here, as a death or a victory would; only the first of them is taken. It ends
    // cleared, or the next entry of the chapter would play this stage again.
    const Ref<UIGameManager> hud = UIGameManager::Instance();
    if (!hud->TakeExit()) return;
    // He is made inactive only after the exit has been granted, so a refused call changes nothing.
    AproInActive();
    // The name is captured by copy, because the callback runs after this method has returned.
    hud->FadeIn(Bind(hud, [hud, sceneName] { hud->EnterNextStoryStage(sceneName); }));
}

void EventStoryTrigger::StoryChapter_1_10(float) {
    LeaveFor("Dungeon");
}

void EventStoryTrigger::StoryChapter_Clear(float) {
    AproInActive();
    FadeInResult();
}

void EventStoryTrigger::StoryChapter_Boss(float) {
    // Reading the active scene's name makes this a reload of the same scene, whatever it is
    // called.
    LeaveFor(scene::Active().name());
}

void EventStoryTrigger::RunCameraShake() {
    ShakeCamera(kRunTremor);
}

void EventStoryTrigger::StoryChapter_2_3(float value) {
    // She is put in her place first, because he is turned towards her afterwards and must face
    // where she lies, not where she stood.
    StoryChapter_4_4(value);
    Put(Apro()->pathFinder, trTarget);
    Apro()->LookAt(Aisha()->transform());
    AproKneelIdle();
}

void EventStoryTrigger::StoryChapter_2_4(float) {
    Aisha()->GestureChairEat();
    Put(Aisha()->pathFinder, obj->transform());
    Put(Apro()->pathFinder, trTarget);
    Apro()->StoryEventAni(Pose::ChairEat);
}

void EventStoryTrigger::StoryChapter_3_3(float) {
    AishaDistanceInfinity();
    Put(Apro()->pathFinder, trWarpPoint);
    // Put leaves an agent that was off switched off, so it is turned on here explicitly to let him
    // walk from the new place.
    Apro()->pathFinder->enabled(true);
}

void EventStoryTrigger::StoryChapter_4_4(float) {
    Put(Aisha()->pathFinder, obj->transform());
    AishaSleep();
    AishaDistanceInfinity();
}

// Stops his updates, which only StoryChapter_5_2_2 starts again in this class, so the two commands
// must be used as a pair.
void EventStoryTrigger::StoryChapter_5_2_1(float) {
    JoyStickAisha();
    Apro()->StopUpdateCoroutine();
}

void EventStoryTrigger::StoryChapter_5_2_2(float) {
    // Nothing here waits for the door: he gets his updates and the stick back while it is still
    // swinging.
    tween::LocalRotate(obj->transform(), kDoorOpen, kDoorSeconds);
    Apro()->StartUpdateCoroutine();
    JoyStickApro();
}

// The popup's close handler is assigned, so it takes the place of one set earlier. The event is
// read at closing time, not now.
void EventStoryTrigger::AnswerWhenClosed(Ref<BasePopup> popup) {
    popup->eventClose = Bind(this, [this] { evnetTrigger.Invoke(); });
}

// The body can stay in this source file because the member is private and its uses are all below.
// The data is filled in before the close handler is attached.
template <class Popup>
void EventStoryTrigger::ShowFilled() {
    const Ref<Popup> popup = PopupUI::Instance()->GetPanel<Popup>();
    popup->SetData();
    AnswerWhenClosed(popup);
}

void EventStoryTrigger::ShowEvetLibrayPopup() {
    ShowFilled<UIPanelPopupLibrary>();
}

void EventStoryTrigger::ShowEvetPassivePopup() {
    ShowFilled<UIPanelPopupPassive>();
}

void EventStoryTrigger::ShowEvetQuestPopup() {
    ShowFilled<UIPanelPopupQuest>();
}

void EventStoryTrigger::ShowTutoEnchant() {
    AnswerWhenClosed(PopupUI::Instance()->GetPanel("TutorialEnchant", true));
}

void EventStoryTrigger::ShowGhoulTownMessage() {
    // The lookup may find no fog, in which case there is nothing to hide. The fog is not switched
    // on again by this class.
    if (const Ref<Fog> fog = Fog::Instance_noneCreate()) fog->object()->SetActive(false);
    ShowFilled<UIPanelPopupGhoulMessage>();
}
