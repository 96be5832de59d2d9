/*
 * Spawns one template that extends another, looks up a third that does not exist, and checks that
 * content::FilesFound lists just what was read, sorted.
 */
#include "platform/content/assets.h"
#include "support/game_test.h"

namespace {

using FilesFound = GameTest;
using testing::Contains;
using testing::Not;

TEST_F(FilesFound, AreWhatTheGameLoadedAndNothingThatItLookedForInVain) {
    AddContent("templates/found/needed.yaml", "name: Needed\nextends: found/base");
    AddContent("templates/found/base.yaml", "name: Base");
    AddContent("templates/found/unused.yaml", "name: Unused");
    Spawn("found/needed");
    // A failed lookup must leave no trace in the list, which the last expectation checks.
    EXPECT_FALSE(content::Exists<SceneObject>("found/missing"));

    const std::vector<std::string> found = content::FilesFound();
    EXPECT_TRUE(std::ranges::is_sorted(found));
    // Files added as .yaml are listed under their .json names.
    EXPECT_THAT(found, Contains("templates/found/needed.json"));
    EXPECT_THAT(found, Contains("templates/found/base.json"));  // through what it extends
    EXPECT_THAT(found, Not(Contains("templates/found/unused.json")));
    EXPECT_THAT(found, Not(Contains("templates/found/missing.json")));
}

}  // namespace
