#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/game.h"
#include "platform/core/temporary_folder.h"
#include "platform/engine.h"

/// A fresh game with the real content, the test content over it, an empty data folder and no scene.
/// A test fails on any logged error that it does not claim with `ExpectError`.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Quits and starts again on the same data folder.
    void Restart(uint64_t seed = 1);
    /// Quits, until the next `Restart`.
    void Quit() { m_game.reset(); }
    const std::filesystem::path& dataFolder() const { return m_data.path(); }

    static void Step(int frames = 1);
    /// In real time.
    static void StepSeconds(float seconds);
    /// False when the condition does not come to hold in time.
    [[nodiscard]] static bool StepUntil(const std::function<bool()>& condition, float limitSeconds = 10.0f);
    static void LoadScene(const std::string& name);

    /// Builds a template written as YAML, under the file name "test.yaml", and puts it into the scene.
    static Ref<SceneObject> Build(std::string_view yaml);
    /// Puts a clone of the template at the address into the scene.
    static Ref<SceneObject> Spawn(std::string_view address, const Placement& placement = {});
    /// Bakes a content file, such as "templates/door.yaml", and lays it over the content.
    void AddContent(const std::string& fileName, std::string_view text);

    template <class... Types>
    static void Register() {
        Global<ComponentRegistry>().Add<Types...>();
    }

    /// Expects that errors have been logged, each containing the text, and forgets them.
    static void ExpectError(std::string_view text);

private:
    TemporaryFolder m_data;
    TemporaryFolder m_added;
    std::optional<Game> m_game;
};

/// The message of the exception that the function throws; empty when it throws none.
std::string ErrorOf(const std::function<void()>& function);

#define EXPECT_VECTOR_NEAR(actual, expected, tolerance) EXPECT_PRED_FORMAT3(VectorsAreNear, actual, expected, tolerance)
testing::AssertionResult VectorsAreNear(const char* actualText, const char*, const char*, const Vector3& actual,
                                        const Vector3& expected, double tolerance);
