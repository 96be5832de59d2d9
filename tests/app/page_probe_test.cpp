/*
 * Checks the answers that page_probe gives about the running game, as text that is either compared
 * whole or parsed as YAML. The title test asks about named objects of a scene, and the arena tests
 * ask for screen points, the way to a monster and the open popup. Each question is put after a
 * step, so the answer tells the state of that frame.
 */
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
    EXPECT_EQ(page_probe::Way(), "null");

    // Names and texts come back as JSON whatever they hold.
    Build(R"({name: Cover "1", rect: {}, components: {Text: {text: "a \"b\"\n"}}})");
    EXPECT_THAT(page_probe::Find(R"(Cover "1")"), HasSubstr(R"("text": "a \"b\"\u000a")"));
}

using PageProbeArena = ArenaTest;

TEST_F(PageProbeArena, PlacesTheFiguresOfTheWorldOnTheScreen) {
    Enter();
    SpawnDummy({0.0f, 0.0f, 4.0f});
    Step();
    // Asks the probe afresh at each call, so no answer is kept from an earlier frame.
    const auto points = [](std::string_view tag) { return ParseYaml(page_probe::Tagged(tag), "answer"); };
    ASSERT_EQ(points("Monster").items().size(), 1u);
    ASSERT_EQ(points("Apro").items().size(), 1u);
    const Node monster = points("Monster").items()[0];
    const Node fighter = points("Apro").items()[0];
    // Ahead of the fighter, who faces up the screen, and both in view.
    EXPECT_NEAR(monster["x"].As<float>(), fighter["x"].As<float>(), 20.0f);
    // Screen y grows upwards: the monster, 4 m ahead, must lie more than 100 pixels above the
    // fighter.
    EXPECT_GT(monster["y"].As<float>(), fighter["y"].As<float>() + 100.0f);
    EXPECT_GT(fighter["y"].As<float>(), 0.0f);
    EXPECT_LT(monster["y"].As<float>(), 1920.0f);
    EXPECT_EQ(page_probe::Tagged("Door"), "[]");
}

TEST_F(PageProbeArena, LeadsTheWayRoundAFenceToTheNearestMonster) {
    Enter();
    const auto way = [] { return ParseYaml(page_probe::Way(), "answer"); };
    Step();
    EXPECT_EQ(way()["towards"].As<std::string>(), "none");

    SpawnDummy({0.0f, 0.0f, 6.0f});
    // This one is about 9.2 m off, so the 6 m expected below holds only if the nearer monster is
    // chosen.
    SpawnDummy({-6.0f, 0.0f, 7.0f});
    Step();
    // Straight up the screen, where the fighter faces.
    EXPECT_EQ(way()["towards"].As<std::string>(), "monster");
    EXPECT_NEAR(way()["metres"].As<float>(), 6.0f, 0.1f);
    const float straight = way()["heading"].As<float>();
    // The heading is in degrees and wraps at 360, so a way that is almost straight may read 1 as
    // well as 359.
    EXPECT_TRUE(straight < 5.0f || straight > 355.0f) << straight;
    EXPECT_LT(way()["companion"].As<float>(), 3.0f);

    // A fence across the way with a gap at its right end: the way leads right, round its end.
    Build("{position: [-3, 1, 3], components: {NavObstacle: {size: [12, 2, 0.4]}}}");
    // The fence is 12 m wide about x = -3 and so ends at x = 3, with its left end far off at -9.
    // Its near end, 3 m ahead and 3 m to the right, lies at about 45 degrees, inside the range
    // expected below.
    Step(2);
    const float round = way()["heading"].As<float>();
    EXPECT_GT(round, 20.0f);
    EXPECT_LT(round, 90.0f);
}

TEST_F(PageProbeArena, ListsWhatAnOpenPopupOffersToTheTouch) {
    Enter();
    Step();
    EXPECT_EQ(page_probe::Popup(), "null");
    hud()->ShowPause();
    Step(5);
    const Node popup = ParseYaml(page_probe::Popup(), "answer");
    ASSERT_EQ(popup["panels"].items().size(), 1u);
    EXPECT_EQ(popup["panels"].items()[0].As<std::string>(), "UIPanelPopupPause");
    EXPECT_EQ(popup["lesson"].As<std::string>(), "");
    std::vector<std::string> buttons;
    for (const Node& button : popup["buttons"].items()) {
        EXPECT_EQ(button["panel"].As<std::string>(), "UIPanelPopupPause");
        buttons.push_back(button["name"].As<std::string>());
    }
    EXPECT_THAT(buttons, testing::IsSupersetOf({"Resume", "Menu"}));
    // The pause's settings lie behind it until opened: none of theirs is offered.
    EXPECT_THAT(buttons, testing::Not(testing::Contains("TurnOff")));
}

}  // namespace
