#include "app/page_probe.h"

#include "support/game_test.h"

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

}  // namespace
