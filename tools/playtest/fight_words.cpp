/*
 * Lets a script stage fights and read or change the fighters. The values reach heroes and monsters
 * through small finders that are called anew at each reading or setting, so no reference is held
 * from one line to the next. A finder throws Failure when its object is missing; inside a
 * comparison Language::ReadCondition turns that into a reason not to hold, so a script can wait
 * for a monster that is yet to come.
 */
#include "dungeon/run/in_game_manager.h"
#include "foundation/profile/user_data.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "heroes/effects/fx_pool.h"
#include "monsters/monster.h"
#include "monsters/monster_manager.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "playtest/arena.h"
#include "playtest/run.h"
#include "playtest/screen.h"

namespace playtest {
namespace {

// Metres along x and z from the fighter, for a spawn without a place of its own.
constexpr Vector2 kSpawnOffset{0.0f, 4.0f};

// Asks for both heroes even if the caller wants one, so the callers may use either without a
// check.
Ref<InGameManager> Dungeon() {
    const Ref<InGameManager> run = InGameManager::Instance_noneCreate();
    if (!run || !run->m_Player || !run->m_Aisha) throw Failure("the heroes are not in this scene");
    return run;
}

Ref<AproPlayer> Apro() {
    return Dungeon()->m_Player;
}

Ref<AishaFSM> Aisha() {
    return Dungeon()->m_Aisha;
}

const std::vector<Ref<Monster>>& Monsters() {
    // Called for its check alone: in a scene without the heroes it throws before the monster
    // manager is asked for.
    Dungeon();
    return MonsterManager::Instance()->m_ActiveMonster;
}

// The first in the active list. Once that one leaves the list the next takes its place, so the
// `monster` values can speak of another monster from one line to the next.
Ref<Monster> OldestMonster() {
    if (Monsters().empty()) throw Failure("there is no monster");
    return Monsters().front();
}

/// NAME.x and NAME.z, which can be set, and NAME.at, which can be set to the place of an object.
template <class Find>
void AddPlace(Language& language, std::string_view name, Find find) {
    // Indices 0 and 2 of a Vector3; the height, index 1, gets no value of its own.
    for (const auto& [axis, letter] : {std::pair(0, 'x'), std::pair(2, 'z')}) {
        const auto set = [find, axis = axis](float to) {
            // The whole place is read and one coordinate replaced, so the others are kept: from
            // (1, 0, 5), setting x to 3 warps to (3, 0, 5).
            Vector3 place = find()->_position();
            place[axis] = to;
            find()->pathFinder->Warp(place);
        };
        language.AddValue(fmt::format("{}.{}", name, letter),
                          Value::Of([find, axis = axis] { return find()->_position()[axis]; }, set));
    }
    // Set to an object's name, so that a script does not depend on where the level put that object.
    language.AddValue(fmt::format("{}.at", name),
                      Value{[find] {
                                // Reads as text such as "1.50 4.00", which cannot be set back,
                                // since setting takes an object's name.
                                const Vector3 place = find()->_position();
                                return fmt::format("{:.2f} {:.2f}", place.x, place.z);
                            },
                            [find](const std::string& object) {
                                // Qualified because the template parameter Find hides the function
                                // of that name here.
                                find()->pathFinder->Warp(playtest::Find(object)->transform()->position());
                            }});
}

Action ReadSpawn(Words& words) {
    const std::string name = words.Take("a monster type");
    const std::optional<MonsterType> type = ParseEnum<MonsterType>(name);
    if (!type) throw Failure("'{}' is no MonsterType", name);
    // The place is optional, and a number next in the line is the sign that it was given.
    const Vector2 offset = words.NextIsNumber() ? words.TakePoint() : kSpawnOffset;
    return [type, offset](Run& run) {
        // The fighter is looked up when the line runs, so the offset counts from where he stands
        // then. Its second number goes into z: the default puts the monster 4 m along z at his own
        // height.
        arena::Spawn(*type, Apro()->_position() + Vector3(offset.x, 0.0f, offset.y), [&run] { run.Step(); });
    };
}

/// As the code shows one: from the pool, where a hero stands and as he or she faces.
Action ReadShowEffect(Words& words) {
    const std::string name = words.Take("an effect kind");
    const std::optional<Fx_Pool::EffectType> kind = ParseEnum<Fx_Pool::EffectType>(name);
    // Max is an enumerator as well and would parse, so it needs a refusal of its own.
    if (!kind || *kind == Fx_Pool::EffectType::Max) throw Failure("'{}' is no effect kind", name);
    const std::string hero = words.Take("apro or aisha");
    // Needed because the action below takes whatever is not apro to be aisha.
    if (hero != "apro" && hero != "aisha") throw Failure("'{}' is neither apro nor aisha", hero);
    const float height = words.TakeNumberOr(0.0f);
    return [kind, hero, height](Run& run) {
        const Ref<Transform> at = hero == "apro" ? Apro()->transform() : Aisha()->transform();
        Fx_Pool::Instance()->GetActiveEffect(*kind, at->position() + math::kUp * height, at->rotation());
        run.Step();
    };
}

// Apro playing by himself means that Aisha is the one steered, hence the seemingly crossed names.
Value Steered() {
    return {[] { return std::string(Apro()->AutoPlay() ? "AISHA" : "APRO"); },
            [](const std::string& name) {
                const auto hero = ParseEnum<CommonDefine::CharacterType>(name);
                if (!hero) throw Failure("'{}' is no hero", name);
                // Stick and camera are switched together, so that the picture follows the hero
                // whom the stick moves.
                Dungeon()->SetJoyStick(*hero);
                Dungeon()->SetCameraMove(*hero);
            }};
}

}  // namespace

void AddFightWords(Language& language) {
    language.AddCommand("open-arena", [](Words&) { return [](Run& run) { arena::Open([&run] { run.Step(); }); }; });
    language.AddCommand("spawn TYPE [X Z] (metres from the fighter; 0 4)", &ReadSpawn);
    language.AddCommand("show-effect KIND apro|aisha [HEIGHT] (metres above the hero)", &ReadShowEffect);

    AddPlace(language, "apro", &Apro);
    language.AddValue("apro.state", Value::Of([] { return EnumName(Apro()->curState()); }));
    language.AddValue("apro.clip", Value::Of([] { return Apro()->m_Animator->currentState().name; }));
    // As an int the flag prints as 0 or 1; a bool would print as true or false and could not be
    // compared with a number.
    language.AddValue("apro.guns", Value::Of([] { return int{Apro()->IsWindForce}; }));
    language.AddValue("apro.charges",
                      Value::Of([] { return UserData::GunCount(); }, [](int count) { UserData::GunCount(count); }));
    // The text is cast to the getter's type, int, before it arrives here, so 0.5 becomes 0 and
    // means not ready.
    language.AddValue("apro.burst", Value::Of([] { return int{Apro()->isBurstSkill}; },
                                              [](int ready) { Apro()->SetBurstSkill(ready != 0); }));
    AddPlace(language, "aisha", &Aisha);
    language.AddValue("aisha.state", Value::Of([] { return EnumName(Aisha()->Curstate); }));
    // Setting changes the flag and her health together: 1 leaves her with no health, 0 gives her
    // back the maximum.
    language.AddValue("aisha.spent", Value::Of([] { return int{UserData::IsRecoveryAishaHp()}; },
                                               [](int spent) {
                                                   UserData::IsRecoveryAishaHp(spent != 0);
                                                   UserData::HpAisha(spent != 0 ? 0.0f : UserData::MaxHpAisha());
                                               }));
    language.AddValue("heroes.hands", Value::Of([] { return EnumName(Dungeon()->curHandState); }));
    language.AddValue("heroes.apart",
                      Value::Of([] { return glm::distance(Apro()->_position(), Aisha()->_position()); }));
    language.AddValue("heroes.steered", Steered());

    // Fails without the heroes and does not read 0, because Monsters checks for them first.
    language.AddValue("monsters.count", Value::Of([] { return Monsters().size(); }));
    language.AddValue("monster.HP", Value::Of([] { return OldestMonster()->HP; },
                                              [](float to) {
                                                  OldestMonster()->HP = to;
                                                  // Raises the maximum along with the health, never
                                                  // lowers it: with a maximum of 300, setting 500
                                                  // makes both 500, while setting 200 leaves 300.
                                                  if (to > OldestMonster()->MaxHP()) OldestMonster()->MaxHP(to);
                                              }));
    language.AddValue("monster.clip",
                      Value::Of([] { return std::string(OldestMonster()->m_Animator->currentState().name); }));
    AddPlace(language, "monster", &OldestMonster);
}

}  // namespace playtest
