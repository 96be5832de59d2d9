/*
 * Spawns enemies, reuses the dead and decides when a battle is over. Loaded templates are kept
 * inactive by grade or by type; a spawn takes an idle monster from a pool or clones a template,
 * and `Deploy` puts it into play with a die callback. That callback closes the loop: it lowers
 * `m_MonsterGenCount`, starts a waiting spawn or ends the battle, then pools the body. Templates
 * must have arrived before a spawn asks for them. The count and the list of active monsters are
 * separate: bosses from `IBossActive` are active but not counted.
 */
#include "monsters/monster_manager.h"

#include "foundation/base/asset_manager.h"
#include "monsters/base/monster_support.h"
#include "monsters/boss/boss_fsm.h"
#include "monsters/common/common_fsm.h"
#include "monsters/tutorial/tuto_monster_fsm.h"

using namespace monsters;

namespace {

constexpr float kBossGateHeight = 0.5f;
constexpr float kBossAppearsAfter = 3.0f;
// Measured from the start of the routine, like the value above, so the report comes one second
// after the boss.
constexpr float kBossReportedAfter = 4.0f;

// Uses `find` because `[]` would add an empty entry for an unknown key. Entries are made together
// with their first template, so a list returned from here has a front element.
template <class Key>
const std::vector<Ref<Monster>>& TemplatesOf(const std::map<Key, std::vector<Ref<Monster>>>& templates, Key key) {
    const auto found = templates.find(key);
    if (found == templates.end()) throw std::out_of_range(fmt::format("no monster template for {}", EnumName(key)));
    return found->second;
}

// Returns null for an empty pool, which tells the caller to clone instead.
Ref<Monster> TakeOldest(std::deque<Ref<Monster>>& pool) {
    if (pool.empty()) return nullptr;
    const Ref<Monster> monster = pool.front();
    pool.pop_front();
    return monster;
}

// Without a fighter in the run the monster keeps its rotation.
void FaceFighter(Ref<Monster> monster) {
    if (const Ref<AproPlayer> apro = InGameManager::Instance()->m_Player) monster->LookAT(apro->transform());
}

// Call it after `Deploy`, which clears the story flag. It is a template because `ChageFSM` and
// `State` belong to the concrete controllers, not to `Monster`.
template <class Controller>
void Hold(Ref<Controller> monster) {
    monster->SetStoryEvent(true);
    monster->ChageFSM(Controller::State::READY);
}

}  // namespace

void MonsterManager::Describe(Schema<MonsterManager>& schema) {
    schema.Optional("assetRef", &MonsterManager::assetRef);
    schema.Optional("genPos", &MonsterManager::genPos);
    schema.Command("OnBattleTest", &MonsterManager::OnBattleTest);
    schema.Command("ClearBattle", &MonsterManager::ClearBattle);
}

bool MonsterManager::IsBoss(MonsterType type) {
    return type == MonsterType::ZombieKing || type == MonsterType::GhoulBoss || type == MonsterType::DemonBoss;
}

// The grade used as key is the one from the table, since `LoadTemplate` runs `InitData` before it
// hands the monster over.
void MonsterManager::InitLoadAsset(const AssetReference<>& assetRef) {
    LoadTemplate(assetRef, [this](Ref<Monster> origin) { m_dicMonsterOrigin[origin->eMonGrade].push_back(origin); });
}

void MonsterManager::InitLoadAssetDefence(const AssetReference<>& assetRef) {
    LoadTemplate(assetRef,
                 [this](Ref<Monster> origin) { m_dicDefenceMonsterOrigin[origin->eMonType].push_back(origin); });
}

// `keep` runs later, on completion, and decides what becomes of the loaded monster. A load without
// a result is dropped, so `keep` is not called for it.
void MonsterManager::LoadTemplate(const AssetReference<>& source, std::function<void(Ref<Monster>)> keep) {
    source.InstantiateAsync({.parent = transform()})
        .OnCompleted(Bind(this, [keep](const Operation<Ref<SceneObject>>& load) {
            if (!load.result()) return;
            load.result()->SetActive(false);
            const Ref<Monster> monster = load.result()->GetComponent<Monster>();
            monster->InitData();
            keep(monster);
        }));
}

// `InitData` runs here because `Deploy` tests HP and the pools are keyed by grade or type.
Ref<Monster> MonsterManager::Clone(Ref<Monster> origin) {
    const Ref<Monster> monster = Instantiate(origin, {.parent = transform()});
    monster->SetActive(false);
    monster->InitData();
    return monster;
}

Ref<Monster> MonsterManager::GetMonster(MonsterGrade grade) const {
    return TemplatesOf(m_dicMonsterOrigin, grade).front();
}

Ref<CommonFSM> MonsterManager::GetCommonFsm(MonsterGrade grade) {
    const Ref<Monster> idle = TakeOldest(m_dicMonsterPool[grade]);
    return (idle ? idle : Clone(GetMonster(grade))).As<CommonFSM>();
}

// Position comes before facing, which is worked out from the new spot. A pooled monster still has
// the HP it died with and is revived by `Refresh`; a new clone has full HP and skips that. A null
// `onDeath` leaves the callback as it was.
void MonsterManager::Deploy(Ref<Monster> monster, const Vector3& position, DieHandler onDeath) {
    if (onDeath) monster->eventDieCallback = Bind(this, onDeath);
    monster->SetStoryEvent(false);  // it may have died while it was held
    monster->_position(position);
    FaceFighter(monster);
    monster->SetActive(true);
    if (monster->HP <= 0.0f) monster->Refresh();
    ActiveAdd(monster);
}

// Counts after `Deploy`, so a spawn that throws there is not waited for.
void MonsterManager::DeployCounted(Ref<Monster> monster, const Vector3& position, DieHandler onDeath) {
    Deploy(monster, position, onDeath);
    ++m_MonsterGenCount;
}

// Only this spawn respects the cap; the others deploy at once. With seven counted, an eighth
// request is queued and the count stays at seven until `PoolPush` takes it up.
void MonsterManager::GenMonsterType(const Vector3& pos, MonsterGrade grade, bool isReady) {
    IsBattle = true;
    CommonDefine::ChageState(CommonDefine::GameSate::Battle);
    if (m_MonsterGenCount >= kMostAlive) return m_queueAddGenMon.push_back({math::Flat(pos), grade});
    const Ref<CommonFSM> monster = GetCommonFsm(grade);
    DeployCounted(monster, math::Flat(pos), &MonsterManager::PoolPush);
    if (isReady) Hold(monster);
}

void MonsterManager::GenTimeAttack(const Vector3& pos, MonsterGrade grade) {
    DeployCounted(GetCommonFsm(grade), pos, &MonsterManager::PoolPushTimeAttack);
}

void MonsterManager::GenDefenceAttack(const Vector3& pos, MonsterType type) {
    IsBattle = true;
    const Ref<Monster> idle = TakeOldest(m_dicDefenceMonsterPool[type]);
    DeployCounted(idle ? idle : Clone(TemplatesOf(m_dicDefenceMonsterOrigin, type).front()), pos,
                  &MonsterManager::PoolPushTimeAttack);
}

// The turret already stands in the scene, so it is neither placed nor activated here, and its
// death callback does not pool it.
void MonsterManager::GenTrapMonster(Ref<SceneObject> obj) {
    const Ref<Monster> trap = obj->GetComponent<Monster>();
    trap->eventDieCallback = Bind(this, &MonsterManager::UncountTrap);
    ActiveAdd(trap);
    ++m_MonsterGenCount;
}

Ref<CommonFSM> MonsterManager::CreateMon_Common(Ref<Transform> tr, MonsterGrade grade) {
    const Ref<CommonFSM> monster = GetCommonFsm(grade);
    DeployCounted(monster, tr->position(), &MonsterManager::PoolPush);
    return monster;
}

void MonsterManager::CreateInfinity(Ref<Transform> tr, MonsterGrade grade) {
    // The cast gives both branches one type.
    const Ref<Monster> monster = grade == MonsterGrade::eBOSS ? TakeInfinityBoss() : Ref<Monster>(GetCommonFsm(grade));
    DeployCounted(monster, tr->position(), &MonsterManager::PoolPushInfinity);
}

// With three templates, the first three calls clone a randomly picked one. Later calls take a
// random idle boss and clone only when none is idle. The picks are independent, so the first three
// may be of the same kind.
Ref<Monster> MonsterManager::TakeInfinityBoss() {
    const std::vector<Ref<Monster>>& templates = TemplatesOf(m_dicMonsterOrigin, MonsterGrade::eBOSS);
    const int kinds = static_cast<int>(templates.size());
    std::deque<Ref<Monster>>& pool = m_dicMonsterPool[MonsterGrade::eBOSS];
    if (nInfinityBossIndex >= kinds && !pool.empty()) return TakeOldest(Utility::ShuffleArray(pool));
    ++nInfinityBossIndex;
    return Clone(templates[Utility::RandValue(0, kinds)]);
}

// `startPos` is taken by value because the routine lives on across frames, after the call has
// returned.
Routine MonsterManager::IBossActive(Vector3 startPos, MonsterType bossType, Callback<> callback) {
    if (!IsBoss(bossType)) throw std::invalid_argument(fmt::format("{} is no boss", EnumName(bossType)));
    Show(Effect::Fx_MonGen, startPos + math::kUp * kBossGateHeight);
    bool hasAppeared = false;
    for (float timer = 0.0f; timer < kBossReportedAfter;) {
        co_await Wait::EndOfFrame();
        timer += Clock::deltaTime();
        // The exchange is reached only past 3 s and lets one pass through. A slow frame that jumps
        // from 2.9 to 4.5 s still spawns the boss, because the loop condition is tested after this
        // pass.
        if (timer <= kBossAppearsAfter || std::exchange(hasAppeared, true)) continue;
        const Ref<BossFSM> boss = Clone(GetMonster(MonsterGrade::eBOSS)).As<BossFSM>();
        // Not counted: `BossClear` ends the battle without looking at the count.
        Deploy(boss, startPos, &MonsterManager::BossClear);
        // Has to follow `Deploy`, which turns the boss to the fighter.
        boss->transform()->forward(math::kBack);
        Hold(boss);
    }
    callback();
}

void MonsterManager::CreateOpening(Ref<Transform> tr) {
    // Counted before the asset arrives, so the battle already waits for him.
    ++m_MonsterGenCount;
    AssetManager::Instance()->Load<SceneObject>(kTutorialMonster, Bind(this, [this, tr](Ref<SceneObject> loaded) {
                                                    if (!loaded) return;
                                                    const Ref<TutoMonsterFSM> ghoul =
                                                        Clone(loaded->GetComponent<Monster>()).As<TutoMonsterFSM>();
                                                    // `tr` is read on arrival, so he appears where it is
                                                    // by then.
                                                    Deploy(ghoul, tr->position(), nullptr);
                                                    Hold(ghoul);
                                                }));
}

void MonsterManager::OnBattleTest() {
    ++m_MonsterGenCount;
    const Vector3 position = genPos.at(Utility::RandValue(0, static_cast<int>(genPos.size())))->position();
    // The loaded monster itself fights here, not a clone, and joins the pool of its grade when it
    // dies.
    LoadTemplate(assetRef, [this, position](Ref<Monster> monster) {
        Deploy(monster, position, &MonsterManager::PoolPush);
        monster->SetStoryEvent(true);
    });
}

// The map serves lookups by id and the vector keeps the order. The map is tried first, so a
// duplicate throws before it reaches the vector.
void MonsterManager::ActiveAdd(Ref<Monster> monster) {
    if (!m_dicActiveMonster.emplace(monster->object()->id(), monster).second) {
        throw std::logic_error(fmt::format("{} is registered already", monster->object()->path()));
    }
    m_ActiveMonster.push_back(monster);
}

// When two are active and one is removed, the survivor is marked as the last. Removing one that is
// not registered takes nothing out.
void MonsterManager::ActiveRemove(Ref<Monster> monster) {
    m_dicActiveMonster.erase(monster->object()->id());
    std::erase(m_ActiveMonster, monster);
    if (m_ActiveMonster.size() == 1 && m_ActiveMonster.front()) m_ActiveMonster.front()->IsLast = true;
}

Ref<Monster> MonsterManager::TryGetMonster(int id) const {
    const auto found = m_dicActiveMonster.find(id);
    return found == m_dicActiveMonster.end() ? nullptr : found->second;
}

void MonsterManager::AirBornAdd(Ref<Monster> monster) {
    m_listAirBornMonsters.push_back(monster);
}

void MonsterManager::AirBornRemove(Ref<Monster> monster) {
    std::erase(m_listAirBornMonsters, monster);
}

bool MonsterManager::Uncount() {
    // One that was still falling when its battle was cleared must not be taken off the next battle.
    m_MonsterGenCount = std::max(m_MonsterGenCount - 1, 0);
    return m_MonsterGenCount == 0;
}

// The flag falls before the handler runs, so a handler that starts the next battle leaves it
// raised.
void MonsterManager::EndBattle() {
    IsBattle = false;
    std::exchange(eventBattleEnd, nullptr)();
}

// The game state also changes before the handler, which may set it back to battle.
void MonsterManager::EndBattleAndExplore() {
    IsBattle = false;
    CommonDefine::ChageState(CommonDefine::GameSate::Doungen);
    EndBattle();
}

// The dead go into their pool last: they are still active, and no spawn that their death causes may take them.
void MonsterManager::PoolPush(Ref<Monster> monster) {
    // A waiting spawn takes precedence over the end of the battle. With seven counted and two
    // queued, a death lowers the count to six and the next spawn brings it back to seven.
    const bool wasLast = Uncount();
    if (!m_queueAddGenMon.empty()) {
        // Copied, because `pop_front` destroys the queued element.
        const MonsterData next = m_queueAddGenMon.front();
        m_queueAddGenMon.pop_front();
        DeployCounted(GetCommonFsm(next.MonGrade), next.pos, &MonsterManager::PoolPush);
    } else if (wasLast) {
        EndBattleAndExplore();
    }
    SetDicMonsterPool(monster);
}

// The kill is recorded before either handler runs, so they see the new total.
void MonsterManager::PoolPushTimeAttack(Ref<Monster> monster) {
    AddMonsterKill(monster->eMonType);
    Uncount() ? EndBattle() : eventBattleTimeAttack();
    SetDicDefencePool(monster);
}

void MonsterManager::PoolPushInfinity(Ref<Monster> monster) {
    if (Uncount()) EndBattle();
    SetDicMonsterPool(monster);
}

// Leaves the game state alone, as the infinity and time-attack deaths do.
void MonsterManager::UncountTrap(Ref<Monster>) {
    if (Uncount()) EndBattle();
}

void MonsterManager::BossClear(Ref<Monster>) {
    EndBattleAndExplore();
}

// Joins at the back while `TakeOldest` takes from the front, so the body that has lain longest is
// reused first.
void MonsterManager::SetDicMonsterPool(Ref<Monster> monster) {
    m_dicMonsterPool[monster->eMonGrade].push_back(monster);
}

void MonsterManager::SetDicDefencePool(Ref<Monster> monster) {
    m_dicDefenceMonsterPool[monster->eMonType].push_back(monster);
}

// The list is emptied before the loop, so anything that switching a monster off does to it cannot
// disturb the iteration. Entries whose monster is gone are skipped.
void MonsterManager::ClearBattle() {
    m_dicActiveMonster.clear();
    for (const Ref<Monster>& monster : std::exchange(m_ActiveMonster, {})) {
        if (!monster) continue;
        monster->SetInActiveHpGuage();
        monster->SetActive(false);
    }
    IsBattle = false;
    m_MonsterGenCount = 0;
}

// The length is drawn before the offset is flattened, and flattening can only shorten it, so the
// result stays within `radius`.
Vector3 MonsterManager::RandomSphereInpoint(float radius) {
    const Vector3 direction = Random().OnUnitSphere();
    return InGameManager::Instance()->m_Player->_position() + math::Flat(direction * Utility::RandValue(0.0f, radius));
}
