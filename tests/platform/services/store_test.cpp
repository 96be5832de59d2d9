/*
 * The tests open SqliteStore on a file in a temporary folder, spoil the file or its surroundings,
 * and check that no saved record is lost or half written. Conditions that would harm the test
 * process, such as a full disk, a read-only folder or a killed writer, are made in child processes
 * that report through their exit code. What the store thinks of its file is read from state(), and
 * a failed write arrives as a StoreError with its cause. A store must be closed before another can
 * open the same file for writing, hence the many inner scopes and temporaries.
 */
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/core/files.h"
#include "platform/services/sqlite_store.h"
#include "support/game_test.h"

namespace fs = std::filesystem;

namespace {

using Kind = StoreState::Kind;

class StoreTest : public testing::Test {
protected:
    /// For a child process: makes a write fail, and exits with 0 when the old record is still there and the error
    /// named the cause.
    [[noreturn]] void WriteInVain(const std::optional<std::string>& old, StoreCause cause,
                                  std::string_view words) const {
        // The parent sees only the exit code, so the checks are folded into it: the message names
        // the file and the reason, the cause is right, and the same store still returns the old
        // record after the failed write.
        SqliteStore store(file);
        StoreCause thrown = StoreCause::Other;
        std::string error;
        try {
            store.Set("record", std::string(100'000, 'n'));
        } catch (const StoreError& failure) {
            error = failure.what();
            thrown = failure.cause();
        }
        const bool clear = error.find("store.db") != std::string::npos && error.find(words) != std::string::npos;
        _exit(clear && thrown == cause && store.Get("record") == old ? 0 : 1);
    }

    /// For a child process. Permissions do not hold for root, but a read-only mount in a namespace of the child's
    /// own does; where none can be made, root plays as nobody.
    void MakeReadOnly() const {
        // This changes the real folder, not a copy of the child's, so the parent has to restore
        // the permissions afterwards. The mount and the change of user end with the child.
        fs::permissions(folder.path(), static_cast<fs::perms>(0555));
        if (getuid() != 0) return;
        const char* path = folder.path().c_str();
        // The order matters: the process gets its own mount namespace, propagation is switched off
        // so that the host sees none of this, the folder is bound onto itself to become a mount,
        // and only then can that mount be made read-only.
        const bool mounted = unshare(CLONE_NEWNS) == 0 &&
                             mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                             mount(path, path, nullptr, MS_BIND, nullptr) == 0 &&
                             mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        // Code 2 tells a failed setup from a failed check, which exits with 1.
        if (!mounted && setuid(65534) != 0) _exit(2);
    }

    /// For a child process: no file may grow past a few hundred bytes.
    static void FillDisk(rlim_t bytes) {
        // Soft and hard limit are the same, so the process cannot simply raise the limit again.
        const rlimit limit{bytes, bytes};
        // Without this the signal for an oversized file would kill the process; ignored, it lets
        // the write fail with an error that the store can report.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    /// Another program's connection that holds the whole file until it is destroyed.
    struct Holder {
        explicit Holder(const fs::path& file) {
            sqlite3_open(file.c_str(), &database);
            // The exclusive lock lasts as long as the transaction, which nobody commits; closing
            // the connection rolls it back and frees the file.
            sqlite3_exec(database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        }
        ~Holder() { sqlite3_close(database); }
        sqlite3* database = nullptr;
    };

    // The name under which the store is expected to keep a damaged file, counted from 1.
    std::string Kept(int number) const { return fmt::format("{}.damaged-{}", file.string(), number); }

    TemporaryFolder folder;
    // Members are initialized in the order of their declaration, so the folder has to stand before
    // the file that uses its path.
    const fs::path file = folder.path() / "store.db";
};

TEST_F(StoreTest, KeepsAnyTextAcrossStarts) {
    // The length is given because the text holds a zero byte: 5 characters, the zero, the byte FF
    // and two characters of 3 bytes each make 13.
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
    // An empty record is a record, unlike a removed one, which reads as nullopt.
    EXPECT_EQ(store.Get("empty"), "");
    EXPECT_EQ(store.Get("gone"), std::nullopt);
    EXPECT_EQ(store.state().kind, Kind::Usable);
}

TEST_F(StoreTest, AFirstStartMakesNoFileUntilSomethingIsSaved) {
    {
        SqliteStore store(file);
        EXPECT_EQ(store.state().kind, Kind::Usable);
        EXPECT_EQ(store.Get("record"), std::nullopt);
        // Neither reading nor removing creates the file; the first Set does.
        store.Remove("record");
        EXPECT_FALSE(fs::exists(file));
        store.Set("record", "first");
    }
    EXPECT_EQ(SqliteStore(file).Get("record"), "first");
}

TEST_F(StoreTest, WhateverCannotBeAStoreIsKeptAsideAndToldUntilAcknowledged) {
    // The temporary store is closed at the end of this statement, so the next line reads a
    // finished file. The long record spreads it over several pages, which leaves something to cut
    // off or damage.
    SqliteStore(file).Set("record", std::string(20'000, 'r'));
    const std::string sound = files::Read(file);
    std::string writeLocked = sound;
    writeLocked[18] = 3;  // the header's write version: a later format, which this one may only read
    const std::map<std::string, std::function<void()>> cases{
        {"not a database", [&] { files::Write(file, "not a database"); }},
        {"half", [&] { files::Write(file, sound.substr(0, sound.size() / 2)); }},
        {"a damaged page", [&] { files::Write(file, std::string(sound).replace(4096, 200, 200, '\xEE')); }},
        {"one byte", [&] { files::Write(file, "x"); }},
        {"a header that refuses writes", [&] { files::Write(file, writeLocked); }},
        {"a folder", [&] { fs::create_directory(file); }},
        {"a pipe", [&] { mkfifo(file.c_str(), 0600); }},
    };
    int number = 0;
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        // Only the store of the last round goes; the files set aside stay, so their numbers keep
        // counting up through the cases.
        fs::remove(file);
        make();
        const auto before = fs::status(file).type();
        // Only a regular file is read: opening the pipe would wait for a writer, and a folder has
        // no bytes.
        const std::string bytes = before == fs::file_type::regular ? files::Read(file) : "";
        {
            SqliteStore store(file);
            EXPECT_EQ(store.state().kind, Kind::SetAside);
            // The number goes up here, once per case, and the checks below use the new value.
            EXPECT_EQ(store.state().file, Kept(++number));
            EXPECT_EQ(store.Get("record"), std::nullopt);
            store.Set("record", "new");
        }
        EXPECT_EQ(fs::status(Kept(number)).type(), before);
        if (before == fs::file_type::regular) EXPECT_EQ(files::Read(Kept(number)), bytes);

        {
            SqliteStore again(file);
            EXPECT_EQ(again.state().kind, Kind::SetAside) << "told again, until the player has been told";
            EXPECT_EQ(again.Get("record"), "new");
            // Until this call each new start reports the file set aside again, even though the new
            // store already works.
            again.Acknowledge();
        }
        EXPECT_EQ(SqliteStore(file).state().kind, Kind::Usable);
    }
}

TEST_F(StoreTest, AReadOnlyFolderKeepsTheOldRecord) {
    // The comma runs both calls in the child, first the lock-down and then the write. This round
    // has no file yet; the second one has an old record to keep.
    EXPECT_EXIT((MakeReadOnly(), WriteInVain(std::nullopt, StoreCause::ReadOnly, "read-only")),
                testing::ExitedWithCode(0), "");
    // The child changed the permissions of the shared folder. They are restored here for the next
    // write, and at the end so that the folder can be removed.
    fs::permissions(folder.path(), fs::perms::owner_all);
    SqliteStore(file).Set("record", "old");
    EXPECT_EXIT((MakeReadOnly(), WriteInVain("old", StoreCause::ReadOnly, "read-only")), testing::ExitedWithCode(0),
                "");
    fs::permissions(folder.path(), fs::perms::owner_all);
}

TEST_F(StoreTest, AFullDiskKeepsTheOldRecord) {
    SqliteStore(file).Set("record", "old");
    // The old record fits below 32,000 bytes and the new one of 100,000 does not, so the write
    // fails partway.
    EXPECT_EXIT((FillDisk(32'000), WriteInVain("old", StoreCause::Full, "disk is full")), testing::ExitedWithCode(0),
                "");
    EXPECT_EQ(SqliteStore(file).Get("record"), "old");
}

TEST_F(StoreTest, AFirstWriteRefusedByAFullDiskLeavesTheNextWriteWhole) {
    const auto writeTwice = [this] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t roomy = limit.rlim_cur;
        // Only the soft limit is lowered, so the same process may raise it again. That is the
        // point here: the store that was refused stays open and has to write properly once there
        // is room.
        limit.rlim_cur = 32'000;
        setrlimit(RLIMIT_FSIZE, &limit);
        SqliteStore store(file);
        const bool refused =
            ErrorOf([&] { store.Set("record", std::string(100'000, 'n')); }).find("disk is full") != std::string::npos;
        limit.rlim_cur = roomy;
        setrlimit(RLIMIT_FSIZE, &limit);
        store.Set("record", "small");
        _exit(refused && store.Get("record") == "small" && SqliteStore(file).Get("record") == "small" ? 0 : 1);
    };
    EXPECT_EXIT(writeTwice(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(SqliteStore(file).Get("record"), "small");
}

TEST_F(StoreTest, ADamagedStoreOnAFullDiskStaysUntilThereIsRoomToBeginAnother) {
    files::Write(file, "not a database");
    const auto tryToSetAside = [this] {
        // The damaged file is far smaller than this limit and a new database does not fit, so the
        // store must find out that it cannot begin another before it moves the old one away.
        FillDisk(512);
        SqliteStore store(file);
        const bool refused = ErrorOf([&] { store.Set("record", "new"); }).find("disk is full") != std::string::npos;
        const StoreState state = store.state();
        _exit(refused && state.kind == Kind::CannotSetAside && state.cause == StoreCause::Full &&
                      files::Read(file) == "not a database" && !fs::exists(Kept(1))
                  ? 0
                  : 1);
    };
    EXPECT_EXIT(tryToSetAside(), testing::ExitedWithCode(0), "");

    // Without the limit the next start does what was put off: the file is set aside with its bytes
    // unchanged.
    SqliteStore store(file);
    EXPECT_EQ(store.state().kind, Kind::SetAside);
    EXPECT_EQ(files::Read(Kept(1)), "not a database");
}

TEST_F(StoreTest, ASecondCopyReadsButNeverWrites) {
    // Held in an optional so that the first copy can be closed in the middle of the test, after
    // the second has gone.
    std::optional<SqliteStore> first(std::in_place, file);
    first->Set("record", "first");
    {
        SqliteStore second(file);
        EXPECT_EQ(second.state().kind, Kind::CannotSave);
        EXPECT_EQ(second.state().cause, StoreCause::OtherCopy);
        EXPECT_EQ(second.Get("record"), "first");
        EXPECT_THAT(ErrorOf([&] { second.Set("record", "second"); }), testing::HasSubstr("another copy"));
        // An open second copy must not keep the first from saving.
        first->Set("record", "first again");
    }
    first.reset();
    SqliteStore later(file);
    EXPECT_EQ(later.state().kind, Kind::Usable);
    EXPECT_EQ(later.Get("record"), "first again");
}

TEST_F(StoreTest, AStoreThatAnotherProgramHoldsIsNeitherReadNorReplaced) {
    SqliteStore(file).Set("record", "old");
    {
        const Holder holder(file);
        SqliteStore store(file);
        // A locked file is not a damaged one: the store reports it as busy and does not set it
        // aside, so the old record is still there afterwards.
        EXPECT_EQ(store.state().kind, Kind::Unreadable);
        EXPECT_EQ(store.state().cause, StoreCause::Busy);
        EXPECT_THAT(ErrorOf([&] { store.Set("record", "new"); }), testing::HasSubstr("another program"));
    }
    SqliteStore store(file);
    EXPECT_EQ(store.Get("record"), "old");
    // This time the lock comes after the store was opened, so only the write meets it. Once the
    // holder is gone, the same store must write again without being reopened.
    std::optional<Holder> holder(std::in_place, file);
    StoreCause cause = StoreCause::Other;
    try {
        store.Set("record", "new");
    } catch (const StoreError& error) {
        cause = error.cause();
    }
    EXPECT_EQ(cause, StoreCause::Busy);
    holder.reset();
    store.Set("record", "new");
    EXPECT_EQ(SqliteStore(file).Get("record"), "new") << "the next write goes through";
}

TEST_F(StoreTest, AKilledWriterLeavesAWholeRecord) {
    // A record is one letter repeated, so a mixture of two writes would show a second letter and a
    // cut one a wrong length.
    constexpr size_t kLength = 200'000;
    SqliteStore(file).Set("record", std::string(kLength, 'a'));
    for (int round = 0; round < 25; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            SqliteStore store(file);
            // The loop has no end, so the child never runs on into the rest of the test; only the
            // signal stops it.
            for (int i = 0;; ++i) store.Set("record", std::string(kLength, static_cast<char>('a' + i % 26)));
        }
        // The pause grows from 2 to 18.8 milliseconds over the rounds, so that the kill falls on
        // different moments of opening and writing.
        usleep(2000 + round * 700);
        kill(writer, SIGKILL);
        // Waits until the writer is really gone, since its locks would otherwise still be held
        // when the file is opened below.
        waitpid(writer, nullptr, 0);

        const std::string record = SqliteStore(file).Get("record").value_or("lost");
        ASSERT_TRUE(record == std::string(kLength, record.front())) << "round " << round;
    }
}

}  // namespace
