/*
 * Drives the title scene from start-up to the first thing the player is told, against a loopback
 * server and a store file in the test's data folder. A case prepares settings, server replies or
 * files, restarts where these must be read afresh, and calls StartUp, which returns a notice's
 * text or kPrompt. Troubles fall into two kinds: those where closing the notice leads on to the
 * prompt, and those where it quits the game.
 */
#include "foundation/title/title.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include "battle_ui/title/popup_notify.h"
#include "foundation/device/localize_manager.h"
#include "foundation/device/sound_manager.h"
#include "foundation/profile/user_data.h"
#include "platform/services/sqlite_store.h"
#include "platform/services/text_map.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/online_test.h"

namespace {

using Fault = LoopbackServer::Fault;
using testing::HasSubstr;

constexpr const char* kPrompt = "the prompt";

/// Stands in for the one service that would start another program.
struct RecordingDevice final : Device {
    std::string applicationVersion() const override { return "1.0.6"; }
    std::string systemLanguage() const override { return language; }
    void OpenPage(const std::string& address) override { opened = address; }

    std::string language = "en";
    std::string opened;
};

class TitleTest : public OnlineTest {
protected:
    // The global service set owns the recorder, so the reference holds only until the device is
    // replaced. A fresh one per case starts with no opened page.
    static RecordingDevice& UseRecordingDevice() {
        return static_cast<RecordingDevice&>(*(Global<ServiceSet>().device = std::make_unique<RecordingDevice>()));
    }
    static std::string Words(std::string_view key) { return LocalizeManager::Instance()->GetUIValue(key); }
    static std::string TextOf(std::string_view name) { return scene::Find(name)->GetComponent<Text>()->text(); }

    /// Runs the start-up until the player is addressed: the text of a notice, or `kPrompt`.
    static std::string StartUp() {
        LoadScene("Title");
        EXPECT_TRUE(WaitFor([] { return scene::Find("Notice") || scene::Find("TouchToStart"); }));
        return scene::Find("Notice") ? TextOf("Desc") : kPrompt;
    }

    static void Press(std::string_view name) {
        Step();
        scene::Find(name)->GetComponent<Button>()->Click();
        Step(2);
    }

    // Quitting must not be requested before the click, which proves that the button causes it.
    static void ExpectClosingQuits() {
        EXPECT_FALSE(scene::Find("TouchToStart"));
        EXPECT_FALSE(frame_loop::QuitRequested());
        Press("NoticeOk");
        EXPECT_TRUE(frame_loop::QuitRequested());
    }

    static void OpenCloudPanel() {
        ASSERT_EQ(StartUp(), kPrompt);
        EXPECT_FALSE(scene::Find("CloudButton"));
        scene::FindComponent<Title>()->ShowCloudPopup();
    }

    // Closing the notice must bring the panel back, and that lets a test chain several of these
    // calls on one open panel.
    static void ExpectCloudNotice(std::string_view button, std::string_view key) {
        Press(button);
        EXPECT_FALSE(scene::Find("CloudPanel") || scene::Find("Waiting"));
        EXPECT_EQ(TextOf("Desc"), Words(key));
        Press("NoticeOk");
        EXPECT_TRUE(scene::Find("CloudPanel"));
    }
};

TEST_F(TitleTest, OnlyADifferentRemoteVersionAsksForAnUpdate) {
    // Any difference counts, so the older 1.0.5 asks for an update just as 1.0.7 does. A reply
    // that is cut off, stalls or holds no version text lets the player in without a notice.
    const struct {
        const char* body;
        Fault fault;
        bool update;
    } cases[] = {
        {R"({"BuildVersion_5": "1.0.6"})", Fault::None, false},
        {R"({"BuildVersion_5": "1.0.7"})", Fault::None, true},
        {R"({"BuildVersion_5": "1.0.5"})", Fault::None, true},
        {R"({"BuildVersion_5": "1.0.7"})", Fault::CutOff, false},
        {R"({"BuildVersion_5": "1.0.7"})", Fault::Stall, false},
        {R"({"BuildVersion_5": 7})", Fault::None, false},
        {R"({"Other": "1.0.7"})", Fault::None, false},
        {"<html>Sign in to this network</html>", Fault::None, false},
    };
    for (const auto& [body, fault, update] : cases) {
        SCOPED_TRACE(body);
        server.Serve("config.json", body, fault);
        // Only the stalled reply has to run into the timeout; one second keeps that case short,
        // and thirty leave the others room to finish.
        Configure(fmt::format("{{remoteConfig: '{}', storePage: 'https://shop.example/', networkTimeout: {}}}",
                              server.Address("config.json"), fault == Fault::Stall ? 1 : 30));
        const RecordingDevice& device = UseRecordingDevice();
        const std::string outcome = StartUp();
        ASSERT_EQ(outcome, update ? Words("UI_UPDATE_DESC") : kPrompt);
        if (update) ExpectClosingQuits();
        EXPECT_EQ(device.opened, update ? "https://shop.example/" : "");
    }
    server.Stop();
    Restart();
    EXPECT_EQ(StartUp(), kPrompt);
}

TEST_F(TitleTest, DownloadsComeBeforeThePromptAndTheirFailuresQuit) {
    // A real sound under a new name: it has to load, since the clip is looked up once the prompt
    // is reached.
    const std::string sound = files::Read(content::Require({"sounds", ".ogg"}, "Sound/Click").path);
    Publish({{"sounds/Sound/New.ogg", sound}});
    ConfigureDownloads();
    EXPECT_EQ(StartUp(), kPrompt);
    EXPECT_TRUE(SoundManager::Instance()->GetAudioClip("New"));

    // Without this the sound from the first start would still be there and nothing would be left
    // to download.
    scene::FindComponent<Title>()->ClearData();
    Step();
    server.Serve("live/sounds/Sound/New.ogg", sound, Fault::Stall);
    ConfigureDownloads();
    LoadScene("Title");
    const auto percentage = [] { return scene::Find("Download")->GetComponentInChildren<Text>()->text(); };
    EXPECT_TRUE(WaitFor([&] { return scene::Find("Download") && percentage() == "50.0%"; }));

    server.Serve("live/sounds/Sound/New.ogg", sound, Fault::CutOff);
    Restart();
    EXPECT_THAT(StartUp(), HasSubstr("The download of “Sound” failed"));
    ExpectClosingQuits();

    // An unreachable manifest ends the game, unlike an unreachable remote version, which is passed
    // over.
    server.Stop();
    Restart();
    EXPECT_THAT(StartUp(), HasSubstr("The server could not be reached"));
    ExpectClosingQuits();
}

TEST_F(TitleTest, ADamagedTableIsReportedAndQuits) {
    // The word cannot be read as an ID. This table did not come from a download that could be
    // dropped, so the game quits.
    AddContent("tables/equip.csv", "ID\nmany\n");
    EXPECT_THAT(StartUp(), HasSubstr("data is damaged"));
    ExpectError("equip.csv:2");
    ExpectClosingQuits();
}

TEST_F(TitleTest, ThePlayerIsToldOnceOfASaveThatWasSetAside) {
    // The second StartUp, without a restart, must go straight to the prompt: closing the notice
    // has used it up.
    const auto expectOneNotice = [this] {
        Restart();
        EXPECT_THAT(StartUp(), HasSubstr("kept aside"));
        Press("NoticeOk");
        EXPECT_TRUE(scene::Find("TouchToStart"));
        EXPECT_FALSE(frame_loop::QuitRequested());
        EXPECT_EQ(StartUp(), kPrompt);
    };
    files::Write(dataFolder() / "store.db", "not a database");
    expectOneNotice();
    // Here the database opens and just the record in it is unreadable; the restart inside the
    // lambda makes the game read it.
    services::store().Set(UserData::kRecordKey, "not a record");
    expectOneNotice();
}

TEST_F(TitleTest, EveryTroubleWithTheStoreOrTheSettingsIsToldInTheWindow) {
    const std::filesystem::path store = dataFolder() / "store.db";
    const auto expectTold = [](const std::string& told, std::string_view words) {
        EXPECT_THAT(told, HasSubstr(words));
        Press("NoticeOk");
        EXPECT_TRUE(WaitFor([] { return static_cast<bool>(scene::Find("TouchToStart")); }));
        EXPECT_FALSE(frame_loop::QuitRequested());
    };
    // Things that may lie where the store belongs. A plain open of a pipe for reading waits for a
    // writer, so a start that tried it would hang.
    const struct {
        const char* name;
        std::function<void()> make;
        std::string told;
    } setAside[] = {
        {"a folder", [&] { std::filesystem::create_directory(store); }, ""},
        {"a pipe", [&] { mkfifo(store.c_str(), 0600); }, ""},
        {"one byte", [&] { files::Write(store, "x"); }, ""},
    };
    for (int number = 1; const auto& [name, make, told] : setAside) {
        SCOPED_TRACE(name);
        Restart();
        std::filesystem::remove(store);
        make();
        Restart();
        // The number goes up with each object set aside: the folder becomes .damaged-1, the pipe
        // .damaged-2 and the single byte .damaged-3.
        expectTold(StartUp(), fmt::format("kept aside as {}.damaged-{}", store.string(), number++));
        Restart();
        EXPECT_EQ(StartUp(), kPrompt) << "told until the player has closed the notice";
    }

    {
        // The game must let go of the store before the other copy can open it. The block ends that
        // copy's life, so the next restart finds the store free.
        Quit();
        const SqliteStore otherCopy(store);
        Restart();
        expectTold(StartUp(), "cannot be saved: the game is already running in another window");
    }

    Restart();
    ASSERT_EQ(StartUp(), kPrompt);
    UserData::User().Gold = 55;
    UserData::Save();
    // Another program takes the file before the game starts, and after.
    for (const bool beforeTheStart : {true, false}) {
        Quit();
        sqlite3* otherProgram = nullptr;
        // The exclusive transaction is never committed; it keeps the file locked until
        // sqlite3_close below ends the connection.
        const auto hold = [&] {
            sqlite3_open(store.c_str(), &otherProgram);
            sqlite3_exec(otherProgram, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        };
        if (beforeTheStart) hold();
        Restart();
        if (!beforeTheStart) hold();
        EXPECT_THAT(StartUp(), HasSubstr("cannot be read now: another program is holding the saved game"));
        ExpectClosingQuits();
        sqlite3_close(otherProgram);
    }
    Restart();
    EXPECT_EQ(StartUp(), kPrompt);
    // The refused starts must not have written a new account over the saved one.
    EXPECT_EQ(UserData::User().Gold, 55);

    Configure("networkTimeout: 3\nnetworkTimeout: 4\n");
    expectTold(StartUp(), fmt::format("default settings. {}:2: the key", (dataFolder() / "settings.yaml").string()));
}

TEST_F(TitleTest, ASlowServerIsGivenUpAfterTheTimeout) {
    // The version differs, so a reply received whole would ask for an update. The padding draws it
    // out past the one-second timeout, and reaching the prompt shows that it was given up.
    const std::string slow = fmt::format(R"({{"BuildVersion_5": "1.0.7", "padding": "{}"}})", std::string(60'000, ' '));
    server.Serve("config.json", slow, Fault::Slow);
    Configure(fmt::format("{{remoteConfig: '{}', networkTimeout: 1}}", server.Address("config.json")));
    EXPECT_EQ(StartUp(), kPrompt) << "as though the server could not be reached";

    server.Serve("live/manifest.json", slow, Fault::Slow);
    Configure(fmt::format("{{downloadManifest: '{}', networkTimeout: 1}}", server.Address("live/manifest.json")));
    EXPECT_THAT(StartUp(), HasSubstr("The server could not be reached"));
}

TEST_F(TitleTest, AddressesAreLoggedWithoutTheirCredentials) {
    const std::string address = server.Address("missing.json");
    const std::string secret = "http://player:hunter2@" + address.substr(std::string("http://").size());
    Configure(fmt::format("{{remoteConfig: '{}', downloadManifest: '{}'}}", secret, secret));
    StartUp();
    const std::string logged = fmt::format("{}", fmt::join(Log::Recent(), "\n"));
    // The plain address must appear, or the next check would also pass on a log that says nothing.
    EXPECT_THAT(logged, HasSubstr(address));
    EXPECT_THAT(logged, testing::Not(HasSubstr("hunter2")));
}

TEST_F(TitleTest, DownloadedContentThatFailsToLoadIsDroppedAndTheShippedContentUsed) {
    const std::string clickPath = "sounds/Sound/Click.ogg";
    for (const auto& [path, error] : {std::pair{"tables/equip.csv", "equip.csv:2"}, {clickPath.c_str(), "Click"}}) {
        SCOPED_TRACE(path);
        // The same text is broken both as a table and as a sound. It is published like any other
        // download, so the trouble shows only on loading.
        Publish({{path, "ID\nmany\n"}});
        ConfigureDownloads();
        const std::string told = StartUp();
        ExpectError(error);
        EXPECT_THAT(told, HasSubstr("Downloaded content could not be loaded"));
        Press("NoticeOk");
        EXPECT_TRUE(WaitFor([] { return static_cast<bool>(scene::Find("TouchToStart")); }));
        EXPECT_FALSE(std::filesystem::exists(dataFolder() / "downloads" / "1.0.6" / "content" / path));
    }
    EXPECT_TRUE(SoundManager::Instance()->GetAudioClip("Click")) << "the shipped sound";
}

TEST_F(TitleTest, TheCloudCopyIsSavedAndLoadedOnlyWhenItIsUsable) {
    OpenCloudPanel();
    ExpectCloudNotice("CloudSave", "UI_CLOUD_SAVE_FAIL");
    ExpectCloudNotice("CloudLoad", "UI_CLOUD_LOAD_FAIL");

    const TemporaryFolder cloud;
    Configure("cloudFolder: " + cloud.path().string());
    OpenCloudPanel();
    ExpectCloudNotice("CloudLoad", "UI_CLOUD_SAVE_DESC");
    // Changed in memory and sent to the cloud but not saved locally, so after the restart Gold is
    // 0 and 77 can come only from the cloud.
    UserData::User().Gold = 77;
    ExpectCloudNotice("CloudSave", "UI_CLOUD_SAVE_SUCCESS");

    Restart();
    OpenCloudPanel();
    EXPECT_EQ(UserData::User().Gold, 0);
    ExpectCloudNotice("CloudLoad", "UI_CLOUD_LOAD_SUCCESS");

    Restart();
    OpenCloudPanel();
    // First a map whose record is refused, then text that is no map. Gold stays 77, which also
    // shows that the earlier load was kept across the restart.
    for (const std::string& copy : {WriteTextMap({{"UserData", "AAEAAAD/"}}), std::string("{")}) {
        files::Write(cloud.path() / "cloud.json", copy);
        ExpectCloudNotice("CloudLoad", "UI_CLOUD_LOAD_FAIL");
        EXPECT_EQ(UserData::User().Gold, 77);
    }
}

TEST_F(TitleTest, TheLanguagePanelOpensOnTheSystemLanguage) {
    // Korean selects its own row and French falls back to English. The marker is a child of the
    // chosen row, so its parent's name tells which.
    for (const auto& [system, row] : {std::pair{"ko", "Korean"}, {"fr", "English"}}) {
        UseRecordingDevice().language = system;
        StartUp();
        Press("LanguageButton");
        EXPECT_EQ(scene::Find("Selected")->transform()->parent()->name(), row);
    }
}

TEST_F(TitleTest, ANoticeWithTwoButtonsRunsTheChosenCallback) {
    StartUp();
    // The argument includes inactive objects, as the popup stays hidden until SetData shows it.
    const Ref<PopupNotify> notice = scene::Find("Title")->GetComponentInChildren<PopupNotify>(true);
    std::string answers;
    notice->eventCallbackOk = Unowned([&] { answers += "ok "; });
    notice->eventCallbackClose = Unowned([&] { answers += "close "; });
    for (const char* button : {"Confirm", "Cancel"}) {
        notice->SetData("Title", "Text", "Warning");
        EXPECT_FALSE(scene::Find("NoticeOk"));
        Press(button);
        EXPECT_FALSE(scene::Find("Notice"));
    }
    EXPECT_EQ(answers, "ok close ");
}

}  // namespace
