/*
 * Writes a sample account, changes or cuts the bytes, and reads them back. The fixture keeps the
 * untouched bytes, which serve both as input for the damaged cases and as the measure for a clean
 * round trip. Changes are made on the decoded object graph, so a test can rename a member or swap
 * a value and still hand the reader a well-formed stream.
 */
#include "foundation/account/account_stream.h"

#include "foundation/table/data_table_helper.h"
#include "fuzz/exercise_stream.h"
#include "platform/core/files.h"
#include "support/game_test.h"
#include "support/sample_account.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class AccountStream : public GameTest {
protected:
    AccountStream() {
        // The tables are loaded before the sample is built and written.
        DataTableHelper::Init();
        m_bytes = account_stream::Write(SampleAccount());
    }

    /// The sample, after a change to the root's class or values.
    AccountData ReadChanged(void (*change)(nrbf::Class&, std::vector<nrbf::Value>&)) const {
        nrbf::Graph graph = nrbf::Read(m_bytes);
        // Taken by reference, so that the change reaches the graph that is written out again.
        auto& root = std::get<nrbf::Instance>(graph.objects[graph.root.object]);
        // Member names live in the class and values in the instance, matched by position. A change
        // that adds or removes one must do the same to the other.
        change(graph.classes[root.type], root.values);
        return account_stream::Read(nrbf::Write(graph));
    }

    std::string m_bytes;
};

TEST_F(AccountStream, ARecordComesBackWithItsOrderNullsAndSharedItems) {
    const AccountData read = account_stream::ReadText(account_stream::WriteText(SampleAccount()));

    // Equal bytes also cover the order of the entries, which comparing field by field could miss.
    EXPECT_EQ(account_stream::Write(read), m_bytes);
    // Compares pointers: the equipped weapon must be the very item in the list, not an equal copy.
    EXPECT_EQ(read.EquipWeapon, read.listEquipItem.at(0));
    EXPECT_EQ(read.EquipWeapon->Enchant, 3);
    EXPECT_EQ(read.EquipArmor, nullptr);
    EXPECT_THAT(read.dicMakeData, ElementsAre(Pair(9, 1), Pair(1, 30)));
    EXPECT_EQ(read.dicStageData.at(1).at(1).eType, StageData::StageType::Boss);
    EXPECT_TRUE(read.dicBattleStageData->at(0)->IsReward(1));
    EXPECT_FALSE(account_stream::Read(account_stream::Write({})).dicQuest);
}

TEST_F(AccountStream, OnlyADictionaryMayBeLeftOut) {
    const AccountData read = ReadChanged([](nrbf::Class& type, std::vector<nrbf::Value>& values) {
        // Drops the ten members before the last one and keeps the last, curTutoEvent, which may
        // not be missing.
        type.members.erase(type.members.end() - 11, type.members.end() - 1);
        values.erase(values.end() - 11, values.end() - 1);
    });
    EXPECT_TRUE(read.dicMakeData.empty());
    // A dictionary held by pointer stays null when left out, while one held by value is just
    // empty.
    EXPECT_FALSE(read.dicSkin);

    using Change = void (*)(nrbf::Class&, std::vector<nrbf::Value>&);
    const std::pair<Change, const char*> refused[] = {
        {[](auto& type, auto&) { type.name = "ItemInfo"; }, "expected AccountData"},
        {[](auto& type, auto&) { type.members[1].name = "Silver"; }, "AccountData.Gold: missing"},
        {[](auto& type, auto&) { std::swap(type.members[1].name, type.members[3].name); }, "Gold: expected Int32"},
        {[](auto& type, auto& values) { type.members.push_back({"Pets"}), values.emplace_back(); }, "unknown members"},
        {[](auto&, auto& values) { values[26] = values[30]; }, "EquipWeapon: expected ItemInfo"},
        {[](auto&, auto& values) { values.back() = values.front(); }, "curTutoEvent: unknown value 12"},
    };
    // The message has to name the member at fault, so a refusal for some other reason does not
    // pass.
    for (const auto& each : refused) EXPECT_THAT(ErrorOf([&] { ReadChanged(each.first); }), HasSubstr(each.second));
}

TEST_F(AccountStream, EveryCutOffStreamIsRefused) {
    // Stops one byte short of the full length, which is the one that must be accepted.
    for (size_t length = 0; length < m_bytes.size(); ++length) {
        ASSERT_THROW(account_stream::Read(m_bytes.substr(0, length)), nrbf::Error) << length;
    }
}

TEST_F(AccountStream, SurvivesTheFuzzersCases) {
    int cases = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(content::DefaultFolder().parent_path() / "fuzz_cases")) {
        EXPECT_NO_THROW(ExerciseStream(files::Read(file))) << file.path();
        ++cases;
    }
    // An empty folder would otherwise pass without trying anything.
    EXPECT_GT(cases, 0);
}
