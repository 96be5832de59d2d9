/*
 * Routes the opening through its cut-scenes before building the level. Each Start loads the next
 * unseen one, and once none is left SetUp loads the heroes and fires m_onReady after the fade.
 */
#include "dungeon/story/first_start.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "foundation/profile/user_data.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "platform/core/process_state.h"

namespace {
struct Prologue {
    size_t cutScenesSeen = 0;
};
}  // namespace

void FirstStart::Describe(Schema<FirstStart>& schema) {
    schema.Inherit<DungeonStartUp>();
    schema.Required("cutScenes", &FirstStart::m_cutScenes);
    schema.Required("companionStart", &FirstStart::m_companionStart);
    schema.Required("onReady", &FirstStart::m_onReady);
}

void FirstStart::Start() {
    size_t& seen = Global<Prologue>().cutScenesSeen;
    if (seen < m_cutScenes.size()) {
        // The count goes up before the scene is left and outlives it in the global state. With two
        // cut-scenes, the third Start builds the level.
        scene::Load(m_cutScenes[seen++]);
    } else {
        StartRoutine(SetUp());
    }
}

Routine FirstStart::SetUp() {
    UserData::RefrhsHP();
    co_await LoadEffectPool();
    co_await LoadHeroes(math::kZero, m_companionStart);
    OnCompleted();
    while (!IsLoading) co_await Wait::NextFrame();
    BindHeroes();
    CommonDefine::ChageState(CommonDefine::GameSate::Doungen);
    m_Apro->Active();
    m_Aisha->Active();
    UIGameManager::Instance()->FadeOut(Bind(this, [this] { m_onReady.Invoke(); }));
}
