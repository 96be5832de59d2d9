/*
 * Gives the script language its words for reading and staging the saved account and the current
 * run. Each word becomes a `Value` made of a getter and, where it can be set, a setter; both
 * usually pass through `Staged`, which fetches the account by `Account()` at the moment of use, so
 * registering a word loads nothing. Setters that change equipment or buffs call the game's own
 * functions and then its `SetStatInit` or `SetAishaInit`, in that order, so that these start from
 * the new state.
 */
#include "foundation/common/dictionaries.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"
#include "playtest/language.h"

namespace playtest {
namespace {

/// Does the title's work for a script that has not been there.
AccountData& Account() {
    // The table comes before the account, and a table that is not ready ends the step with a
    // `Failure` before `UserData::User()` is reached.
    DataTableHelper::Init();
    if (!DataTableHelper::IsReady()) throw Failure("the data table is not ready");
    return UserData::User();
}

template <class E>
E Named(const std::string& name) {
    if (const std::optional<E> value = ParseEnum<E>(name)) return *value;
    throw Failure("'{}' is no {}", name, TypeName(typeid(E)));
}

// A fraction is cut off, so "12.7" gives 12; negative numbers and text that is no number are
// refused.
uint32_t Id(const std::string& text) {
    const std::optional<double> number = ParseNumber(text);
    if (!number || *number < 0) throw Failure("'{}' is not an id", text);
    return static_cast<uint32_t>(*number);
}

/// An id, or the name that the enumeration has for it.
template <class E>
uint32_t IdOrName(const std::string& text) {
    // A number is taken as it is, without asking whether the enumeration has it; only other text
    // must match a name.
    return ParseNumber(text) ? Id(text) : static_cast<uint32_t>(Named<E>(text));
}

/// `get(account)` and `set(account, value)`, for a number or, by name, an enumeration.
template <class Get, class Set>
Value Staged(Get get, Set set) {
    using T = decltype(get(Account()));
    // `T` is what `get` returns; `decltype` does not run the call, so `Account()` is not touched
    // here. An enumeration is read and written by name, and an unknown name throws in `Named`
    // before `set` is called.
    if constexpr (std::is_enum_v<T>) {
        return {[get] { return EnumName(get(Account())); },
                [set](const std::string& to) { set(Account(), Named<T>(to)); }};
    } else {
        return Value::Of([get] { return get(Account()); }, [set](T to) { set(Account(), to); });
    }
}

/// `place(account)` returns a reference to it.
template <class Place>
Value Variable(Place place) {
    // `std::invoke` lets `place` be a member pointer or a lambda. The getter declares no reference
    // return, so it hands back a copy and `T` in `Staged` is a plain type; with a reference type
    // `std::is_enum_v` would be false even for an enumeration.
    return Staged([place](AccountData& account) { return std::invoke(place, account); },
                  [place](AccountData& account, auto to) { std::invoke(place, account) = to; });
}

Value Derived(float (*compute)()) {
    return Value::Of([compute] {
        // `compute` takes no account, so this call is made only to have the table and the account
        // loaded first.
        Account();
        return compute();
    });
}

// Adds the equipment before looking it up, so that callers can wear or change the entry they get
// back.
std::shared_ptr<ItemInfo> Give(uint32_t equipment) {
    UserData::AddEquiptem(equipment);
    return UserData::GetInvenEquipItem(equipment);
}

Value Worn(const std::shared_ptr<ItemInfo>& (*slot)()) {
    return Staged([slot](AccountData&) { return slot()->ID; },
                  [slot](AccountData&, uint32_t id) {
                      // `Wear` is not told a slot, so whether the equipment belongs in this one is
                      // found out afterwards, by reading the slot back.
                      UserData::Wear(Give(id));
                      UserData::SetStatInit();
                      if (slot()->ID != id) throw Failure("equipment {} belongs in another slot", id);
                  });
}

Value Item(const std::string& argument) {
    const uint32_t id = Id(argument);
    return Staged(
        [id](AccountData&) { return UserData::IsEquipItem(id) ? UserData::GetInvenEquipItem(id)->Enchant : -1; },
        [id](AccountData&, int enchant) {
            Give(id)->Enchant = enchant;
            UserData::SetStatInit();
        });
}

Value Goods(const std::string& argument) {
    const uint32_t id = IdOrName<CommonDefine::ItemGoodsType>(argument);
    return Staged([id](AccountData&) { return UserData::GetGoodsItemCount(id); },
                  [id](AccountData& account, int count) {
                      account.dicMakeData[DataTableHelper::GetMaterialItem(id).ID] = count;
                      // For a count of 0 or less the key `id` is erased, so no entry stays under
                      // it.
                      if (count <= 0) account.dicMakeData.erase(id);
                  });
}

Value Buff(const std::string& argument) {
    const uint32_t id = IdOrName<eAISHABUFF>(argument);
    return Staged([id](AccountData&) { return UserData::TryGetAishaBuff(id) ? UserData::TryGetAishaBuff(id)->Lv : 0; },
                  [id](AccountData& account, int level) {
                      // The buff is added first because the next line dereferences the lookup. A
                      // level of 0 or less takes the same path and is erased near the end, still
                      // ahead of `SetAishaInit`, which thus runs on the final map.
                      account.AddAishaBuff(id);
                      account.TryGetAishaBuff(id)->Lv = level;
                      UserData::EquipAishaBuff(id, true);
                      if (level <= 0) account.dicAishaBuff.erase(id);
                      UserData::SetAishaInit();
                  });
}

Value WornBuff(const std::string& argument) {
    const uint32_t id = IdOrName<eAISHABUFF>(argument);
    // A buff that is not owned reads as 0: `&&` stops before the null result is dereferenced.
    return Staged(
        [id](AccountData&) { return int{UserData::TryGetAishaBuff(id) && UserData::TryGetAishaBuff(id)->IsEquip}; },
        [id](AccountData&, int worn) {
            UserData::EquipAishaBuff(id, worn != 0);
            UserData::SetAishaInit();
        });
}

Value Curse(const std::string& argument) {
    const uint32_t id = IdOrName<CurseType>(argument);
    return Staged([id](AccountData& account) { return ValueOrDefault(account.dicCurse, id).Lv; },
                  [id](AccountData&, int level) {
                      // The level is built up anew, not adjusted: setting 3 removes the curse and
                      // then adds its effect three times, while 0 or less only removes it.
                      UserData::RemoveCurse(id);
                      for (int i = 0; i < level; ++i) UserData::AddCurseEffect(id);
                  });
}

Value Skin(const std::string& argument) {
    const uint32_t id = Id(argument);
    // Any number other than 0 buys the skin.
    return Staged([id](AccountData&) { return int{UserData::IsSkin(id)}; },
                  [id](AccountData&, int owned) { owned ? UserData::BuySkin(id) : UserData::RemoveSkin(id); });
}

Value Passive(const std::string& argument) {
    const auto kind = Named<ePassive>(argument);
    // `SetPassive` is given the difference, not the total: with 5 now and 8 asked for, it gets 3.
    return Staged([kind](AccountData&) { return UserData::GetPassive(kind); },
                  [kind](AccountData&, int value) { UserData::SetPassive(kind, value - UserData::GetPassive(kind)); });
}

Value QuestCount(const std::string& argument) {
    const auto kind = Named<eQuestCount>(argument);
    return Staged([kind](AccountData&) { return UserData::GetQuestCount(kind); },
                  [kind](AccountData& account, int count) { MadeOnDemand(account.dicQuestCount)[kind] = count; });
}

Value StoryStagesCleared(const std::string& argument) {
    const int chapter = static_cast<int>(Id(argument));
    return Staged(
        [chapter](AccountData& account) {
            // A chapter whose stages have not been made yet gives an empty list and so counts 0;
            // reading does not make them.
            const std::vector<StageData> stages = ValueOrDefault(account.dicStageData, chapter);
            return static_cast<int>(std::count_if(stages.begin(), stages.end(), std::mem_fn(&StageData::IsClear)));
        },
        [chapter](AccountData& account, int count) {
            // `GetStageData` takes no chapter, so the selected one is swapped for the call and put
            // back afterwards, which leaves `run.chapter` as it was.
            const int selected = std::exchange(UserData::s_SelectChapter, chapter);
            UserData::GetStageData(0);  // makes the chapter's stages
            UserData::s_SelectChapter = selected;
            // The first `count` stages become cleared and the rest uncleared, whatever they were:
            // 2 of four stages gives true, true, false, false.
            for (StageData& stage : account.dicStageData[chapter]) stage.IsClear = count-- > 0;
        });
}

Value WaveStagesCleared(const std::string& argument) {
    const uint32_t chapter = Id(argument);
    return Staged(
        [chapter](AccountData&) {
            const auto progress = UserData::GetBattleStageData(chapter);
            // 0 also stands for a chapter that has no progress record.
            return progress ? progress->StageClearNum : 0;
        },
        [chapter](AccountData&, int index) { UserData::SetStageClear(chapter, index); });
}

void AddRecordValues(Language& language) {
    const auto add = [&](std::string_view name, auto place) {
        language.AddValue(fmt::format("account.{}", name), Variable(place));
    };
    add("Gold", &AccountData::Gold);
    add("Diamond", &AccountData::Diamond);
    add("Lv", &AccountData::Lv);
    add("Exp", &AccountData::Exp);
    add("StatPoint", &AccountData::StatPoint);
    add("HP", &AccountData::HP);
    add("HPAisha", &AccountData::HPAisha);
    add("Stamina", &AccountData::Stamina);
    add("Poison", &AccountData::Poison);
    add("Bleeding", &AccountData::Bleeding);
    add("ActiveSkillID", &AccountData::ActiveSkillID);
    add("SkinApro", &AccountData::SkinApro);
    add("SkinAisha", &AccountData::SkinAisha);
    add("SceneState", &AccountData::SceneState);
    add("curTutoEvent", &AccountData::curTutoEvent);
    add("QuestID", &AccountData::QuestID);
    // A member pointer cannot reach into the nested `aproStat`, hence the lambdas. They must spell
    // out `int&`: without it they would return a copy, and the assignment in `Variable` would not
    // compile.
    add("Str", [](AccountData& account) -> int& { return account.aproStat.Str; });
    add("Dex", [](AccountData& account) -> int& { return account.aproStat.Dex; });
    add("Con", [](AccountData& account) -> int& { return account.aproStat.Con; });
    add("Def", [](AccountData& account) -> int& { return account.aproStat.Def; });
}

}  // namespace

void AddAccountWords(Language& language) {
    // The outer lambda is handed the words and returns the step; the account is opened only when
    // that step runs.
    language.AddCommand("open-account", [](Words&) { return [](Run&) { Account(); }; });
    language.AddCommand("save-account", [](Words&) { return [](Run&) { UserData::Save(); }; });

    AddRecordValues(language);
    language.AddValue("account.MaxHp", Derived(&UserData::MaxHp));
    language.AddValue("account.Power", Derived(&UserData::Power));
    language.AddValue("account.DefenceUI", Derived(&UserData::DefenceUI));
    language.AddValue("account.Weapon", Worn(&UserData::GetWeapon));
    language.AddValue("account.Armor", Worn(&UserData::GetArmor));
    language.AddValue("account.Boots", Worn(&UserData::GetBoots));
    language.AddValue("account.Gloves", Worn(&UserData::GetGloves));
    // From here on each word takes an argument, and the function given turns its text into the
    // `Value`, so a bad id or name throws there, before anything is read or set.
    language.AddValues("account.item:ID (its enchant level; -1: not owned)", &Item);
    language.AddValues("account.goods:KIND (the count)", &Goods);
    language.AddValues("account.buff:KIND (its level; setting it also equips it)", &Buff);
    language.AddValues("account.worn:KIND (1: the buff is equipped)", &WornBuff);
    language.AddValues("account.curse:KIND (its level)", &Curse);
    language.AddValues("account.skin:ID (1: owned)", &Skin);
    language.AddValues("account.passive:KIND (the value bought)", &Passive);
    language.AddValues("account.quest:KIND (the total counted)", &QuestCount);
    language.AddValues("account.story:CHAPTER (the number of stages cleared)", &StoryStagesCleared);
    language.AddValues("account.waves:CHAPTER (the highest stage cleared)", &WaveStagesCleared);

    // Reads the static directly but sets it through the game's function, which is why this is not
    // a `Variable`.
    language.AddValue("run.chapter", Staged([](AccountData&) { return UserData::s_SelectChapter; },
                                            [](AccountData&, int to) { UserData::SetNormalDungeonChapter(to); }));
    // The static lies outside the account; the unused parameter fits it to `Variable`, so using it
    // still loads the account.
    language.AddValue("run.stage", Variable([](AccountData&) -> int& { return UserData::s_CurStageIndex; }));
    language.AddValue("run.skillLv", Variable([](AccountData&) -> uint32_t& { return UserData::s_skillLv; }));
    language.AddValue("run.skillExp", Variable([](AccountData&) -> float& { return UserData::s_skillExp; }));
    // This and the next have no setter and bypass `Account()`, so reading them does not load the
    // account.
    language.AddValue("run.skillChoices", Value::Of([] { return UserData::s_dueSkillChoices; }));
    language.AddValue("run.state", Value::Of([] { return EnumName(CommonDefine::curState); }));
}

}  // namespace playtest
