/*
 * Brings one game up and takes it down again. The constructor runs its steps in a fixed order,
 * since the services need the content mounted first, and the destructor closes the frame loop. The
 * helpers turn the caller's `GameOptions` into service folders and a content folder.
 */
#include "app/game.h"

#include "app/service_choice.h"
#include "battle_ui/components.h"
#include "dungeon/components.h"
#include "foundation/components.h"
#include "heroes/components.h"
#include "monsters/components.h"
#include "platform/core/files.h"
#include "platform/engine.h"
#include "platform/platform.h"
#include "town/components.h"

namespace {

void RegisterGame(ComponentRegistry& registry) {
    RegisterFoundation(registry);
    RegisterHeroes(registry);
    RegisterMonsters(registry);
    RegisterBattleUi(registry);
    RegisterDungeon(registry);
    RegisterTown(registry);
}

ServiceOptions ServiceOptionsFor(const GameOptions& options) {
    ServiceOptions chosen =
        options.dataFolder.empty() ? ServiceOptions::ForUser() : ServiceOptions::Inside(options.dataFolder);
    // Replaces the factory's choice only when a language is given: with a `dataFolder` and no
    // language, the "en" of `ServiceOptions` stands.
    if (!options.systemLanguage.empty()) chosen.systemLanguage = options.systemLanguage;
    return chosen;
}

/// Beside the program in a build tree; under share/ in an installed game.
std::filesystem::path ShippedContent() {
    std::filesystem::path beside = content::DefaultFolder();
    if (std::filesystem::is_directory(beside)) return beside;
    // With the program in /usr/bin this gives /usr/share/gravelight/content. It is not checked
    // here, so a missing folder comes to light at `Mount`.
    return files::ProgramFolder().parent_path() / "share" / "gravelight" / "content";
}

}  // namespace

Game::Game(const GameOptions& options) {
    // C++ runs no destructor for an object whose constructor threw, so a half-finished set-up has
    // to be shut down here.
    try {
        SeedRandom(options.seed);
        content::Mount(options.contentFolder.empty() ? ShippedContent() : options.contentFolder);
        for (const std::filesystem::path& overlay : options.overlays) content::Overlay(overlay);
        InstallPlatform();
        RegisterGame(Global<ComponentRegistry>());
        InstallServices(ServiceOptionsFor(options));
    } catch (...) {
        frame_loop::Shutdown();
        throw;
    }
}

Game::~Game() {
    frame_loop::Shutdown();
}

std::filesystem::path TestContentFolder() {
    return content::DefaultFolder().parent_path() / "test_content";
}
