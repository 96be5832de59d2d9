#pragma once

#include <map>
#include <optional>
#include <set>

#include "app/game.h"
#include "app/real_time_loop.h"
#include "platform/audio/audio_device.h"
#include "platform/content/catalogue.h"
#include "platform/core/temporary_folder.h"
#include "playtest/language.h"

namespace playtest {

struct Options {
    std::filesystem::path script;
    GameOptions game{.seed = 1};  // with no data folder, a temporary one
    std::filesystem::path shots = content::DefaultFolder().parent_path() / "shots";
    int shotWidth = 540;
    bool window = false;
    bool legible = false;  // look for badly set text at every tap and shot
    /// Frames, counted from 1, after each of which the state hash is printed; with `traceObjects`, every object's
    /// place too, as exact bits, so that two builds' traces show the first value in which they part.
    int64_t traceFrom = 0;
    int64_t traceTo = -1;
    bool traceObjects = false;
};

/// What the automatic player has done over the whole script, by the chapter of the run.
struct Tally {
    std::map<int, int> runs;                   // set out on from the town
    std::map<int, int> deaths;                 // runs lost
    std::map<int, std::vector<float>> fights;  // seconds from the first monster in sight until none is left; not lost
    bool lossCounted = false;                  // of the game-over screen showing now, by whichever play saw it first
};

/// One game under a script's control.
class Run {
public:
    explicit Run(const Options& options);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    /// The run of the script that is being played.
    static Run& Current();

    const Options& options() const { return m_options; }
    int64_t frames() const { return m_frames; }
    /// With a window, the frames drawn in the last second of real time; 0 without one.
    int drawnPerSecond() const { return m_loop ? m_loop->drawnPerSecond() : 0; }
    /// In a window, since the start.
    int drawnFrames() const { return m_loop ? static_cast<int>(m_loop->drawnFrames()) : 0; }
    Tally& tally() { return m_tally; }
    /// Values that `note` has seen, by name.
    std::map<std::string, std::string>& notes() { return m_notes; }

    /// The game's first scene is loaded by the first step, unless the script has asked for another. A logged error is a
    /// `Failure`.
    void Step(int frames = 1);
    /// Real time, so it also passes while the game is paused.
    void Wait(float seconds);
    /// Calls `eachFrame`, if there is one, before every step. Running out of time is a `Failure`.
    void Until(const Condition& condition, float limitSeconds, const std::function<void()>& eachFrame = nullptr);
    /// While the automatic player makes the touches.
    bool automatic() const { return m_automatic; }
    void automatic(bool value) { m_automatic = value; }
    /// Calls `eachFrame` after every frame stepped from now on; it fails the script by throwing a `Failure`.
    void WatchFrames(std::function<void(Run&)> eachFrame) { m_watches.push_back(std::move(eachFrame)); }
    /// Quits, and starts again on the same data folder.
    void Restart();
    /// Called after every step while it is set, as by a check that must hold at every frame; empty to stop.
    void AfterEachStep(std::function<void()> check) { m_afterEachStep = std::move(check); }

    /// Saves the present frame in the shots folder.
    std::filesystem::path Shot(const std::string& fileName) const;
    /// Under `Options::legible`, prints and remembers what is wrong with the text on the screen.
    void InspectText();
    size_t textProblems() const { return m_textProblems.size(); }

    /// From now on the game's mix is rendered into memory, a frame's worth after each frame, and kept from here.
    void Listen();
    /// What was heard since `Listen`, left and right interleaved at the loopback rate. Empty when nothing listens.
    const std::vector<float>& heard() const { return m_heard; }

private:
    void Trace() const;

    Options m_options;
    TemporaryFolder m_temporaryData;
    std::optional<Game> m_game;
    std::optional<RealTimeLoop> m_loop;
    std::unique_ptr<AudioDevice> m_ears;
    std::vector<float> m_heard;
    bool m_begun = false;
    int64_t m_frames = 0;
    std::set<std::string> m_textProblems;
    Tally m_tally;
    std::map<std::string, std::string> m_notes;
    std::function<void()> m_afterEachStep;
    std::vector<std::function<void(Run&)>> m_watches;
    bool m_automatic = false;
};

/// Of every object's name, state and place, the clock and the random generator.
uint64_t StateHash();
/// What the hash is made of, one object a line, with its path and the bits of its floats.
std::string StateDump();

struct Result {
    std::string failure;  // empty when the script passed
    int64_t frames = 0;
    uint64_t hash = 0;
};

/// Throws when the script cannot be read or the game cannot start.
Result Play(const Options& options);

}  // namespace playtest
