#include "platform/render/gl.h"

#include "platform/core/files.h"
#include "platform/render/frame.h"
#include "support/game_test.h"

namespace {

constexpr std::string_view kVertex = "in vec2 corner;\nvoid main() { gl_Position = vec4(corner, 0.0, 1.0); }\n";

// A start links the interface's programs from the binaries that the last one kept, and a damaged one costs only a
// compile.
TEST(ProgramCacheTest, AProgramIsKeptLinkedFromWhatWasKeptAndCompiledAnewWhereThatIsDamaged) {
    render::RequireContext();
    // Of this run alone, so that no earlier one has kept it.
    const std::string fragment =
        fmt::format("uniform vec4 tint;\nout vec4 color;\nvoid main() {{ color = tint; }} // {}\n",
                    testing::UnitTest::GetInstance()->random_seed() ^ getpid());
    const std::filesystem::path kept = gl::KeptProgram(kVertex, fragment);
    if (kept.empty()) GTEST_SKIP() << "the driver gives no binaries";
    std::filesystem::remove(kept);

    const auto linked = [&] {
        const gl::Shader shader("kept", kVertex, fragment);
        GLint status = GL_FALSE;
        glGetProgramiv(shader.name(), GL_LINK_STATUS, &status);
        EXPECT_EQ(status, GL_TRUE);
        EXPECT_GE(shader.Location("tint"), 0);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    };
    linked();
    ASSERT_TRUE(std::filesystem::exists(kept));
    const std::string binary = files::Read(kept);
    linked();
    // A compile would have kept a binary of its own, which differs in its stamps.
    EXPECT_TRUE(files::Read(kept) == binary) << "linked from what was kept";

    const std::string half = binary.substr(0, binary.size() / 2);
    files::Write(kept, half);
    linked();
    EXPECT_GT(files::Read(kept).size(), half.size()) << "kept again whole";
    std::filesystem::remove(kept);
}

}  // namespace
