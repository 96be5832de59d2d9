#include "foundation/profile/user_data.h"
#include "playtest/language.h"

namespace playtest {
namespace {

template <class T>
Value Field(T AccountData::*member) {
    return Value::Of([member] { return UserData::User().*member; }, [member](T to) { UserData::User().*member = to; });
}

}  // namespace

void AddAccountWords(Language& language) {
    language.AddValue("account.Gold", Field(&AccountData::Gold));
    language.AddValue("account.Diamond", Field(&AccountData::Diamond));
    language.AddValue("account.Lv", Field(&AccountData::Lv));
    language.AddValue("account.HP", Field(&AccountData::HP));
    language.AddValue("account.Stamina", Field(&AccountData::Stamina));
}

}  // namespace playtest
