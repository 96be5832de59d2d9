#include <map>
#include <random>
#include <ranges>

#include "foundation/profile/user_data.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "playtest/language.h"
#include "playtest/screen.h"
#include "playtest/touches.h"

namespace playtest {
namespace {

constexpr Vector2 kScreen{1080.0f, 1920.0f};
constexpr float kFlickPixels = 350.0f;

enum class Gesture { TapButton, Tap, Drag, Flick, DoubleTap, Hold, Back, Rest };
// Mostly what a touch screen invites: its buttons, then the rest of the glass.
constexpr std::array kWeights = {40, 15, 15, 8, 7, 6, 3, 6};

/// Random touches, as a child or a pocket makes them. Between gestures the account must still make sense.
class Monkey {
public:
    Monkey(Run& run, uint32_t seed) : m_run(run), m_random(seed) {}

    void Play(float seconds) {
        const int64_t end = m_run.frames() + static_cast<int64_t>(seconds / Clock::kFrameSeconds);
        while (m_run.frames() < end) {
            const std::string scene = scene::Active().name();
            const int64_t before = m_run.frames();
            Act(static_cast<Gesture>(std::discrete_distribution<int>(kWeights.begin(), kWeights.end())(m_random)));
            m_framesIn[scene] += m_run.frames() - before;
            CheckAccount();
        }
        fmt::print("monkey: {}\n", fmt::join(m_framesIn | std::views::transform([](const auto& entry) {
                                                 return fmt::format("{} frames in {}", entry.second, entry.first);
                                             }),
                                             ", "));
    }

private:
    void Act(Gesture gesture) {
        switch (gesture) {
            case Gesture::TapButton:
                if (const Ref<Button> button = AnyButton()) return Tap(m_run, ScreenPoint(button->object()));
                return Tap(m_run, AnyPoint());
            case Gesture::Tap: return Tap(m_run, AnyPoint());
            case Gesture::Drag: return Drag(m_run, AnyPoint(), AnyPoint(), Uniform(0.05f, 1.5f));
            case Gesture::Flick: {
                const Vector2 from = AnyPoint();
                const float angle = Uniform(0.0f, 2.0f * math::kPi);
                const Vector2 to = glm::clamp(from + kFlickPixels * Vector2(std::cos(angle), std::sin(angle)),
                                              Vector2(0), kScreen - 1.0f);
                return Drag(m_run, from, to, Uniform(0.03f, 0.12f));
            }
            case Gesture::DoubleTap: {
                const Vector2 point = AnyPoint();
                Tap(m_run, point);
                return Tap(m_run, point);
            }
            case Gesture::Hold: {
                input::Press(AnyPoint());
                m_run.Wait(Uniform(0.3f, 3.0f));
                input::Release();
                return m_run.Step();
            }
            case Gesture::Back:
                for (const bool down : {true, false}) {
                    input::SetKey(Key::Escape, down);
                    m_run.Step();
                }
                return;
            case Gesture::Rest: return m_run.Wait(Uniform(0.2f, 2.0f));
        }
    }

    Ref<Button> AnyButton() {
        std::vector<Ref<Button>> offered;
        for (const Ref<Button>& button : scene::FindComponents<Button>()) {
            if (button->interactable() && WhyNotTappable(button->object()).empty()) offered.push_back(button);
        }
        if (offered.empty()) return nullptr;
        return offered[std::uniform_int_distribution<size_t>(0, offered.size() - 1)(m_random)];
    }

    Vector2 AnyPoint() { return {Uniform(0.0f, kScreen.x - 1.0f), Uniform(0.0f, kScreen.y - 1.0f)}; }

    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(m_random); }

    /// The title has not read the account yet; every other scene is entered with one.
    static void CheckAccount() {
        if (scene::Active().name() == "Title") return;
        const AccountData& account = UserData::User();
        const auto mustNotBeNegative = [](std::string_view name, auto value) {
            if (value < 0) throw Failure("the account's {} is {}", name, value);
        };
        mustNotBeNegative("Gold", account.Gold);
        mustNotBeNegative("Diamond", account.Diamond);
        mustNotBeNegative("RecoveryTiket", account.RecoveryTiket);
        mustNotBeNegative("StatPoint", account.StatPoint);
        mustNotBeNegative("SkillPoint", account.SkillPoint);
        for (const auto& [goods, count] : account.dicMakeData) mustNotBeNegative(fmt::format("goods {}", goods), count);
    }

    Run& m_run;
    std::mt19937 m_random;
    std::map<std::string, int64_t> m_framesIn;  // by scene
};

}  // namespace

void AddMonkeyWords(Language& language) {
    language.AddCommand("monkey SECONDS (of random touches)", [](Words& words) -> Action {
        return [seconds = words.TakeNumber("the duration")](Run& run) {
            // Its own numbers, so that the game's generator is drawn on only by the game; each line has others.
            Monkey(run, static_cast<uint32_t>(run.options().game.seed * 7919u + run.frames())).Play(seconds);
        };
    });
}

}  // namespace playtest
