#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct GameOptions {
    std::filesystem::path contentFolder;          // empty: the one beside the program
    std::vector<std::filesystem::path> overlays;  // laid over the content, the last on top
    std::filesystem::path dataFolder;             // empty: the user's own
    uint64_t seed = 0;
    std::string systemLanguage;  // empty: the user's own, or English with a `dataFolder`
};

/// One game in this process, from set-up to shutdown. Whoever holds it steps `frame_loop`; no scene is loaded yet.
class Game {
public:
    /// Throws when the content cannot be opened.
    explicit Game(const GameOptions& options);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();
};

/// The baked scenes and templates of the tests, for `GameOptions::overlays`.
std::filesystem::path TestContentFolder();
