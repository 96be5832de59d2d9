/*
 * Runs the bake on a small source folder, without a game, and reads the finished fonts back to see
 * which characters they hold. It needs Python with fontTools, and the packages named in the
 * recipes must be installed. The first test also changes a table to see what is baked again; the
 * second breaks all three font files at once.
 */
#include <cstdio>

#include "bake/bake.h"
#include "platform/core/files.h"
#include "support/game_test.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// The characters that a font maps to glyphs, read back with the same tool that cut it.
std::string MappedCharacters(const std::filesystem::path& font) {
    // Sorts the characters by code point, so the expected strings have to be written in that
    // order. The font's path is passed as an argument and not as part of the script.
    const std::string command = fmt::format(
        "/usr/bin/python3 -c 'import sys; from fontTools.ttLib import TTFont; "
        "sys.stdout.write(\"\".join(sorted(chr(c) for c in TTFont(sys.argv[1]).getBestCmap())))' '{}'",
        font.string());
    // `pclose` as the deleter closes the pipe and waits for the command to end.
    const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
    std::string mapped;
    // `c` is an int because EOF lies outside the range of a byte. The bytes are UTF-8 and are
    // joined unchanged, so characters of several bytes survive.
    for (int c; (c = fgetc(pipe.get())) != EOF;) mapped += static_cast<char>(c);
    return mapped;
}

class FontBake : public testing::Test {
protected:
    FontBake() {
        // The keys A and B are not texts, and neither turns up in the fonts. The quotes around the
        // second entry are CSV's own and do not count either.
        files::Write(options.source / "strings/Words.csv", "key,en,ja\nA,Lit,光\nB,\"<b>Kit</b>\",灯\n");
        files::Write(options.source / "fonts/glyphs.yaml", "tables: [strings/Words.csv]\nextra: '0'\n");
        files::Write(options.source / "fonts/heading.yaml",
                     "family: Berenika\nweight: bold\npackage: fonts-klaudia-berenika\n");
        files::Write(options.source / "fonts/body.yaml",
                     "family: Noto Sans CJK JP\nweight: regular\npackage: fonts-noto-cjk\n");
    }

    // Declared before `options`, which takes its path from it: members are initialised in this
    // order.
    const TemporaryFolder folder;
    const bake::Options options{folder.path() / "in", folder.path() / "out"};
};

TEST_F(FontBake, KeepsTheCharactersOfTheTablesAndNoOthers) {
    ASSERT_THAT(bake::Run(options).errors, testing::IsEmpty());
    // Markup counts too: its letters are drawn wherever a tag is malformed. A font keeps only what it has.
    EXPECT_EQ(MappedCharacters(options.output / "fonts/body.otf"), "/0<>KLbit光灯");
    EXPECT_EQ(MappedCharacters(options.output / "fonts/heading.otf"), "/0<>KLbit");
    // Shows that the font was really cut down and not just given a shorter character map.
    EXPECT_LT(std::filesystem::file_size(options.output / "fonts/body.otf"), 100'000u);

    // Nothing has changed since the first run, so nothing is baked.
    EXPECT_EQ(bake::Run(options).baked, 0);
    files::Write(options.source / "strings/Words.csv", "key,en,ja\nA,Lot,光\n");
    EXPECT_EQ(bake::Run(options).baked, 4);  // the table, the list and both fonts
    // Characters that the table no longer uses are gone again, and the 0 stays because `extra`
    // asks for it.
    EXPECT_EQ(MappedCharacters(options.output / "fonts/heading.otf"), "0Lot");
}

TEST_F(FontBake, NamesTheFileAndThePackageOfAMissingFont) {
    files::Write(options.source / "fonts/body.yaml", "family: Nowhere Sans\nweight: regular\npackage: fonts-nowhere\n");
    files::Write(options.source / "fonts/heading.yaml", "family: Berenika\nweight: light\npackage: a\n");
    files::Write(options.source / "fonts/glyphs.yaml", "tables: [strings/Gone.csv]\nextra: ''\n");
    // One bad file does not stop the others: all three are reported, in the order of their paths.
    EXPECT_THAT(bake::Run(options).errors,
                ElementsAre(AllOf(HasSubstr("fonts/body.yaml:"), HasSubstr("fonts-nowhere")),
                            HasSubstr("fonts/glyphs.yaml: there is no strings/Gone.csv"),
                            AllOf(HasSubstr("fonts/heading.yaml:"), HasSubstr("regular or bold"))));
}

}  // namespace
