/*
 * Gives the game one access point to its outside services. The accessors read the shared
 * `ServiceSet`, which the application has to fill first.
 */
#include "platform/services/services.h"

#include "platform/core/process_state.h"
#include "platform/services/localized_text.h"
#include "platform/services/overlay_games.h"
#include "platform/services/placard_ads.h"

namespace services {
namespace {

template <class T>
T& Chosen(const std::unique_ptr<T>& service) {
    // Turns a forgotten choice into an error that names the missing type, where dereferencing the
    // null pointer would be undefined.
    if (!service) throw std::logic_error(fmt::format("The application has chosen no {}", TypeName(typeid(T))));
    return *service;
}

ServiceSet& All() {
    return Global<ServiceSet>();
}

}  // namespace

const ServiceSettings& settings() {
    return All().settings;
}

const std::string& settingsError() {
    return All().settingsError;
}

Device& device() {
    return Chosen(All().device);
}

KeyValueStore& store() {
    return Chosen(All().store);
}

Localization& strings() {
    // Comes from its own global, not the set, so the application does not choose it and no check
    // is needed.
    return Global<Localization>();
}

RemoteConfig& remoteConfig() {
    return Chosen(All().remoteConfig);
}

Downloads& downloads() {
    return Chosen(All().downloads);
}

Analytics& analytics() {
    return Chosen(All().analytics);
}

AdNetwork& ads() {
    return Chosen(All().ads);
}

CloudSave& cloud() {
    return Chosen(All().cloud);
}

GameServices& games() {
    return Chosen(All().games);
}

void Install(ComponentRegistry& registry) {
    // These are the component types that the label, ad and overlay code define.
    registry.Add<LocalizedText, AdPlacard, RecordsOverlay, RecordRow>();
}

}  // namespace services
