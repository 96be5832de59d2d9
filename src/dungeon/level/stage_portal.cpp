#include "dungeon/level/stage_portal.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "battle_ui/popup/popup_ui.h"
#include "battle_ui/run_popups/ui_panel_popup_hp.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/profile/quest_data.h"
#include "foundation/profile/user_data.h"
#include "platform/physics/collider.h"

namespace {

constexpr int kLastFloor = 5;
constexpr float kLowHpShare = 0.5f;

void LoadNextFloor() {
    // Each floor counts from zero, and the result adds only the last one to the account.
    QuestData::UpDateQuest();
    QuestData::Clear();
    scene::Load(scene::Active().buildIndex());
}

}  // namespace

void StagePortalNormal::OnLevelReady() {
    InGameManager::Instance()->SetNormalAutoBattleWay(transform());
}

void StagePortalNormal::OnTriggerEnter(Ref<Collider> other) {
    if (other->CompareTag(CommonDefine::TagApro)) ActiveEvent();
}

void StagePortalNormal::ActiveEvent() {
    if (std::exchange(m_used, true)) return;
    UIGameManager::Instance()->FadeIn(Bind(this, &StagePortalNormal::LeaveFloor));
}

void StagePortalNormal::LeaveFloor() {
    // The fade that led here would hide the game-over screen.
    if (!UIGameManager::Instance()->TakeExit()) return UIGameManager::Instance()->FadeOut(nullptr);
    const bool hasNextFloor = ++UserData::s_CurStageIndex <= kLastFloor;
    if (hasNextFloor) UserData::SetStageClear(UserData::s_SelectChapter, UserData::s_CurStageIndex);
    if (!hasNextFloor || UserData::User().curTutoEvent == StoryTutoEvent::FirstBattle) {
        return UIGameManager::Instance()->ShowBattleResult(UserData::s_StageID);
    }
    const bool isLow = UserData::HP() < kLowHpShare * UserData::MaxHp();
    if (!isLow || UserData::s_ShowHpRecoveryPopup != 0) return LoadNextFloor();

    UserData::s_ShowHpRecoveryPopup = 1;
    const Ref<UIPanelPopupHP> popup = PopupUI::Instance()->GetPanel<UIPanelPopupHP>();
    popup->SetData();
    popup->eventClose = Bind(this, [] { LoadNextFloor(); });
}

void StagePortal::Describe(Schema<StagePortal>& schema) {
    schema.Inherit<ObjectTrigger>();
    schema.Optional("hintKey", &StagePortal::hintKey);
}

void StagePortal::Start() {
    // Walking through the light only offers the key for a moment: a player who lingers is told to stop in it.
    if (!hintKey.empty()) StartRoutine(object_action::HintWhileNear(GetComponent<BoxCollider>(), hintKey));
}

void StagePortal::ActiveEvent() {
    ObjectTrigger::ActiveEvent();
    // Once: the hint falls silent, and the fade cannot be begun twice.
    if (const Ref<BoxCollider> volume = GetComponent<BoxCollider>()) volume->enabled(false);
    const Ref<UIGameManager> hud = UIGameManager::Instance();
    hud->FadeIn(Bind(hud, &UIGameManager::ShowNextStoryStage));
}
