#pragma once

#include <memory>

#include "platform/services/ads.h"
#include "platform/services/analytics.h"
#include "platform/services/cloud.h"
#include "platform/services/device.h"
#include "platform/services/downloads.h"
#include "platform/services/key_value_store.h"
#include "platform/services/localization.h"
#include "platform/services/remote_config.h"
#include "platform/services/settings.h"

class ComponentRegistry;

/// What the game uses of the world outside it. The application fills `Global<ServiceSet>()` before the first scene.
/// Main thread only: every result arrives early in a later frame.
struct ServiceSet {
    ServiceSettings settings;
    std::string settingsError;  // why the player's settings file is not used, with its name and line
    std::unique_ptr<Device> device;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<Downloads> downloads;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<CloudSave> cloud;
    std::unique_ptr<GameServices> games;
};

/// Each throws when the application has not chosen that service.
namespace services {

const ServiceSettings& settings();
/// Empty when the player's settings file is read, or there is none.
const std::string& settingsError();
Device& device();
KeyValueStore& store();
Localization& strings();
RemoteConfig& remoteConfig();
Downloads& downloads();
Analytics& analytics();
AdNetwork& ads();
CloudSave& cloud();
GameServices& games();

/// Registers the services' components.
void Install(ComponentRegistry& registry);

}  // namespace services
