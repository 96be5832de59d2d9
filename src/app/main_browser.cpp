#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <optional>

#include "app/game.h"
#include "app/real_time_loop.h"
#include "platform/content/scenes.h"
#include "platform/core/log.h"
#include "platform/scene/frame_loop.h"

// The page (dist/web/page.js) reads what the game tells it through these. JavaScript, which the formatter would mangle.
// clang-format off
EM_JS(void, TellPageOfFailure, (const char* message), { Module.gameFailed(UTF8ToString(message)); });
EM_JS(void, TellPageOfFirstFrame, (), { Module.gameStarted(); });
EM_JS(void, TellPageOfWaiting, (int waiting), { Module.gameWaiting(!!waiting); });
EM_JS(char*, PageLanguage, (), { return allocateUTF8(Module.language || 'en'); });
EM_JS(double, PageSeed, (), {
    return typeof Module.seed == 'number' ? Module.seed : Math.floor(Math.random() * 4294967296);
});
// clang-format on

namespace {

// The first scene's own pictures and fonts are read as it is first drawn: a start is whole once it has drawn so often.
constexpr int64_t kDrawsOfAWholeStart = 2;
constexpr size_t kErrorsShown = 3;

/// The game's state between the browser's calls.
struct Session {
    std::optional<Game> game;
    std::optional<RealTimeLoop> loop;
    Operation<Scene> firstScene;
    bool started = false;
    bool waiting = false;  // for content that has not arrived
};

/// What went wrong, for the player: the first few distinct errors that were logged, else the fallback.
std::string FailureText(std::string_view fallback) {
    std::vector<std::string> errors;
    size_t more = 0;
    for (std::string& error : Log::TakeErrors()) {
        if (std::ranges::find(errors, error) != errors.end()) continue;
        if (errors.size() == kErrorsShown) {
            ++more;
            continue;
        }
        errors.push_back(std::move(error));
    }
    if (errors.empty()) return std::string(fallback);
    if (more > 0) errors.push_back(fmt::format("… and {} more", more));
    return fmt::format("{}", fmt::join(errors, "\n"));
}

void Stop(Session& session, const std::string& message) {
    emscripten_cancel_main_loop();
    TellPageOfFailure(message.c_str());
    session.loop.reset();
    session.game.reset();
}

void Frame(void* argument) {
    Session& session = *static_cast<Session*>(argument);
    try {
        session.loop->StepDue();
        if (session.firstScene.status() == OperationStatus::Failed) {
            return Stop(session, FailureText(session.firstScene.error()));
        }
        if (!session.started && session.firstScene.Succeeded() && session.loop->drawnFrames() >= kDrawsOfAWholeStart) {
            // A damaged file of the first scene is logged and passed over; a player would see a broken title.
            if (Log::HasErrors()) return Stop(session, FailureText(""));
            session.started = true;
            TellPageOfFirstFrame();
        }
        if (const bool waiting = scene::IsWaitingForContent(); session.started && waiting != session.waiting) {
            session.waiting = waiting;
            TellPageOfWaiting(waiting);
        }
    } catch (const std::exception& error) {
        Stop(session, error.what());
    }
}

}  // namespace

int main() {
    static Session session;
    try {
        const std::unique_ptr<char, decltype(&free)> language(PageLanguage(), &free);
        session.game.emplace(GameOptions{.contentFolder = "/content",
                                         .dataFolder = "/data",
                                         .seed = static_cast<uint64_t>(PageSeed()),
                                         .systemLanguage = language.get()});
        session.loop.emplace();
        session.firstScene = scene::Load(0);
    } catch (const std::exception& error) {
        TellPageOfFailure(FailureText(error.what()).c_str());
        return 1;
    }
    // Called at each of the browser's animation frames; this returns at once, and the game lives on.
    emscripten_set_main_loop_arg(&Frame, &session, 0, false);
    return 0;
}
