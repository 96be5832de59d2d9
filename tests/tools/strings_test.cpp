#include <regex>

#include "check_content/checks.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/files.h"
#include "platform/services/services.h"
#include "support/game_test.h"

namespace {

/// The programs lie in a build folder at the top of the project.
std::filesystem::path SourceFolder() {
    return files::ProgramFolder().parent_path().parent_path() / "src";
}

class StringsTest : public GameTest {
protected:
    /// Expects `exists` of the first group of every match in the game's sources. Returns how many there were.
    static int ExpectInSources(std::string_view hint, const char* pattern, bool (*exists)(const std::string&)) {
        const std::regex regex(pattern);
        int count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder())) {
            const std::string text = entry.is_regular_file() ? files::Read(entry.path()) : "";
            if (text.find(hint) == std::string::npos) continue;
            for (std::sregex_iterator match(text.begin(), text.end(), regex), end; match != end; ++match, ++count) {
                EXPECT_TRUE(exists(match->str(1))) << entry.path().string() << " uses " << match->str(1);
            }
        }
        return count;
    }

    static bool IsKey(const std::string& key) {
        return services::strings().Find("UILocalization", key) || services::strings().Find("InGameNative", key);
    }
    static bool IsSound(const std::string& name) { return content::Exists<AudioClip>("Sound/" + name); }
};

TEST_F(StringsTest, EveryKeyAndSoundThatTheCodeNamesExists) {
    EXPECT_GT(ExpectInSources("\"UI_", R"re("(UI_\w*[^_\W])")re", &IsKey), 0);
    ExpectInSources("\"MESSAGE_", R"re("(MESSAGE_\w*[^_\W])")re", &IsKey);
    ExpectInSources("Sound(", R"re(PlaySound\(\s*"([^"]+)")re", &IsSound);
    ExpectInSources("GetAudioClip(", R"re(GetAudioClip\(\s*"([^"]+)")re", &IsSound);
    // Sounds that are named once, in a constant such as `kHitSound` or `strClick`.
    ExpectInSources("Sound", R"re(\bk\w*Sound\s*=\s*"([^"]+)")re", &IsSound);
    ExpectInSources(" str", R"re(\bstr(?:Click|ClickBack|ErrorSound|CashBuy|EquipItem|Buff)\s*=\s*"([^"]+)")re",
                    &IsSound);
}

TEST_F(StringsTest, TheCheckNamesTheLineOfEachFault) {
    AddContent("strings/Twice.csv", "key,en,ja,ko\nA,a,a,a\nA,b,b,b\n");
    AddContent("strings/Gap.csv", "key,en,ja,ko\nA,a,,a\n");
    AddContent("strings/Holes.csv", "key,en,ja,ko\nA,{0} {1},{1} {0},{0} {1}\nB,{0},{0},{1}\n");
    // The fonts keep only what the game's own tables use, and a table that the bake did not see may need more.
    AddContent("strings/Rare.csv", "key,en,ja,ko\nA,Lit,光,\"<b>빛</b> \xEA\x99\xAE\xEA\x99\xAE\"\n");
    check::Findings findings;
    check::CheckStrings(findings);
    EXPECT_THAT(findings.lines(),
                testing::ElementsAre(
                    "strings/Gap.csv:2: A has no text for \"ja\"",
                    "strings/Holes.csv:3: B has other placeholders in \"ko\" than in \"en\"",
                    "strings/Rare.csv:2: A in \"ko\" has characters that the fonts lack: \xEA\x99\xAE (U+A66E)",
                    "strings/Twice.csv:3: A is on line 2 already"));

    const Ref<SceneObject> label = Build("{rect: {}, components: {Text: {}, LocalizedText: {key: Nowhere}}}");
    EXPECT_THAT(ErrorOf([&] { label->components().back()->Validate(); }), testing::HasSubstr("Nowhere"));
}

}  // namespace
