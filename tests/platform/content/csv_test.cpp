/*
 * Feeds text straight to content::ParseCsv and checks the cells, the row count and the line that a
 * row reports. Malformed text must throw an error that names the file and, once there is a header,
 * the line at fault.
 */
#include "platform/content/csv.h"

#include "support/game_test.h"

using testing::ElementsAre;

TEST(Csv, ReadsQuotedCellsAndKnowsEachRowsLine) {
    const CsvTable table =
        content::ParseCsv("\xEF\xBB\xBFkey,text\r\na,\"one, \"\"two\"\"\r\nthree\"\r\n\r\nb,\n,last", "words.csv");

    EXPECT_EQ(table.Column("key"), 0u);
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_THAT(table.rows[0].cells, ElementsAre("a", "one, \"two\"\nthree"));
    EXPECT_THAT(table.rows[1].cells, ElementsAre("b", ""));
    EXPECT_THAT(table.rows[2].cells, ElementsAre("", "last"));
    EXPECT_EQ(table.rows[1].source.ToString(), "words.csv:5");
}

TEST(Csv, MalformedTextIsRefusedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n", "words.csv.*header"},
        {"a,a\n", "words.csv:1.*two columns"},
        {"a,b\n1,2\n3\n", "words.csv:3.*1 cells"},
        {"a\n\"open\n\n", "words.csv:2.*never closed"},
        {"a\n\"x\"y\n", "words.csv:2.*quotation"},
        {"a\nx\"y\n", "words.csv:2.*quotation"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(ErrorOf([&] { content::ParseCsv(each.first, "words.csv"); }), testing::ContainsRegex(each.second));
    }
}
