/*
 * Runs the bake over a temporary source folder and checks both its report and the files in the
 * output folder. Each test calls bake::Run more than once with the same options, because what an
 * earlier run leaves in the folders decides what a later one has to do.
 */
#include "bake/bake.h"

#include "platform/core/files.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Bake, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    const TemporaryFolder folder;
    const bake::Options options{folder.path() / "in", folder.path() / "out"};
    files::Write(options.source / "templates/a.yaml", "name: A");
    files::Write(options.source / "templates/b.yaml", "name: B");
    EXPECT_EQ(bake::Run(options).baked, 2);
    EXPECT_EQ(bake::Run(options).baked, 0);

    files::Write(options.source / "templates/a.yaml", "name: Changed");
    // One edit and one removal together must count as 1: taking away a stale output is not a bake.
    std::filesystem::remove(options.source / "templates/b.yaml");
    EXPECT_EQ(bake::Run(options).baked, 1);
    EXPECT_THAT(files::Read(options.output / "templates/a.json"), HasSubstr("Changed"));
    EXPECT_FALSE(std::filesystem::exists(options.output / "templates/b.json"));
}

TEST(Bake, ReportsEveryBadFileEveryTime) {
    const TemporaryFolder folder;
    const bake::Options options{folder.path() / "in", folder.path() / "out"};
    files::Write(options.source / "templates/bad.yaml", "a: 1\nb: [");
    files::Write(options.source / "templates/stray.txt", "");
    // Nothing changes between the two runs, yet a file that failed must not pass as up to date in
    // the second.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(bake::Run(options).errors,
                    ElementsAre(HasSubstr("templates/bad.yaml:"), HasSubstr("templates/stray.txt: nothing bakes")));
    }
}

}  // namespace
