/*
 * Opens the stage list and sends the player from the town into a wave or story dungeon, storing
 * the choice in `UserData` before `LeaveFor` fades out and loads the scene.
 */
#include "foundation/device/fade_in_out.h"
#include "town/common/town_ui.h"
#include "town/lobby/ui_lobby.h"
#include "town/stages/ui_panel_popup_stagelist.h"

using namespace town;
using SceneType = CommonDefine::SceneType;

void UILobby::OpenStageList(Callback<int> onBattle) {
    const Ref<UIPanelPopupStagelist> list = Open<UIPanelPopupStagelist>();
    list->SetData();
    list->eventSelect = std::move(onBattle);
}

bool UILobby::IsLeaving() {
    const Ref<UILobby> lobby = Instance_noneCreate();
    return lobby && lobby->m_isLeaving;
}

void UILobby::StartWaveRun(int stageIndex) {
    UserData::s_ShowHpRecoveryPopup = 0;
    EnterWaveDungeon(stageIndex);
}

void UILobby::EnterWaveDungeon(int stageIndex) {
    if (m_isLeaving) return;
    PlayUiSound("BattleStartSound");
    UserData::s_CurStageIndex = stageIndex;
    UserData::HpAisha(UserData::MaxHpAisha());
    LeaveFor(SceneType::DungeonNormal);
}

void UILobby::StartStoryRun(int chapter) {
    if (m_isLeaving) return;
    UserData::HpAisha(UserData::MaxHpAisha());
    UserData::SetStoryChapter(chapter);
    // The HP refresh and the sound wait until the screen is covered, whereas a wave run plays its
    // sound before the fade.
    LeaveFor(SceneType::Dungeon, Unowned([] {
                 UserData::RefrhsHP();
                 PlayUiSound("BattleStartSound");
             }));
}

void UILobby::LeaveFor(SceneType dungeon, Callback<> whenCovered) {
    // Raised before the fade begins, so a second start during the fade stops at the check in
    // `EnterWaveDungeon` or `StartStoryRun`.
    m_isLeaving = true;
    fadInOut->FadeIn(Bind(this, [dungeon, whenCovered] {
        whenCovered();
        UserData::SceneChange(dungeon);
        scene::Load(dungeon == SceneType::Dungeon ? "Dungeon" : "Dungeon_Normal");
    }));
}
