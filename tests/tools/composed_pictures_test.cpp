/*
 * Bakes small picture lists into SVG files and checks the result by its pixels or by the errors
 * reported. The fixture writes one part, its palettes and the list under test into a source
 * folder, bakes it into a second folder, and loads the pictures from there.
 */
#include <gmock/gmock.h>

#include "bake/bake.h"
#include "platform/core/files.h"
#include "platform/core/temporary_folder.h"
#include "platform/render/picture.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Picture::Pixel kRed = {255, 0, 0, 255};
constexpr Picture::Pixel kBlue = {0, 0, 255, 255};

class ComposedPictures : public testing::Test {
protected:
    bake::Report Bake(std::string_view list) {
        const std::filesystem::path pictures = m_source.path() / "pictures";
        // The flag is drawn in the first two palettes' colours, red on the left half and blue on
        // the right. The third, green, is a palette that the flag does not use, which one of the
        // mistakes below relies on.
        files::Write(pictures / "parts/palettes.yaml", R"({red: ["#ff0000"], blue: ["#0000ff"], green: ["#00ff00"]})");
        files::Write(pictures / "parts/flag.svg", R"(<svg width="160" height="160">
            <rect width="80" height="160" fill="#ff0000"/><rect x="80" width="80" height="160" fill="#0000ff"/></svg>)");
        files::Write(pictures / "flags.yaml", list);
        return bake::Run({.source = m_source.path(), .output = m_output.path(), .base = {}});
    }

    Picture Baked(const std::string& name) const { return Picture::Load(m_output.path() / "pictures/flags" / name); }

private:
    TemporaryFolder m_source;
    TemporaryFolder m_output;
};

TEST_F(ComposedPictures, LayersAreRecolouredPlacedAndStacked) {
    // The second layer keeps its own colours. Scaled by 0.25 it is 40 pixels wide, and centred on
    // 40,40 it covers 20 to 60. Its quarter turn brings the red half to the top, so 50,30 is red
    // and 30,50 blue; unturned they would be the other way round.
    ASSERT_THAT(Bake("signal: [{part: flag, red: blue, blue: red}, {part: flag, at: [40, 40], scale: 0.25, turn: 90}]\n"
                     "copy: signal")
                    .errors,
                testing::IsEmpty());

    const Picture signal = Baked("signal.svg");
    EXPECT_EQ(signal.at(40, 120), kBlue);
    EXPECT_EQ(signal.at(120, 120), kRed);
    EXPECT_EQ(signal.at(50, 30), kRed);
    EXPECT_EQ(signal.at(30, 50), kBlue);
    EXPECT_EQ(Baked("copy.svg").pixels, signal.pixels);
}

TEST_F(ComposedPictures, MistakesNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"[banner]", "parts/banner.svg"},
        {"[{part: flag, red: mauve}]", "mauve"},
        {"[{part: flag, green: red}]", "green"},
        {"[]", "at least one part"},
    };
    for (const auto& [layers, message] : cases) {
        EXPECT_THAT(Bake("good: [flag]\nbad: " + layers).errors,
                    ElementsAre(AllOf(HasSubstr("flags.yaml:2"), HasSubstr(message))));
    }
}

}  // namespace
