#include "app/page_probe.h"

#include "platform/services/yaml.h"
#include "support/arena_test.h"

namespace {

using PageProbeTest = GameTest;
using testing::HasSubstr;

TEST_F(PageProbeTest, SaysWhatAPlayerSeesOfTheTitle) {
    LoadScene("Title");
    ASSERT_TRUE(
        StepUntil([] { return page_probe::Find("TouchToStart").find(R"("tappable": true)") != std::string::npos; }));
    EXPECT_EQ(page_probe::Scene(), R"("Title")");
    EXPECT_THAT(page_probe::Find("TouchToStart"), HasSubstr(R"("shown": true, "tappable": true, "why": "", "x": )"));
    EXPECT_THAT(page_probe::Find("Prompt"), HasSubstr(R"("text": "Touch to Start")"));
    EXPECT_EQ(page_probe::Find("Nowhere"), "null");

    // Names and texts come back as JSON whatever they hold.
    Build(R"({name: Cover "1", rect: {}, components: {Text: {text: "a \"b\"\n"}}})");
    EXPECT_THAT(page_probe::Find(R"(Cover "1")"), HasSubstr(R"("text": "a \"b\"\u000a")"));
}

using PageProbeArena = ArenaTest;

TEST_F(PageProbeArena, PlacesTheFiguresOfTheWorldOnTheScreen) {
    Enter();
    SpawnDummy({0.0f, 0.0f, 4.0f});
    Step();
    const auto points = [](std::string_view tag) { return ParseYaml(page_probe::Tagged(tag), "answer"); };
    ASSERT_EQ(points("Monster").items().size(), 1u);
    ASSERT_EQ(points("Apro").items().size(), 1u);
    const Node monster = points("Monster").items()[0];
    const Node fighter = points("Apro").items()[0];
    // Ahead of the fighter, who faces up the screen, and both in view.
    EXPECT_NEAR(monster["x"].As<float>(), fighter["x"].As<float>(), 20.0f);
    EXPECT_GT(monster["y"].As<float>(), fighter["y"].As<float>() + 100.0f);
    EXPECT_GT(fighter["y"].As<float>(), 0.0f);
    EXPECT_LT(monster["y"].As<float>(), 1920.0f);
    EXPECT_EQ(page_probe::Tagged("Door"), "[]");
}

}  // namespace
