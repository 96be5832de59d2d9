/*
 * Plays a script against a running game, one fixed step at a time, and sums up the outcome as a
 * failure text, a frame count and a state hash. Play turns the lines into actions before it
 * creates a Run; the actions then drive that Run, whose Wait and Until both advance through Step,
 * where frames are counted, sound is gathered, errors are caught and watchers are called. A
 * failure travels as an exception up to Play, which stops at the first. The hash and the dump read
 * the live scene, so they are taken while the game still exists.
 */
#include "playtest/run.h"

#include <array>
#include <cstring>

#include "platform/engine.h"
#include "platform/render/frame.h"
#include "playtest/screen.h"

namespace playtest {
namespace {

constexpr int kFramesHeardPerStep = AudioDevice::kLoopbackRate / 60;  // a step is 1/60 s

// Rounded, not cut off, so that a quotient a hair under a whole number loses no frame: at 1/60 s a
// step, 0.1 s is 6 frames.
int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / Clock::kFrameSeconds));
}

void FailOnLoggedError() {
    if (Log::HasErrors()) throw Failure("the game logged an error: {}", Log::TakeErrors().front());
}

// FNV-1a in 64 bits: the exclusive or comes before the multiplication, and the order of the bytes
// counts as well as their values.
class Hasher {
public:
    void Add(std::string_view bytes) {
        for (const char byte : bytes) m_hash = (m_hash ^ static_cast<uint8_t>(byte)) * 0x100000001b3;
    }
    template <class T>
    void AddBytesOf(const T& value) {
        // Takes the value's memory as it lies, so T must have no padding, whose bytes could differ
        // between equal values.
        Add({reinterpret_cast<const char*>(&value), sizeof value});
    }
    void AddTree(const Transform& transform) {
        Add(transform.name());
        AddBytesOf(transform.object()->activeSelf());
        AddBytesOf(transform.localPosition());
        AddBytesOf(transform.localRotation());
        AddBytesOf(transform.localScale());
        for (const Transform* child : transform.children()) AddTree(*child);
    }
    uint64_t hash() const { return m_hash; }

private:
    uint64_t m_hash = 0xcbf29ce484222325;
};

std::string Report(const Run& run, const Line& line, std::string_view reason) {
    std::string picture;
    // A picture that cannot be taken must not hide the failure being reported, so its own error
    // goes in the picture's place.
    try {
        picture = run.Shot(run.options().script.stem().string() + "_failed.png").string();
    } catch (const std::exception& error) {
        picture = fmt::format("none ({})", error.what());
    }
    return fmt::format("{}: {}\n  {}\n  seed {}, scene {}, frame {}, picture {}", line.where.ToString(), line.text,
                       reason, run.options().game.seed, scene::Active().name(), run.frames(), picture);
}

Run* s_current = nullptr;

}  // namespace

Run::Run(const Options& options) : m_options(options) {
    if (m_options.game.dataFolder.empty()) m_options.game.dataFolder = m_temporaryData.path();
    Restart();
    // Set last: if Restart throws, the destructor does not run, and the pointer would be left
    // dangling.
    s_current = this;
}

Run::~Run() {
    s_current = nullptr;
}

Run& Run::Current() {
    if (!s_current) throw Failure("no script is being played");
    return *s_current;
}

// The old game is torn down before the window and the new game are made. The frame count and the
// watchers are kept, so frames go on counting across restarts; clearing m_begun lets the next Step
// load scene 0 again, unless a load is already pending.
void Run::Restart() {
    m_ears.reset();
    m_heard.clear();
    m_loop.reset();
    m_game.reset();
    // The window opens in the background while the game sets up.
    if (m_options.window) m_loop.emplace();
    m_game.emplace(m_options.game);
    m_begun = false;
}

void Run::Step(int frames) {
    if (!std::exchange(m_begun, true) && !scene::IsLoadPending()) scene::Load(0);
    for (int i = 0; i < frames; ++i) {
        m_loop ? m_loop->Step() : frame_loop::Step();
        ++m_frames;
        if (m_ears) {
            const std::vector<float> frame = m_ears->Render(kFramesHeardPerStep);
            m_heard.insert(m_heard.end(), frame.begin(), frame.end());
        }
        // Both ends of the range count, and tracing comes before the error check, so a frame that
        // logs an error is still traced.
        if (m_frames >= m_options.traceFrom && m_frames <= m_options.traceTo) Trace();
        FailOnLoggedError();
        if (m_loop && frame_loop::QuitRequested()) throw Failure("the window was closed");
        if (m_afterEachStep) m_afterEachStep();
        for (const auto& watch : m_watches) watch(*this);
    }
}

void Run::Trace() const {
    fmt::print("frame {} state {:016x} random {:016x}\n", m_frames, StateHash(), Random().state());
    if (m_options.traceObjects) fmt::print("{}", StateDump());
}

void Run::Wait(float seconds) {
    Step(FramesIn(seconds));
}

// The condition returns why it does not hold yet, or an empty text once it does. It is asked
// before each step, so in a game that has begun, one that already holds costs no frame. With a
// limit of 2 s it is asked for the last time 120 frames after the start.
void Run::Until(const Condition& condition, float limitSeconds, const std::function<void()>& eachFrame) {
    const int64_t lastFrame = m_frames + FramesIn(limitSeconds);
    if (!m_begun) Step();
    for (std::string whyNot; !(whyNot = condition()).empty(); Step()) {
        if (m_frames >= lastFrame) throw Failure("after {} s, {}", limitSeconds, whyNot);
        if (eachFrame) eachFrame();
    }
}

void Run::Listen() {
    if (m_loop) throw Failure("the window plays to the speakers, and cannot listen as well");
    if (!m_ears) {
        // A device hears only the voices that start after it opens, and the title's music starts at the first step.
        if (m_begun) throw Failure("the first 'listen' must come before the game's first step, or after a restart");
        m_ears = AudioDevice::OpenLoopback();
    }
    m_heard.clear();
}

std::filesystem::path Run::Shot(const std::string& fileName) const {
    std::filesystem::path path = m_options.shots / fileName;
    render::Capture(m_options.shotWidth, m_options.shotWidth * kScreenHeight / kScreenWidth).SavePng(path);
    return path;
}

// Each distinct problem is printed once and does not stop the script; Play fails at the end if
// there were any.
void Run::InspectText() {
    if (!m_options.legible) return;
    for (const std::string& problem : TextProblems()) {
        if (m_textProblems.insert(problem).second) fmt::print("{}\n", problem);
    }
}

uint64_t StateHash() {
    Hasher hasher;
    hasher.AddBytesOf(Clock::preciseTime());
    hasher.AddBytesOf(Random().state());
    for (const Ref<SceneObject>& root : scene::Roots()) hasher.AddTree(*root->transform());
    return hasher.hash();
}

namespace {

/// The bits of each float, so that a difference in the last one shows.
template <class T>
std::string Bits(const T& value) {
    std::array<uint32_t, T::length()> words{};
    for (int i = 0; i < T::length(); ++i) {
        const float component = value[i];
        std::memcpy(&words[i], &component, sizeof component);
    }
    return fmt::format("{:08x}", fmt::join(words, ","));
}

// Writes the names and transforms that AddTree hashes, in the same order, so two dumps can show
// where two hashes part.
void Dump(const Transform& transform, const std::string& parent, std::string& out) {
    const std::string path = parent.empty() ? transform.name() : fmt::format("{}/{}", parent, transform.name());
    out += fmt::format("  {} {} p{} r{} s{}\n", path, transform.object()->activeSelf() ? 1 : 0,
                       Bits(transform.localPosition()), Bits(transform.localRotation()), Bits(transform.localScale()));
    for (const Transform* child : transform.children()) Dump(*child, path, out);
}

}  // namespace

std::string StateDump() {
    std::string out = fmt::format("  clock {:a}\n", Clock::preciseTime());
    for (const Ref<SceneObject>& root : scene::Roots()) Dump(*root->transform(), "", out);
    return out;
}

Result Play(const Options& options) {
    const Language language;
    const std::vector<Line> lines = ReadScript(options.script);
    std::vector<Action> actions;
    for (const Line& line : lines) {
        try {
            Words words(line.text);
            actions.push_back(language.ReadCommand(words));
        } catch (const Failure& failure) {
            throw ContentError(line.where, failure.what());
        }
    }

    Result result;
    {
        // The inner block ends the Run, and with it the game, before the log is read a last time,
        // so errors logged while quitting are caught too.
        Run run(options);
        for (size_t i = 0; i < lines.size() && result.failure.empty(); ++i) {
            try {
                actions[i](run);
                // Catches errors from actions that take no step, such as "gather".
                FailOnLoggedError();
            } catch (const std::exception& error) {
                result.failure = Report(run, lines[i], error.what());
            }
        }
        if (result.failure.empty() && run.textProblems() > 0) {
            result.failure = fmt::format("{} texts are badly set", run.textProblems());
        }
        result.frames = run.frames();
        result.hash = StateHash();
    }
    if (result.failure.empty() && Log::HasErrors()) {
        result.failure = fmt::format("on quitting, the game logged an error: {}", Log::TakeErrors().front());
    }
    return result;
}

}  // namespace playtest
