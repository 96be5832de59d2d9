/*
 * Walks a marker from the current stage's icon to the next and then loads the dungeon scene.
 * SetData places the marker and starts a small state machine that Update advances: start, move,
 * end, open, then none. The stage index in UserData rises on arrival, before the load, and
 * m_hasArrived then blocks another walk.
 */
#include "battle_ui/run_popups/ui_panel_popup_stage_map.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "battle_ui/popup/ui_helpers.h"
#include "foundation/profile/user_data.h"

namespace {
constexpr float kArrivalDistance = 1.0f;
}

void UIPanelPopupStageMap::Describe(Schema<UIPanelPopupStageMap>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("Speed", &UIPanelPopupStageMap::Speed);
    schema.Required("stageIcons", &UIPanelPopupStageMap::stageIcons);
    schema.Required("playerIcon", &UIPanelPopupStageMap::playerIcon);
    schema.Required("btnGo", &UIPanelPopupStageMap::btnGo);
}

void UIPanelPopupStageMap::Validate() const {
    if (BtnClose) Reject("a close button would leave the player in a stage that has ended");
    // m_stageMax is the last index, not the count: 4 stands for icons 0 to 4, which makes five.
    if (std::ssize(stageIcons) != m_stageMax + 1) Reject("it needs an icon for each of a chapter's five stages");
}

void UIPanelPopupStageMap::Start() {
    BasePopup::Start();
    // The stage index rises on arrival, so a second walk would skip a stage.
    btnGo->onClick.Subscribe(Bind(this, [this] {
        // A press before arrival puts the marker back on the current stage and starts the walk
        // again.
        if (!m_hasArrived) SetData();
    }));
}

void UIPanelPopupStageMap::SetData() {
    playerIcon->PlayMove();
    CurrnetStage = UserData::s_CurStageIndex;
    playerIcon->_position(stageIcons.at(CurrnetStage)->GetCurPos());
    // The walk needs an icon beyond the current one, so the stage index should be 0 to 3 here:
    // from 2 the goal is icon 3.
    m_nextStage = CurrnetStage + 1;
    for (int i = 0; i < std::ssize(stageIcons); ++i) stageIcons[i]->UpdateData(i);
    m_hasArrived = false;
    eState = E_STAGE_STATE::eSTART;
}

void UIPanelPopupStageMap::Update() {
    switch (eState) {
        case E_STAGE_STATE::eSTART: eState = E_STAGE_STATE::eMOVE; break;
        case E_STAGE_STATE::eMOVE: Walk(); break;
        case E_STAGE_STATE::eEND: LightNextStage(); break;
        case E_STAGE_STATE::eOPEN: LoadNextStage(); break;
        case E_STAGE_STATE::NONE:
        case E_STAGE_STATE::eWAIT: break;
    }
}

void UIPanelPopupStageMap::Walk() {
    const Vector3 goal = stageIcons.at(m_nextStage)->GetCurPos();
    // Scaled by the frame time so the pace does not depend on the frame rate: at a speed of 300, a
    // frame of 0.02 seconds moves the marker by up to 6.
    playerIcon->_position(math::MoveTowards(playerIcon->_position(), goal, Speed * Clock::deltaTime()));
    if (glm::distance(playerIcon->_position(), goal) >= kArrivalDistance) return;
    // Runs once per walk, because the state leaves eMOVE in this same call.
    ++UserData::s_CurStageIndex;
    m_hasArrived = true;
    eState = E_STAGE_STATE::eEND;
}

void UIPanelPopupStageMap::LightNextStage() {
    if (UserData::s_CurStageIndex > m_stageMax) UserData::s_CurStageIndex = 0;
    stageIcons.at(m_nextStage)->UIEffectStat(Bind(this, [this] {
        playerIcon->MoveEnd();
        eState = E_STAGE_STATE::eOPEN;
    }));
}

void UIPanelPopupStageMap::LoadNextStage() {
    // Cleared before the fade begins; otherwise the next Update would start the fade and the load
    // again.
    eState = E_STAGE_STATE::NONE;
    UIGameManager::Instance()->FadeIn(Bind(this, [] {
        UserData::SceneChange(CommonDefine::SceneType::Dungeon);
        scene::Load("Dungeon");
    }));
}
