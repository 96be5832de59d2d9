/*
 * Looks texts up by key in the interface and description tables of the platform's string service,
 * where the language is also selected; a miss shows the key instead of failing.
 */
#include "foundation/device/localize_manager.h"

#include "platform/services/services.h"

namespace {

std::string Lookup(std::string_view table, std::string_view key) {
    const std::string* text = services::strings().Find(table, key);
    return text ? *text : fmt::format("{}:Null", key);
}

}  // namespace

std::string LocalizeManager::GetUIValue(std::string_view key) const {
    return Lookup(kInterfaceTable, key);
}

std::string LocalizeManager::GetDescValue(std::string_view key) const {
    return Lookup(kDescriptionTable, key);
}

void LocalizeManager::SetLanguae(int index) {
    services::strings().Select(index);
}
