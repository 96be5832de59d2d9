/*
 * Follows the account record between memory, the key-value store and the cloud, mostly through
 * what goes wrong on the way: unusable records, a full disk, a locked database, a cut-off cloud
 * copy and a process killed while saving. The tests change the account through UserData, save, and
 * then either read the stored text directly or start the game again and look at what it loads. The
 * tables must be loaded before an account is read, because its contents are checked against them.
 * The rule behind most of the tests is that a stored record is not lost unless a good one takes
 * its place.
 */
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "foundation/account/account_stream.h"
#include "foundation/device/save_warning.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"
#include "platform/services/services.h"
#include "platform/services/sqlite_store.h"
#include "support/game_test.h"
#include "support/sample_account.h"

namespace {

class ProfileStorage : public GameTest {
protected:
    ProfileStorage() { DataTableHelper::Init(); }

    // The restart drops the loaded account and the tables, so the tables are loaded again before
    // User reads the record back from the store.
    AccountData& StartAgain() {
        Restart();
        DataTableHelper::Init();
        return UserData::User();
    }

    // A missing key and an empty text look the same here.
    static std::string Stored(const std::string& key = "accountData") {
        return services::store().Get(key).value_or("");
    }

    // The sample is usable as it is, so the one change made to it is the sole reason for a
    // refusal.
    static std::string SampleWith(void (*change)(AccountData&)) {
        AccountData account = SampleAccount();
        change(account);
        return account_stream::WriteText(account);
    }
};

/// The real store, with a disk that can fill up for keys that contain a text.
class FailingStore : public KeyValueStore {
public:
    // The wrapper takes over the real store and then its slot, so everything saved earlier stays
    // readable through it.
    static FailingStore& Install() {
        auto& slot = Global<ServiceSet>().store;
        auto failing = std::make_unique<FailingStore>();
        failing->m_real = std::move(slot);
        slot = std::move(failing);
        return static_cast<FailingStore&>(*slot);
    }

    std::optional<std::string> Get(std::string_view key) const override { return m_real->Get(key); }
    void Set(std::string_view key, std::string_view value) override {
        // An empty text is found in any key, so a test that wants all writes to go through has to
        // set a text that no key contains. Reads and removals are passed on in either case.
        if (key.find(refused) != key.npos) throw StoreError("disk full", StoreCause::Full);
        m_real->Set(key, value);
    }
    void Remove(std::string_view key) override { m_real->Remove(key); }
    StoreState state() const override { return m_real->state(); }
    void Acknowledge() override { m_real->Acknowledge(); }

    std::string refused;

private:
    std::unique_ptr<KeyValueStore> m_real;
};

}  // namespace

TEST_F(ProfileStorage, ANewAccountIsStoredAndReadBackWithItsItemsShared) {
    // Nothing has been loaded yet, so there is nothing to save and no record may appear.
    UserData::Save();
    EXPECT_EQ(Stored(), "");

    UserData::Init();
    EXPECT_FALSE(UserData::TakeRecordSetAside());
    EXPECT_EQ(UserData::HP(), UserData::MaxHp());
    EXPECT_EQ(account_stream::ReadText(Stored()).listEquipItem.size(), 4u);
    UserData::User().Gold = 77;
    UserData::SetNormalDungeonChapter(2);
    UserData::Save();

    const AccountData& read = StartAgain();
    EXPECT_EQ(read.Gold, 77);
    EXPECT_EQ(UserData::s_SelectChapter, 2);
    // The pointers themselves are compared: after loading, the worn items must be the same objects
    // as those in the list, or a change to one would miss the other.
    EXPECT_THAT(read.listEquipItem,
                testing::ElementsAre(read.EquipWeapon, read.EquipArmor, read.EquipBoots, read.EquipGloves));
    EXPECT_EQ(read.EquipGloves->ID, 73u);
    EXPECT_TRUE(read.EquipGloves->IsEquip);
}

TEST_F(ProfileStorage, SkinsThatAreNotSoldForDiamondsAreOwned) {
    AddContent("tables/in_app_store.csv", "PriceType,PurchType,SkinID\nDIAMOND,SKIN,2\nFREE,SKIN,3\nFREE,NONE,4\n");
    // Skins 1 and 8 are owned in any case. Row 3 adds its skin, row 2 costs diamonds, and row 4
    // does not sell a skin.
    EXPECT_THAT(*StartAgain().dicSkin, testing::ElementsAre(testing::Key(1), testing::Key(8), testing::Key(3)));
}

TEST_F(ProfileStorage, EveryUnusableRecordIsKeptUnderAKeyOfItsOwn) {
    // The first text cannot be decoded and the second decodes to three zero bytes, which are no
    // account. The others are well-formed records with one value that the tables or the game's
    // lists cannot answer.
    const std::vector<std::string> texts{
        "not Base64",
        "AAAA",
        SampleWith([](AccountData& a) { a.listEquipItem[1]->ID = 999; }),
        SampleWith([](AccountData& a) { a.listEquipItem.emplace_back(); }),
        SampleWith([](AccountData& a) { a.dicMakeData[999] = 1; }),
        SampleWith([](AccountData& a) { a.Lv = 100; }),
        SampleWith([](AccountData& a) { a.aishaStat.Int = 999; }),
        SampleWith([](AccountData& a) { a.HP = NAN; }),
        // Every number that the game takes for a row or a position in a list.
        SampleWith([](AccountData& a) { a.SelectChapter = 4; }),
        SampleWith([](AccountData& a) { a.dicStageData[7] = a.dicStageData[1]; }),
        SampleWith([](AccountData& a) { a.dicStageData[1].resize(2); }),
        SampleWith([](AccountData& a) { a.dicStageData[1][0].eType = StageData::StageType::Max; }),
        SampleWith([](AccountData& a) { (*a.dicBattleStageData)[9] = std::make_shared<BattleStageData>(1); }),
        SampleWith([](AccountData& a) { a.EquipWeapon->Enchant = 11; }),
        SampleWith([](AccountData& a) { a.listEquipItem[1]->eEquipType = eEQUIPTYPE::MAX; }),
        SampleWith([](AccountData& a) { a.listEquipItem[1]->eClassType = 9; }),
        SampleWith([](AccountData& a) { a.SkinApro = 40; }),
        SampleWith([](AccountData& a) { a.SkinTableAishaID = a.SkinTableAproID; }),
        SampleWith([](AccountData& a) { (*a.dicQuest)[1] = 0; }),
        SampleWith([](AccountData& a) { (*a.dicQuestCount)[static_cast<eQuestCount>(40)] = 1; }),
        SampleWith([](AccountData& a) { a.dicPassive[99] = 1; }),
        SampleWith([](AccountData& a) { a.dicAishaBuff.begin()->second->Lv = 0; }),
        SampleWith([](AccountData& a) { a.curTutoEvent = StoryTutoEvent::Max; }),
    };
    for (const std::string& text : texts) {
        services::store().Set("accountData", text);
        EXPECT_EQ(StartAgain().Gold, 0);
        EXPECT_TRUE(UserData::TakeRecordSetAside());
        // Asking clears the notice, so the player is told once for each record.
        EXPECT_FALSE(UserData::TakeRecordSetAside());
        EXPECT_TRUE(UserData::IsUsableRecord(Stored()));
    }
    // The copies are numbered from 1 in the order in which they were found, and a later one does
    // not replace an earlier one.
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(Stored(fmt::format("accountData.unreadable.{}", i + 1)), texts[i]);
}

TEST_F(ProfileStorage, NothingIsOverwrittenWhileWritesFail) {
    services::store().Set("accountData", "damaged");
    FailingStore& store = FailingStore::Install();
    // The account's own key could still be written, but the copy of the damaged record cannot.
    // Saving must then leave the damaged text in place, since it is the only one.
    store.refused = "unreadable";
    UserData::Init();
    UserData::Save();
    EXPECT_EQ(SaveWarning::Shown(),
              "The game could not be saved: the disk is full. It will try again at the next save.");
    EXPECT_EQ(Stored(), "damaged");

    store.refused = "no such key";
    // Writes work again, so this save first puts the damaged record aside and then stores the
    // account.
    UserData::Save();
    EXPECT_EQ(Stored("accountData.unreadable.1"), "damaged");

    store.refused = "accountData";
    UserData::User().Gold = 5;
    UserData::Save();
    EXPECT_THAT(SaveWarning::Shown(), testing::HasSubstr("the disk is full"));
    // The failed save leaves the record of the save before it, with its 0 gold.
    EXPECT_EQ(account_stream::ReadText(Stored()).Gold, 0);
}

TEST_F(ProfileStorage, ASaveThatFailsInPlayIsToldWithItsTrueCauseAndTriedAgain) {
    UserData::Init();
    sqlite3* otherProgram = nullptr;
    sqlite3_open((dataFolder() / "store.db").c_str(), &otherProgram);
    // A second connection takes the exclusive lock, so the game's own write finds the database
    // busy.
    sqlite3_exec(otherProgram, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    UserData::User().Gold = 9;
    UserData::Save();
    EXPECT_EQ(SaveWarning::Shown(),
              "The game could not be saved: another program is holding the saved game. It will try again at the next "
              "save.");
    // Closing the connection gives up its open transaction and with it the lock.
    sqlite3_close(otherProgram);
    EXPECT_EQ(account_stream::ReadText(Stored()).Gold, 0);
    UserData::Save();
    EXPECT_EQ(account_stream::ReadText(Stored()).Gold, 9);

    services::strings().Select(1);
    // The new store is built before the assignment destroys the old one, so it opens the file
    // while the old one still has it. The cause told is therefore the game running in another
    // window, in the language chosen above.
    Global<ServiceSet>().store = std::make_unique<SqliteStore>(dataFolder() / "store.db");
    UserData::User().Gold = 10;
    UserData::Save();
    EXPECT_EQ(SaveWarning::Shown(),
              "セーブできませんでした：ゲームが別のウィンドウで起動中です。次のセーブで再度試みます。");
}

TEST_F(ProfileStorage, ACloudCopyReplacesTheRecordOnlyWhenItIsUsable) {
    UserData::User().Gold = 5;
    UserData::SaveCloud();
    const std::string copy = services::cloud().GetString("UserData");
    EXPECT_EQ(account_stream::ReadText(copy).Gold, 5);

    // Eight characters are missing from the end. The copy is refused as a whole and the account in
    // memory stays as it was.
    EXPECT_FALSE(UserData::LoadCloud(copy.substr(0, copy.size() - 8)));
    EXPECT_EQ(UserData::User().Gold, 5);

    EXPECT_TRUE(UserData::LoadCloud(account_stream::WriteText(SampleAccount())));
    EXPECT_EQ(UserData::User().Gold, 3456);
    // Values derived from the account, such as the chapter and the attack, are worked out again
    // from the accepted copy.
    EXPECT_EQ(UserData::s_SelectChapter, 2);
    EXPECT_GE(UserData::s_ATK, DataTableHelper::GetEquipItem(2).ATK);
}

// The child saves without pause and reports each save that has returned. Every other record is several pages long.
TEST(KilledSave, LeavesTheOldRecordOrTheNew) {
    const TemporaryFolder data;
    const GameOptions options{.dataFolder = data.path()};
    // All rounds share one folder, so each child carries on from the record that the last one left
    // behind. The delay before the kill grows from 0 to about 5.3 milliseconds, to hit different
    // moments of a save.
    for (int round = 0; round < 40; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // No game is open at the fork: the child makes its own, and the parent opens the folder
        // after the child has ended.
        if (child == 0) {
            // Because of noexcept, an exception ends the child instead of unwinding into the
            // parent's copy of the test run.
            [&]() noexcept {
                const Game game(options);
                DataTableHelper::Init();
                for (AccountData& account = UserData::User();;) {
                    // The three fields depend on one another: equal gold and diamonds, and a name
                    // of 20000 characters for odd gold or none for even. A mixture of two records
                    // would break one of these ties.
                    account.Diamond = ++account.Gold;
                    account.EquipWeapon->Name.assign(account.Gold % 2 * 20000, 'x');
                    UserData::Save();
                    if (write(reports[1], &account.Gold, sizeof(int)) < 0) _exit(1);
                }
            }();
        }
        // The parent must give up its writing end, or the last read loop would never see the end
        // of the pipe.
        close(reports[1]);
        int saved = 0;
        // This waits for the first finished save, so there is at least one record to find.
        EXPECT_GT(read(reports[0], &saved, sizeof saved), 0);
        usleep(round * 137);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(reports[0], &saved, sizeof saved) > 0) continue;
        close(reports[0]);

        const Game game(options);
        DataTableHelper::Init();
        const AccountData& account = UserData::User();
        // The child may have been killed after a save took effect but before it was reported, so
        // one more than the last report is also right.
        ASSERT_THAT(account.Gold, testing::AnyOf(saved, saved + 1)) << "round " << round;
        ASSERT_EQ(account.Diamond, account.Gold);
        ASSERT_EQ(account.EquipWeapon->Name.size(), account.Gold % 2 * 20000u);
    }
}
