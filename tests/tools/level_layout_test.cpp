/*
 * Adds level layouts with one fault each and checks that the error gives the file, the line and
 * the reason.
 */
#include "support/game_test.h"

namespace {

using LevelLayoutTest = GameTest;

TEST_F(LevelLayoutTest, AFaultyMapIsAnErrorThatNamesItsFile) {
    // The kit has to be sound, so that the fault reported is the layout's own. Its anchors let one
    // colour and one list of props serve several roles.
    AddContent("levels/kits.yaml", R"(
plain:
  floor: &paving {colors: &grey "#808080"}
  inlay: *paving
  soil: *grey
  land: *grey
  gate: *grey
  walls: {colors: *grey, heights: 1}
  props: {litter: &stones [{model: props/common/rubble}], wild: *stones, tall: *stones}
)");
    const std::pair<const char*, const char*> faults[] = {
        {R"(map: "####\n#.#\n")", "row 2 of the map has 3 characters"},
        {R"(map: "####\n#.?#\n")", "unknown character '?'"},
        {R"(map: "####\n#DD#\n####\n")", "does not lie along an edge"},
        {R"({map: "#s.s#", marks: {s: Spawn}})", "a group is 'Spawn/'"},
        {R"({map: "#..#", marks: {s: Spawn}})", "the map has no 's'"},
        {R"({map: "#.x#", props: {x: throne}})", "no props for the role 'throne'"},
        {R"({map: "#..#", kits: [swamp]})", "no kit 'swamp'"},
    };
    for (const auto& [text, message] : faults) {
        const std::string error = ErrorOf([this, text = text] { AddContent("levels/layouts/odd.yaml", text); });
        EXPECT_THAT(error, testing::HasSubstr("levels/layouts/odd.yaml:1"));
        EXPECT_THAT(error, testing::HasSubstr(message));
    }
}

}  // namespace
