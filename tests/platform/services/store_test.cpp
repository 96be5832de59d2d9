#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/core/files.h"
#include "platform/services/sqlite_store.h"
#include "support/game_test.h"

namespace fs = std::filesystem;

namespace {

class StoreTest : public testing::Test {
protected:
    /// For a child process: makes a write fail, and exits with 0 when the old record is still there.
    [[noreturn]] void WriteInVain(const std::optional<std::string>& old) const {
        SqliteStore store(file);
        const std::string error = ErrorOf([&] { store.Set("record", std::string(100'000, 'n')); });
        const bool clear = error.find("store.db") != std::string::npos && error.find("read-only") != std::string::npos;
        _exit(clear && !store.IsWritable() && store.Get("record") == old ? 0 : 1);
    }

    /// For a child process. Permissions do not hold for root.
    void MakeReadOnly() const {
        fs::permissions(folder.path(), static_cast<fs::perms>(0555));
        if (getuid() == 0 && setuid(65534) != 0) _exit(2);
    }

    TemporaryFolder folder;
    const fs::path file = folder.path() / "store.db";
};

TEST_F(StoreTest, KeepsAnyTextAcrossStarts) {
    const std::string odd("'; --\0\xFF日本", 13);
    {
        SqliteStore store(file);
        store.Set("record", "old");
        store.Set("record", odd);
        store.Set("empty", {});
        store.Set("gone", "x");
        store.Remove("gone");
    }
    SqliteStore store(file);
    EXPECT_EQ(store.Get("record"), odd);
    EXPECT_EQ(store.Get("empty"), "");
    EXPECT_EQ(store.Get("gone"), std::nullopt);
    EXPECT_FALSE(store.TakeDamageReport());
}

TEST_F(StoreTest, EveryDamagedFileIsKeptAside) {
    SqliteStore(file).Set("record", std::string(20'000, 'r'));
    const std::string sound = files::Read(file);
    const std::string damaged[] = {"not a database", sound.substr(0, sound.size() / 2),
                                   std::string(sound).replace(4096, 200, 200, '\xEE')};
    for (int number = 1; const std::string& bytes : damaged) {
        files::Write(file, bytes);
        SqliteStore store(file);
        EXPECT_TRUE(store.TakeDamageReport());
        EXPECT_EQ(store.Get("record"), std::nullopt);
        store.Set("record", "new");
        EXPECT_EQ(files::Read(fmt::format("{}.damaged-{}", file.string(), number++)), bytes);
    }
}

TEST_F(StoreTest, AReadOnlyFolderKeepsTheOldRecord) {
    EXPECT_EXIT((MakeReadOnly(), WriteInVain(std::nullopt)), testing::ExitedWithCode(0), "");
    fs::permissions(folder.path(), fs::perms::owner_all);
    SqliteStore(file).Set("record", "old");
    EXPECT_EXIT((MakeReadOnly(), WriteInVain("old")), testing::ExitedWithCode(0), "");
    fs::permissions(folder.path(), fs::perms::owner_all);
}

TEST_F(StoreTest, AFullDiskKeepsTheOldRecord) {
    SqliteStore(file).Set("record", "old");
    const auto fillDisk = [] {
        const rlimit limit{32'000, 32'000};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    EXPECT_EXIT((fillDisk(), WriteInVain("old")), testing::ExitedWithCode(0), "");
    EXPECT_EQ(SqliteStore(file).Get("record"), "old");
}

TEST_F(StoreTest, AKilledWriterLeavesAWholeRecord) {
    constexpr size_t kLength = 200'000;
    SqliteStore(file).Set("record", std::string(kLength, 'a'));
    for (int round = 0; round < 25; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            SqliteStore store(file);
            for (int i = 0;; ++i) store.Set("record", std::string(kLength, static_cast<char>('a' + i % 26)));
        }
        usleep(2000 + round * 700);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const std::string record = SqliteStore(file).Get("record").value_or("lost");
        ASSERT_TRUE(record == std::string(kLength, record.front())) << "round " << round;
    }
}

}  // namespace
