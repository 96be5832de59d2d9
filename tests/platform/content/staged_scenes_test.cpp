#include "platform/content/document.h"
#include "platform/content/scenes.h"
#include "platform/core/files.h"
#include "platform/services/yaml.h"
#include "support/game_test.h"

namespace {

using StagedScenes = GameTest;

void Write(const std::filesystem::path& file, std::string_view yaml) {
    files::Write(file, content::WriteDocument(ParseYaml(yaml, file.filename().string())));
}

// As a page sees its content that comes in stages: the first stage lacks the later scenes and the marker.
TEST_F(StagedScenes, ASceneWaitsForItsFileUntilAllOfTheContentHasCome) {
    const TemporaryFolder stage;
    std::filesystem::copy_file(content::DefaultFolder() / "project.json", stage.path() / "project.json");
    Write(stage.path() / "scenes/First.json", "children: [{name: Early}]");
    content::Mount(stage.path());

    const Operation<Scene> first = scene::Load("First");
    EXPECT_FALSE(scene::IsWaitingForContent()) << "its file is there";
    Step();
    ASSERT_TRUE(first.Succeeded());

    const Operation<Scene> later = scene::Load("Later");
    Step(5);
    EXPECT_FALSE(later.IsDone());
    EXPECT_TRUE(scene::IsLoadPending());
    EXPECT_TRUE(scene::IsWaitingForContent());
    EXPECT_EQ(scene::Active().name(), "First");
    Write(stage.path() / "scenes/Later.json", "children: [{name: Late}]");
    Step();
    ASSERT_TRUE(later.Succeeded());
    EXPECT_FALSE(scene::IsWaitingForContent());
    EXPECT_EQ(scene::Active().name(), "Later");

    // Once all has come, a scene that is not there is a fault at once, as on a disk.
    const Operation<Scene> missing = scene::Load("Missing");
    Step(3);
    EXPECT_FALSE(missing.IsDone());
    Write(stage.path() / "stages/whole.json", "whole: true");
    Step();
    EXPECT_TRUE(missing.IsDone() && !missing.Succeeded());
    ExpectError("scenes/Missing");
}

TEST_F(StagedScenes, TheShippedContentIsWhole) {
    const Operation<Scene> missing = scene::Load("Missing");
    Step();
    EXPECT_TRUE(missing.IsDone() && !missing.Succeeded());
    ExpectError("scenes/Missing");
}

}  // namespace
