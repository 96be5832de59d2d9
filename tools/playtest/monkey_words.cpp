#include <map>
#include <random>
#include <ranges>

#include "battle_ui/popup/base_popup.h"
#include "foundation/profile/user_data.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer.h"
#include "playtest/language.h"
#include "playtest/screen.h"
#include "playtest/touches.h"

namespace playtest {
namespace {

constexpr Vector2 kScreen{1080.0f, 1920.0f};
constexpr float kFlickPixels = 350.0f;
constexpr int64_t kLongestStandstill = 600;  // frames: 10 s with the game still and nothing to tap
constexpr int64_t kLookEvery = 15;           // frames between looks for something to tap, which are dear
constexpr int64_t kLongestWaitForMoment = 180;

enum class Gesture { TapButton, Tap, Drag, Flick, DoubleTap, Hold, Back, Rest, Moment };
// Mostly what a touch screen invites: its buttons, then the rest of the glass; and now and then a press at the very
// frame in which a panel opens or closes, the game stops or goes on, or a scene begins to load.
constexpr std::array kWeights = {40, 15, 15, 8, 7, 6, 3, 6, 10};

/// Random touches, as a child or a pocket makes them. Between gestures the account must still make sense, and the game
/// must never stand still for long with nothing to tap.
class Monkey {
public:
    Monkey(Run& run, uint32_t seed) : m_run(run), m_random(seed) {}

    void Play(float seconds) {
        m_run.AfterEachStep([this] { Watch(); });
        const struct Unwatch {
            Run& run;
            ~Unwatch() { run.AfterEachStep(nullptr); }
        } unwatch{m_run};
        m_moment = Moment();
        m_hope = m_run.frames();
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
                const Vector2 to = glm::clamp(from + kFlickPixels * Vector2(math::Cos(angle), math::Sin(angle)),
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
            case Gesture::Moment: return PressAtNextMoment();
        }
    }

    /// Waits a little for something to open, close, stop, go on or load, and presses in the very next frame.
    void PressAtNextMoment() {
        const int64_t seen = m_momentFrame;
        for (int64_t waited = 0; m_momentFrame == seen && waited < kLongestWaitForMoment; ++waited) m_run.Step();
        if (m_momentFrame == seen) return;
        const Ref<Button> button = Uniform(0.0f, 1.0f) < 0.7f ? AnyButton() : nullptr;
        input::Press(button ? ScreenPoint(button->object()) : AnyPoint());
        m_run.Step();
        input::Release();
        m_run.Step();
    }

    /// What a press at a moment is aimed at: the panels open, whether the game is held, and a load on its way.
    struct MomentState {
        int panels = 0;
        bool held = false;
        bool loading = false;
        std::string scene;
        bool operator==(const MomentState&) const = default;
    };
    static MomentState Moment() {
        return {BasePopup::OpenCount(), Clock::IsHeld(), scene::IsLoadPending(), scene::Active().name()};
    }

    /// At every frame.
    void Watch() {
        if (MomentState now = Moment(); now != m_moment) {
            m_moment = std::move(now);
            m_momentFrame = m_run.frames();
        }
        const bool runs = Clock::timeScale() > 0.0f || scene::IsLoadPending();
        if (runs || ((m_run.frames() - m_hope) % kLookEvery == 0 && AnythingToTap())) m_hope = m_run.frames();
        if (m_run.frames() - m_hope >= kLongestStandstill) {
            std::vector<std::string> open;
            for (const Ref<BasePopup>& panel : scene::FindComponents<BasePopup>()) {
                if (panel->IsOpen()) open.push_back(panel->object()->name());
            }
            throw Failure("the game has stood still for {} s in {} with nothing to tap; open: {}",
                          kLongestStandstill * Clock::kFrameSeconds, scene::Active().name(), fmt::join(open, ", "));
        }
    }

    /// A button, or a surface that takes touches as a lesson's does, where a finger can reach it.
    static bool AnythingToTap() {
        for (const Ref<Button>& button : scene::FindComponents<Button>()) {
            if (button->interactable() && WhyNotTappable(button->object()).empty()) return true;
        }
        for (const Ref<PointerRelay>& surface : scene::FindComponents<PointerRelay>()) {
            if (surface->isActiveAndEnabled() && WhyNotTappable(surface->object()).empty()) return true;
        }
        return false;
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
    MomentState m_moment;
    int64_t m_momentFrame = 0;                  // when the moment state last changed
    int64_t m_hope = 0;                         // the last frame in which the game ran, or something could be tapped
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
