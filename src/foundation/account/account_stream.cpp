/*
 * Defines how the account is stored and converts it to bytes or Base64 text and back. Each Record
 * specialisation gives the codec a class name and a list of members to visit; the record parameter
 * is generic, so one list can serve a constant record and one being filled. Reading settles only
 * the form of the data; whether its ids have rows is left to CheckAccount.
 */
#include "foundation/account/account_stream.h"

#include "foundation/nrbf/mapping.h"
#include "platform/services/base64.h"

// The stored members of each class, in stored order. A member bears the name of its field.
#define MEMBER(field) visit(#field, record.field)

template <>
struct nrbf::Record<ItemInfo> {
    static constexpr std::string_view kName = "ItemInfo";
    static void Members(auto& record, auto visit) {
        // Expands to a visit of the text "ID" with record.ID. Renaming a field therefore renames
        // it in the stream, while records stored earlier still carry the old name.
        MEMBER(ID);
        MEMBER(Enchant);
        MEMBER(eEquipType);
        MEMBER(Grade);
        MEMBER(ATK);
        MEMBER(DEF);
        MEMBER(INT);
        MEMBER(SPEED);
        MEMBER(CRI);
        MEMBER(HIT);
        MEMBER(HP);
        MEMBER(SHIELD);
        MEMBER(SHIELDMAX);
        MEMBER(OpenLv);
        MEMBER(ItemPassive);
        MEMBER(IsEquip);
        // Declared as an int in ItemInfo, whereas eEquipType is an enum. The visitor receives each
        // field with its declared type, so changing that type can change the stored form.
        MEMBER(eClassType);
        MEMBER(COMBAT);
        MEMBER(COMBO);
        MEMBER(RecoveryTicket);
        MEMBER(imagePath);
        MEMBER(Name);
        MEMBER(RenderID);
    }
};

template <>
struct nrbf::Record<AproStat> {
    // The stored class name is a literal of its own, so renaming the C++ type does not alter it.
    static constexpr std::string_view kName = "AproStat";
    static void Members(auto& record, auto visit) {
        MEMBER(Str);
        MEMBER(Dex);
        MEMBER(Con);
        MEMBER(Def);
    }
};

template <>
struct nrbf::Record<AishaStat> {
    static constexpr std::string_view kName = "AishaStat";
    static void Members(auto& record, auto visit) {
        MEMBER(Str);
        MEMBER(Crt);
        MEMBER(Int);
    }
};

template <>
struct nrbf::Record<AishaBuff> {
    static constexpr std::string_view kName = "AishaBuff";
    static void Members(auto& record, auto visit) {
        MEMBER(ID);
        MEMBER(Lv);
        // The value per level is stored; the total is worked out by CurBuffValue and has no member
        // here.
        MEMBER(Value);
        MEMBER(Cost);
        MEMBER(IsEquip);
    }
};

template <>
struct nrbf::Record<CurseActiveData> {
    static constexpr std::string_view kName = "CurseActiveData";
    static void Members(auto& record, auto visit) {
        MEMBER(Lv);
        MEMBER(Id);
        MEMBER(price);
    }
};

template <>
struct nrbf::Record<StageData> {
    static constexpr std::string_view kName = "StageData";
    static void Members(auto& record, auto visit) {
        MEMBER(IsClear);
        MEMBER(eType);
    }
};

template <>
struct nrbf::Record<BattleStageData> {
    static constexpr std::string_view kName = "BattleStageData";
    static void Members(auto& record, auto visit) {
        MEMBER(StageClearNum);
        MEMBER(listReward);
    }
};

template <>
struct nrbf::Record<AccountData> {
    static constexpr std::string_view kName = "AccountData";
    static void Members(auto& record, auto visit) {
        MEMBER(Diamond);
        MEMBER(Gold);
        MEMBER(Lv);
        MEMBER(Exp);
        MEMBER(NextExp);
        MEMBER(HP);
        MEMBER(HPAisha);
        MEMBER(Stamina);
        MEMBER(MaxStamina);
        MEMBER(CurseValue);
        MEMBER(ActiveSkillID);
        MEMBER(SkinApro);
        MEMBER(SkinTableAproID);
        MEMBER(SkinAisha);
        MEMBER(SkinTableAishaID);
        MEMBER(RecoveryTiket);
        MEMBER(Cost);
        MEMBER(QuestID);
        MEMBER(SelectChapter);
        MEMBER(SkillPoint);
        MEMBER(StatPoint);
        MEMBER(Poison);
        MEMBER(Bleeding);
        MEMBER(HoldEvade);
        MEMBER(AttackDown);
        MEMBER(SceneState);
        // A worn item is reached twice, through its slot and through listEquipItem. The two must
        // still be one object after reading, or enchanting the worn item would leave the
        // inventory's copy behind.
        MEMBER(EquipWeapon);
        MEMBER(EquipArmor);
        MEMBER(EquipBoots);
        MEMBER(EquipGloves);
        MEMBER(aproStat);
        MEMBER(aishaStat);
        MEMBER(dicStageData);
        MEMBER(listEquipItem);
        MEMBER(dicMakeData);
        MEMBER(dicCurse);
        MEMBER(dicAishaBuff);
        MEMBER(dicPassive);
        // From here to dicBattleStageData the fields are optional, so an absent dictionary and an
        // empty one are different states.
        MEMBER(dicActiveSkill);
        MEMBER(dicSkin);
        MEMBER(dicQuest);
        MEMBER(dicQuestCount);
        MEMBER(dicLibray);
        MEMBER(dicBattleStageData);
        MEMBER(curTutoEvent);
    }
};

#undef MEMBER

namespace account_stream {
namespace {
// Given to the encoder as the library name of the stored classes. Read does not pass it on.
constexpr std::string_view kLibrary = "Gravelight";
}

// The encoder first turns the account into NRBF records, which are then written as bytes; Read
// takes the same two steps backwards.
std::string Write(const AccountData& account) {
    return nrbf::Write(nrbf::Encoder::Encode(account, kLibrary));
}

AccountData Read(std::string_view bytes) {
    return nrbf::Decoder::Decode<AccountData>(nrbf::Read(bytes));
}

std::string WriteText(const AccountData& account) {
    return base64::Encode(Write(account));
}

AccountData ReadText(std::string_view text) {
    const std::optional<std::string> bytes = base64::Decode(text);
    // Reported with the codec's own error type, so a caller handles damaged text and a damaged
    // stream in one place.
    if (!bytes) throw nrbf::Error("the text is not Base64");
    return Read(*bytes);
}

}  // namespace account_stream
