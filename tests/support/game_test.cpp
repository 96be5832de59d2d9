/*
 * Drives one whole game inside each test. The constructor clears the log and starts the game, the
 * static helpers advance frames and put content or objects into it, and the destructor shuts it
 * down and turns leftover logged errors into failures. Content added in a test is baked into a
 * folder that the game has had as an overlay since it started.
 */
#include "support/game_test.h"

#include "bake/bake.h"
#include "platform/core/files.h"
#include "platform/services/yaml.h"

namespace {

// Rounds, as a quotient that lands just under a whole number would lose a frame if it were cut
// off.
int Frames(float seconds) {
    return static_cast<int>(std::lround(seconds / Clock::kFrameSeconds));
}

}  // namespace

GameTest::GameTest() {
    Log::Forget();
    Log::PrintFrom(Log::Level::Warning);
    Restart();
}

GameTest::~GameTest() {
    // The game ends before the errors are taken, so those logged while it shuts down count too.
    m_game.reset();
    for (const std::string& error : Log::TakeErrors()) ADD_FAILURE() << "Logged: " << error;
}

void GameTest::Restart(uint64_t seed) {
    m_game.reset();
    m_game.emplace(GameOptions{
        .overlays = {TestContentFolder(), m_added.path() / "baked"}, .dataFolder = dataFolder(), .seed = seed});
}

void GameTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) frame_loop::Step();
}

void GameTest::StepSeconds(float seconds) {
    Step(Frames(seconds));
}

bool GameTest::StepUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before the first frame and again after the last, so a limit of 0
    // tests it once and steps nothing.
    for (int left = Frames(limitSeconds); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

void GameTest::LoadScene(const std::string& name) {
    scene::Load(name);
    Step();
}

Ref<SceneObject> GameTest::Build(std::string_view yaml) {
    return Instantiate(content::BuildDormant(ParseYaml(yaml, "test.yaml")));
}

Ref<SceneObject> GameTest::Spawn(std::string_view address, const Placement& placement) {
    return Instantiate(content::LoadTemplate(address), placement);
}

void GameTest::AddContent(const std::string& fileName, std::string_view text) {
    files::Write(m_added.path() / "source" / fileName, text);
    // Recipes may include the game's own; the presets build in a folder beside them.
    const std::filesystem::path recipes = files::ProgramFolder() / "../../content";
    // Bakes the whole source folder, so files added earlier in the test take part again. Only the
    // first error is thrown, which lets a test read it through `ErrorOf`.
    const bake::Report report = bake::Run({m_added.path() / "source", m_added.path() / "baked", recipes});
    if (!report.errors.empty()) throw std::runtime_error(report.errors.front());
}

void GameTest::ExpectError(std::string_view text) {
    // `Each` also matches an empty list, so emptiness has to be ruled out separately.
    EXPECT_THAT(Log::TakeErrors(),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::HasSubstr(std::string(text)))));
}

std::string ErrorOf(const std::function<void()>& function) {
    try {
        function();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

testing::AssertionResult VectorsAreNear(const char* actualText, const char*, const char*, const Vector3& actual,
                                        const Vector3& expected, double tolerance) {
    // Measures the straight distance, not each axis: with a tolerance of 0.01, being 0.01 off on
    // two axes fails at about 0.014. A NaN fails as well, since the comparison is false.
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("{} is ({}, {}, {}), not ({}, {}, {})", actualText, actual.x,
                                                      actual.y, actual.z, expected.x, expected.y, expected.z);
}
