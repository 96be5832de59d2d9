#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/content/catalogue.h"
#include "platform/content/templates.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/operation.h"

/// A loaded picture, mesh, clip or the like, shared by its users. A type of asset offers
///     static constexpr AssetKind kKind{"pictures", ".svg", ".png"};
///     static Asset<Sprite> Load(const AssetFile& file);
/// As a described field it is written as its address, and loaded with the template.
template <class T>
using Asset = std::shared_ptr<const T>;

/// What loading a `T` yields: a template is a dormant `SceneObject` to clone, anything else an `Asset`.
template <class T>
using Loaded = std::conditional_t<std::same_as<T, SceneObject>, Ref<SceneObject>, Asset<T>>;

/// How the addresses of several labels are joined.
enum class MergeMode { UseFirst, Union, Intersection };

namespace content {

template <class T>
constexpr const AssetKind& KindOf() {
    if constexpr (std::same_as<T, SceneObject>) {
        return kTemplateKind;
    } else {
        return T::kKind;
    }
}

namespace detail {
using Loader = std::shared_ptr<const void> (*)(const AssetFile&);
std::shared_ptr<const void> LoadShared(const std::type_info& type, const AssetKind& kind, std::string_view address,
                                       Search search, Loader loader);
std::vector<std::string> SelectAddresses(const std::vector<std::string>& keys, MergeMode mode, const AssetKind& kind);
void LogFailedLoad(const std::exception& error);

/// Does `work` early in the next frame. A failure is logged and fails the operation.
template <class Result, class Work>
Operation<Result> Defer(Work work) {
    Operation<Result> operation;
    frame_loop::Post([operation, work] {
        Result result;
        try {
            result = work();
        } catch (const std::exception& error) {
            LogFailedLoad(error);
            return operation.Fail(error.what());
        }
        operation.Succeed(std::move(result));
    });
    return operation;
}
}  // namespace detail

template <class T>
bool Exists(std::string_view address) {
    return Locate(KindOf<T>(), address).has_value();
}

/// Loads at once, or finds what is loaded already. Throws a `ContentError`.
template <class T>
Loaded<T> Load(std::string_view address, Search search = Search::Everywhere) {
    if constexpr (std::same_as<T, SceneObject>) {
        return LoadTemplate(address, search);
    } else {
        constexpr detail::Loader loader = [](const AssetFile& file) -> std::shared_ptr<const void> {
            return T::Load(file);
        };
        return std::static_pointer_cast<const T>(detail::LoadShared(typeid(T), T::kKind, address, search, loader));
    }
}

/// The same from the built-in resources, which no download replaces.
template <class T>
Loaded<T> LoadResource(std::string_view address) {
    return Load<T>(address, Search::BuiltIn);
}

/// Finishes in the next frame. A missing or damaged file is logged and fails the operation.
template <class T>
Operation<Loaded<T>> LoadAsync(std::string address) {
    return detail::Defer<Loaded<T>>([address] { return Load<T>(address); });
}

/// Loads what the keys (labels or addresses) select, calling `onEach` as each asset arrives.
template <class T>
Operation<std::vector<Loaded<T>>> LoadAllAsync(std::vector<std::string> keys, Callback<Loaded<T>> onEach = nullptr,
                                               MergeMode mode = MergeMode::Union) {
    return detail::Defer<std::vector<Loaded<T>>>([keys, onEach, mode] {
        std::vector<Loaded<T>> assets;
        for (const std::string& address : detail::SelectAddresses(keys, mode, KindOf<T>())) {
            assets.push_back(Load<T>(address));
            onEach(assets.back());
        }
        return assets;
    });
}

/// Loads a template and clones it, in the next frame. Fails without a clone when the scene is unloaded before then.
Operation<Ref<SceneObject>> InstantiateAsync(std::string address, Placement placement = {});

/// Drops the assets that nothing holds. Every scene load does this.
void UnloadUnused();

}  // namespace content

/// The address of an asset that is loaded later. Reading it from content checks that the file exists.
template <class T = SceneObject>
struct AssetReference {
    explicit operator bool() const { return !address.empty(); }
    Loaded<T> Load() const { return content::Load<T>(address); }
    Operation<Loaded<T>> LoadAsync() const { return content::LoadAsync<T>(address); }
    Operation<Ref<SceneObject>> InstantiateAsync(Placement placement = {}) const
        requires std::same_as<T, SceneObject>
    {
        return content::InstantiateAsync(address, placement);
    }

    std::string address;
};

namespace content::detail {
/// The node's text, which must be the address of an existing file.
const std::string& CheckedAddress(const Node& node, const AssetKind& kind);
}  // namespace content::detail

template <class T>
struct Codec<AssetReference<T>> {
    static void Read(AssetReference<T>& value, const Node& node, const ReadContext&) {
        value.address = node ? content::detail::CheckedAddress(node, content::KindOf<T>()) : std::string();
    }
};

template <class T>
struct Codec<Asset<T>> {
    static void Read(Asset<T>& value, const Node& node, const ReadContext&) {
        value = node ? content::Load<T>(content::detail::CheckedAddress(node, T::kKind)) : nullptr;
    }
};
