/*
 * Plays short scripts against the test content and checks how a run ends: with a failure and a
 * picture, with an error before it starts, or with a hash of the state reached. Play writes the
 * script to a temporary folder and hands it to the player there, and the failure picture is looked
 * for in that same folder. The last test runs no script: it builds single texts on a canvas and
 * asks directly which of them are badly set.
 */
#include "platform/core/files.h"
#include "playtest/run.h"
#include "playtest/screen.h"
#include "support/game_test.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

class PlaytestTest : public testing::Test {
protected:
    playtest::Result Play(std::string_view lines, uint64_t seed = 1) {
        const std::filesystem::path script = m_folder.path() / "try.play";
        files::Write(script, fmt::format("load Gallery\n{}\n", lines));
        return playtest::Play({script, {.overlays = {TestContentFolder()}, .seed = seed}, m_folder.path(), 90});
    }

    TemporaryFolder m_folder;
};

TEST_F(PlaytestTest, AFailureSaysWhereAndWhyAndLeavesAPicture) {
    // In each case the second line is the one that fails. Where the fault needs no preparation, a
    // wait of 0 fills the first line.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"wait 0\ntap Popup", "no active object is called Popup"},
        {"tap Open\ntap Pause", "Pause is covered by DynamicCanvas/Popup/"},
        {"wait 0\nuntil scene Town within 0.5", "after 0.5 s, the scene is Gallery"},
        {"wait 0\nexpect slider:Volume > 50", "slider:Volume is 50"},
        {"wait 0\nexpect text Open Shut", "is Open"},
        {"wait 0\nexpect shown Last", "Last is not shown"},
        {"wait 0\nload Nowhere", "logged an error"},
    };
    for (const auto& [lines, reason] : cases) {
        EXPECT_THAT(Play(lines).failure, AllOf(HasSubstr("try.play:3"), HasSubstr(reason), HasSubstr("seed 1")));
        // Removing returns true only if the picture was there, so this checks for it and also
        // clears it, lest it pass for the picture of the next case.
        EXPECT_TRUE(std::filesystem::remove(m_folder.path() / "try_failed.png"));
    }
}

TEST_F(PlaytestTest, TheNewcomersWatchFailsOnATouchThatNothingAnswers) {
    EXPECT_THAT(Play("watch newcomer\ntap Disabled\nwait 1.5").failure, HasSubstr("was answered by nothing"));
    EXPECT_TRUE(std::filesystem::remove(m_folder.path() / "try_failed.png"));
    EXPECT_EQ(Play("watch newcomer\ntap Open\nwait 1.5").failure, "");
}

// In the case with two words, both are placed alike, so the later one lies over the earlier.
TEST_F(PlaytestTest, TheNewcomersWatchFailsOnATextOverTheFighterOrAnotherText) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"place newcomer/card Hud/DynamicCanvas", "card/Line lies over the fighter"},
        {"place newcomer/word Apro", "word/Word \"Ouch\" lies over the fighter"},
        {"place newcomer/word Apro\nplace newcomer/word Apro", "\"Ouch\" lies over the text Apro/word"},
        {"", ""},
    };
    for (const auto& [lines, failure] : cases) {
        // The watch starts before the text is placed, and the wait after it gives the watch time
        // to see the text.
        const playtest::Result result = Play(fmt::format("open-arena\nwatch newcomer\nwait 0.5\n{}\nwait 0.5", lines));
        if (failure.empty()) {
            EXPECT_EQ(result.failure, "");
        } else {
            EXPECT_THAT(result.failure, HasSubstr(failure)) << lines;
            EXPECT_TRUE(std::filesystem::remove(m_folder.path() / "try_failed.png"));
        }
    }
}

TEST_F(PlaytestTest, AMalformedLineIsRejectedBeforeTheGameStarts) {
    for (const std::string_view line :
         {"tpa Open", "wait soon", "wait 1 2", "tap 100", "print luck", "expect time = 1", "set time 3", "tap \"Open",
          "key Any", "include try.play", "include none.play"}) {
        // The error is thrown out of Play and not returned as a result's failure. Among the lines
        // are a script that includes itself and one that includes a file that does not exist.
        EXPECT_THAT(ErrorOf([&] { Play(line); }), HasSubstr("try.play:2")) << line;
    }
}

TEST_F(PlaytestTest, TheSameSeedAndTouchesGiveTheSameState) {
    const playtest::Result first = Play("tap Last/Buy");
    EXPECT_EQ(first.failure, "");
    // Equal hashes alone would prove little, since a constant would pass too. The next two checks
    // show that the hash also follows the seed and the button tapped.
    EXPECT_EQ(Play("tap Last/Buy").hash, first.hash);
    EXPECT_NE(Play("tap Last/Buy", 2).hash, first.hash);
    EXPECT_NE(Play("tap First/Buy").hash, Play("tap Second/Buy").hash);
}

using TextProblemsTest = GameTest;

TEST_F(TextProblemsTest, FindsEachWayInWhichTextIsBadlySet) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"rect: {size: [400, 60]}, with: {text: 'UI_X:Null'}", "missing"},
        {"rect: {size: [400, 60]}, with: {text: 'Lv.{0}'}", "placeholder"},
        {"rect: {size: [100, 30]}, with: {text: a b c d e f g h i}", "overflows"},
        {"rect: {size: [100, 300]}, with: {text: Gravelight}", "splits a word"},
        {"rect: {size: [400, 60]}, with: {text: tiny, size: 20}", "too small"},
        {"rect: {size: [400, 60], position: [540, 0]}, with: {text: Gravelight}", "cut off"},
        {"with: {text: one}, children: [{name: Two, extends: ui/text, with: {text: two}}]", "overlaps"},
    };
    for (const auto& [text, problem] : cases) {
        const Ref<SceneObject> canvas =
            Build(fmt::format("{{extends: ui/canvas, children: [{{name: T, extends: ui/text, {}}}]}}", text));
        EXPECT_THAT(playtest::TextProblems(), testing::ElementsAre(HasSubstr(problem)));
        // The canvas must go before the next case is built, or its text would be found again and
        // the list would hold more than one problem.
        DestroyImmediate(canvas);
    }
}

}  // namespace
