/*
 * Turns addresses and labels into loaded assets and clones. A load looks in the cache first; on a
 * miss it finds the file through Require and runs the type's loader on it. The cache holds a share
 * of what it keeps, so an asset nobody uses stays loaded until UnloadUnused runs.
 */
#include "platform/content/assets.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <typeindex>

#include "platform/content/scenes.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"

namespace content {
namespace {

struct AssetCache {
    std::map<std::tuple<std::type_index, Search, std::string>, std::shared_ptr<const void>> assets;
};

}  // namespace

std::shared_ptr<const void> detail::LoadShared(const std::type_info& type, const AssetKind& kind,
                                               std::string_view address, Search search, Loader loader) {
    std::shared_ptr<const void>& asset = Global<AssetCache>().assets[{type, search, std::string(address)}];
    // When Require or the loader throws, the entry stays null and the next call tries again.
    if (!asset) asset = loader(Require(kind, address, search));
    return asset;
}

std::vector<std::string> detail::SelectAddresses(const std::vector<std::string>& keys, MergeMode mode,
                                                 const AssetKind& kind) {
    std::vector<std::string> selected;
    const auto holds = [](const auto& list, const std::string& address) {
        return std::find(list.begin(), list.end(), address) != list.end();
    };
    for (const std::string& key : keys) {
        std::vector<std::string> addresses;
        for (const std::string& name : AddressesWithLabel(key, kind)) addresses.push_back(Require(kind, name).address);
        if (!Project()["labels"][key]) addresses.push_back(Require(kind, key).address);

        if (mode == MergeMode::UseFirst) return addresses;
        // The first key fills the selection through the loop below, and later keys only narrow it.
        // Comparing positions instead of text keeps this right when a key is repeated.
        if (mode == MergeMode::Intersection && &key != &keys.front()) {
            std::erase_if(selected, [&](const std::string& address) { return !holds(addresses, address); });
            continue;
        }
        for (const std::string& address : addresses) {
            if (!holds(selected, address)) selected.push_back(address);
        }
    }
    return selected;
}

void detail::LogFailedLoad(const std::exception& error) {
    Log::Error("{}", error.what());
}

const std::string& detail::CheckedAddress(const Node& node, const AssetKind& kind) {
    if (!Locate(kind, node.text())) node.Fail(fmt::format("there is no {}/{}", kind.folder, node.text()));
    return node.text();
}

Operation<Ref<SceneObject>> InstantiateAsync(std::string address, Placement placement) {
    Operation<Ref<SceneObject>> operation;
    const auto finish = [operation, placement, home = scene::Active()](const Operation<Ref<SceneObject>>& load) {
        if (!load.Succeeded()) return operation.Fail(load.error());
        // The scene that was active at the call, or the parent asked for, may be gone by the time
        // the load completes. A parent that was never assigned is no failure.
        if (!home || (placement.parent.assigned() && !placement.parent)) return operation.Fail("its place is gone");
        operation.Succeed(Instantiate(load.result(), placement));
    };
    LoadAsync<SceneObject>(std::move(address)).OnCompleted(Unowned(finish));
    return operation;
}

void UnloadUnused() {
    // A count of one is the cache's own share; a null entry left by a failed load counts zero.
    std::erase_if(Global<AssetCache>().assets, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

}  // namespace content
