/*
 * Brings the game into a state where a fight can be played, without passing through the title or
 * the town. Every way in runs `PrepareGame` first; `Open` then steps frames itself until the
 * heroes are ready, while `LoadWaves` and `LoadStory` only set the run's values and ask for the
 * scene, leaving the frames to the caller. `Spawn` needs a scene with a `MonsterManager`.
 */
#include "playtest/arena.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/device/sound_manager.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "monsters/monster.h"
#include "monsters/monster_manager.h"

namespace arena {
namespace {

constexpr Vector3 kAishaStart{-1.5f, 0.0f, -1.0f};
constexpr int kMostFrames = 600;
constexpr int kLoadFrames = 2;

template <class Hero>
Ref<Hero> Place(std::string_view address, const Vector3& position) {
    const Ref<SceneObject> hero = Instantiate(content::LoadTemplate(address), {.position = position});
    // The hero stays inactive until `Open` has handed both to the run and the HUD.
    hero->SetActive(false);
    return hero->GetComponent<Hero>();
}

void StepFrames(const Step& step, int frames) {
    while (frames-- > 0) step();
}

}  // namespace

void PrepareGame() {
    DataTableHelper::Init();
    UserData::User();
    for (const std::string& address : content::AddressesWithLabel("Sound", AudioClip::kKind)) {
        // The clip's name is its address without the extension: "hit.wav" becomes "hit". Without a
        // dot, `rfind` gives `npos` and the whole address is kept.
        SoundManager::Instance()->AddAudioClip(address.substr(0, address.rfind('.')),
                                               content::Load<AudioClip>(address));
    }
}

void Open(const Step& step) {
    PrepareGame();
    scene::Load("Arena");
    // Three frames pass before the scene's managers are asked for.
    StepFrames(step, kLoadFrames + 1);

    const Ref<InGameManager> run = InGameManager::Instance();
    const Ref<UIGameManager> hud = UIGameManager::Instance();
    const Ref<AproPlayer> apro = Place<AproPlayer>("heroes/apro", math::kZero);
    const Ref<AishaFSM> aisha = Place<AishaFSM>("heroes/aisha", kAishaStart);
    run->eventGenerator();
    run->InitData(apro, aisha);
    hud->Init(apro, aisha);

    // The callback shares ownership of the flag because the wait below gives up after 600 frames,
    // and a fade that ends later must still have somewhere to write.
    const auto uncovered = std::make_shared<bool>(false);
    hud->FadeOut(Unowned([uncovered] { *uncovered = true; }));
    for (int frame = 0; frame < kMostFrames && !*uncovered; ++frame) step();

    apro->Active();
    aisha->Active();
    StepFrames(step, kLoadFrames);
    run->ChangeHandState(CommonDefine::HandState::Handloose);
    step();
    hud->ActiveJoySick(true);
    step();
}

void LoadWaves(int chapter, int floor) {
    PrepareGame();
    UserData::SetNormalDungeonChapter(chapter);
    UserData::s_CurStageIndex = floor;
    UserData::s_ShowHpRecoveryPopup = 0;
    UserData::HpAisha(UserData::MaxHpAisha());
    scene::Load("Dungeon_Normal");
}

void LoadStory(int chapter, int stage) {
    PrepareGame();
    UserData::SetStoryChapter(chapter);
    UserData::s_CurStageIndex = stage;
    UserData::RefrhsHP();
    scene::Load("Dungeon");
}

Ref<Monster> Spawn(MonsterType type, const Vector3& position, const Step& step) {
    const Ref<MonsterManager> manager = MonsterManager::Instance();
    const AssetReference<> source{fmt::format("monsters/{}", EnumName(type))};
    // The grade is read from the loaded template, before anything is spawned, to choose the route.
    if (source.Load()->GetComponent<Monster>()->eMonGrade != MonsterGrade::eBOSS) {
        manager->InitLoadAssetDefence(source);
        StepFrames(step, kLoadFrames);
        manager->GenDefenceAttack(position, type);
        // Relies on the manager putting the newcomer last in its list.
        return manager->m_ActiveMonster.back();
    }

    // A boss comes without the scene that introduces it.
    const Ref<Monster> boss = Instantiate(source.Load(), {.position = position})->GetComponent<Monster>();
    boss->InitData();
    // The death callback is set before the boss is activated and joins the active monsters.
    boss->eventDieCallback = Bind(manager, &MonsterManager::BossClear);
    boss->SetActive(true);
    manager->ActiveAdd(boss);
    manager->IsBattle = true;
    StepFrames(step, kLoadFrames);
    boss->SetStoryEvent(false);
    return boss;
}

}  // namespace arena
