/*
 * These tests cover the small services around the game: the settings file, the folders and
 * language taken from the environment, the analytics log, localized text and text formatting.
 * Configure writes a settings file and has it read, after which the tests look at the resulting
 * values and the error. A common thread is that bad input falls back to something usable: defaults
 * for settings, untouched placeholders for text.
 */
#include "app/service_choice.h"
#include "platform/services/file_analytics.h"
#include "platform/ui/text.h"
#include "support/online_test.h"

namespace {

using testing::HasSubstr;
using ServicesTest = OnlineTest;

TEST_F(ServicesTest, SettingsLieOverTheDefaults) {
    Configure("# nothing set\n");
    // The second file replaces the first. A field it does not mention has its default, and a file
    // with only a comment is no error.
    Configure("networkTimeout: 3\n");
    EXPECT_EQ(services::settings().networkTimeout, 3);
    EXPECT_EQ(services::settings().rewardedPlacement, "services/rewarded");
    EXPECT_EQ(services::settingsError(), "");
}

TEST_F(ServicesTest, SettingsThatCannotBeUsedAreReplacedByTheDefaultsAndNameTheLine) {
    // Each line stands for ten of the one above: read whole, it would be ten million values.
    std::string aliases = "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    // Each level is a list of ten aliases to the level below, so a few short lines describe a
    // structure that grows tenfold per level.
    for (int level = 1; level <= 7; ++level) {
        aliases += fmt::format("a{}: &a{} [{}]\n", level, level,
                               fmt::join(std::vector<std::string>(10, fmt::format("*a{}", level - 1)), ", "));
    }
    std::string manyKeys;
    for (int key = 0; key < 100'000; ++key) manyKeys += fmt::format("k{}: 1\n", key);
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"cloudFolder: x\ncolour: red\n", "settings.yaml:2: ServiceSettings has no field 'colour'"},
        {"cloudFolder: x\nnetworkTimeout: soon\n", "settings.yaml:2"},
        {"cloudFolder: x\nnetworkTimeout: 0\n", "settings.yaml:2"},
        {"cloudFolder: x\nstorePage: file:///bin/sh\n", "settings.yaml:2"},
        {"cloudFolder: x\na: b: c\n", "settings.yaml:2"},
        {"cloudFolder: x\nmanifestPublicKey: not a key\n", "settings.yaml:2: manifestPublicKey must be"},
        {"cloudFolder: x\ncloudFolder: y\n", "settings.yaml:2: the key 'cloudFolder' stands twice"},
        {aliases, "aliases repeat too much"},
        {manyKeys, "too large for settings"},
    };
    for (const auto& [text, error] : cases) {
        Configure(text);
        EXPECT_THAT(services::settingsError(), HasSubstr(error)) << text.substr(0, 40);
        EXPECT_EQ(services::settings().cloudFolder, "");
        EXPECT_EQ(services::settings().rewardedPlacement, "services/rewarded");
    }
}

TEST(ServiceOptionsTest, FollowTheEnvironment) {
    // Clearing the environment would disturb other tests, so this runs in the child process of
    // EXPECT_EXIT, which matches its pattern against stderr.
    const auto printOptions = [] {
        clearenv();
        setenv("HOME", "/home/ann", 1);
        setenv("XDG_DATA_HOME", "/data", 1);
        // The XDG rules accept absolute paths only, so this value is ignored and the folder falls
        // back to .config under HOME. For the language, LC_MESSAGES goes before LANG, and
        // ko_KR.UTF-8 is cut down to ko.
        setenv("XDG_CONFIG_HOME", "relative", 1);
        setenv("LC_MESSAGES", "ko_KR.UTF-8", 1);
        setenv("LANG", "fr_FR", 1);
        const ServiceOptions options = ServiceOptions::ForUser();
        fmt::print(stderr, "{} {} {}.", options.dataFolder.string(), options.configFolder.string(),
                   options.systemLanguage);
        _exit(0);
    };
    EXPECT_EXIT(printOptions(), testing::ExitedWithCode(0), "/data/gravelight /home/ann/.config/gravelight ko\\.");
}

TEST_F(ServicesTest, AnalyticsStayBounded) {
    const std::filesystem::path file = dataFolder() / "events.jsonl";
    FileAnalytics analytics(file, 500);
    // A hundred events of more than 40 bytes would make over 4,000 bytes in one file. With a limit
    // of 500 the older ones move to a second file or are dropped, while the newest must be in the
    // first.
    for (int chapter = 0; chapter < 100; ++chapter) analytics.LogEvent("Run", "chapter", chapter);
    EXPECT_THAT(files::Read(file), HasSubstr(R"({"event":"Run","parameters":{"chapter":99})"));
    EXPECT_LT(files::Read(file).size() + files::Read(file.string() + ".old").size(), 1200u);
}

TEST_F(ServicesTest, LocalizedTextFollowsTheLanguageAlsoWhileHidden) {
    const Ref<SceneObject> keyed = Build("{rect: {}, components: {Text: {}, LocalizedText: {key: UI_TITLE_NOTI}}}");
    const Ref<SceneObject> plain = Build("{rect: {}, components: {Text: {text: Kept}, LocalizedText: {}}}");
    EXPECT_EQ(keyed->GetComponent<Text>()->text(), "Notice");
    // The text must follow the language even while the object is off, so that it is right as soon
    // as it is shown. The object without a key keeps the text it was given.
    keyed->SetActive(false);
    services::strings().Select(2);
    EXPECT_EQ(keyed->GetComponent<Text>()->text(), "알림");
    EXPECT_EQ(plain->GetComponent<Text>()->text(), "Kept");
}

TEST(FormatText, FillsWhatItCanAndNeverFails) {
    EXPECT_EQ(FormatText("{1} of {0}, {1}", "ten", 2), "2 of ten, 2");
    // A placeholder without an argument and single braces stay as they are, and doubled braces are
    // no escape: {{0}} keeps its outer pair around the argument. The inserted "{1}" is not filled
    // in again.
    EXPECT_EQ(FormatText("} {2} {{0}} {", "{1}", "x"), "} {2} {{1}} {");
    EXPECT_EQ(FormatNamed("Lv. {level}", {{"level", "7"}}), "Lv. 7");
}

}  // namespace
