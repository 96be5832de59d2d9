/*
 * Settles which folders the game uses and fills the global `ServiceSet`. A `ServiceOptions` comes
 * from one of the two factories, and `InstallServices` builds the services from it. The settings
 * are loaded first because the remote config, the downloads and the cloud are made from them;
 * choosing the language of the texts comes last.
 */
#include "app/service_choice.h"

#include <cstdlib>

#include "app/game_records.h"
#include "app/version.h"
#include "platform/core/process_state.h"
#include "platform/services/desktop_device.h"
#include "platform/services/file_analytics.h"
#include "platform/services/folder_cloud.h"
#include "platform/services/http_downloads.h"
#include "platform/services/http_remote_config.h"
#include "platform/services/placard_ads.h"
#include "platform/services/services.h"
#ifdef __EMSCRIPTEN__
#include "platform/services/indexed_db_store.h"
#else
#include "platform/services/sqlite_store.h"
#endif

namespace fs = std::filesystem;

namespace {

/// By the XDG rules, a variable that holds no absolute path counts as unset.
fs::path UserFolder(const char* variable, std::string_view belowHome) {
    // XDG_DATA_HOME=/srv/data gives /srv/data/gravelight. A relative value such as "data" falls
    // through to HOME, where /home/player gives /home/player/.local/share/gravelight.
    if (const char* base = std::getenv(variable); base && fs::path(base).is_absolute()) {
        return fs::path(base) / "gravelight";
    }
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, as it would otherwise yield a path relative to the working
    // directory.
    if (!home || !*home) throw std::runtime_error(fmt::format("Neither {} nor HOME is set; use --data-dir", variable));
    return fs::path(home) / belowHome / "gravelight";
}

}  // namespace

ServiceOptions ServiceOptions::ForUser() {
    return {UserFolder("XDG_DATA_HOME", ".local/share"), UserFolder("XDG_CONFIG_HOME", ".config"),
            DesktopDevice::LanguageFromEnvironment()};
}

ServiceOptions ServiceOptions::Inside(const fs::path& folder) {
    // Made absolute so that a later change of working directory cannot move the files. The
    // language is not named, so it keeps its default.
    return {fs::absolute(folder), fs::absolute(folder)};
}

void InstallServices(const ServiceOptions& options) {
    const std::string version(ApplicationVersion());
    ServiceSet& chosen = Global<ServiceSet>();
    // The reference is to the settings held in the global set, not to a local that ends with this
    // function.
    const ServiceSettings& settings = chosen.settings = ServiceSettings::Load(options.configFolder / "settings.yaml");

    chosen.device = std::make_unique<DesktopDevice>(version, options.systemLanguage);
#ifdef __EMSCRIPTEN__
    chosen.store = std::make_unique<IndexedDbStore>();  // the page's, whatever the data folder
#else
    chosen.store = std::make_unique<SqliteStore>(options.dataFolder / "store.db");
#endif
    chosen.remoteConfig = std::make_unique<HttpRemoteConfig>(settings.remoteConfig, settings.networkTimeout);
    // A cache for each version, so that an old download never hides newer shipped content.
    chosen.downloads = std::make_unique<HttpDownloads>(
        settings.downloadManifest, options.dataFolder / "downloads" / version, settings.networkTimeout);
    chosen.analytics = std::make_unique<FileAnalytics>(options.dataFolder / "analytics.jsonl");
    chosen.ads = std::make_unique<PlacardAds>();
    chosen.cloud = std::make_unique<FolderCloud>(settings.cloudFolder);
    // Takes the functions rather than finished lists, so the records need not be read from the
    // account during set-up.
    chosen.games = std::make_unique<OverlayGames>(&Achievements, &PersonalBests);

    // The same language that the device was given, so that the texts agree with it.
    services::strings().Select(services::strings().IndexOf(options.systemLanguage));
}
