/*
 * Keeps the project's layer and tag names and turns layer names into indices and bit masks. A
 * layer's index is its position in the defined list, and that index is also its bit in a
 * `LayerMask`.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/process_state.h"

namespace {

// One layer for each bit of `LayerMask::bits`, which keeps the shifts by a layer's index below 32.
constexpr size_t kMostLayers = 32;

struct LayerNames {
    std::vector<std::string> layers{"Default"};
    std::vector<std::string> tags;
};

}  // namespace

namespace layers {

void Define(std::vector<std::string> layerNames, std::vector<std::string> tagNames) {
    if (layerNames.empty() || layerNames.size() > kMostLayers) throw std::runtime_error("there must be 1 to 32 layers");
    // Replaces both lists whole, so indices, masks and references from `Name` that were obtained
    // earlier no longer hold.
    Global<LayerNames>() = {std::move(layerNames), std::move(tagNames)};
}

int Find(std::string_view layerName) {
    const std::vector<std::string>& names = Global<LayerNames>().layers;
    const auto found = std::find(names.begin(), names.end(), layerName);
    return found != names.end() ? static_cast<int>(found - names.begin()) : -1;
}

int Index(std::string_view layerName) {
    const int layer = Find(layerName);
    if (layer < 0) throw std::invalid_argument(fmt::format("there is no layer '{}'", layerName));
    return layer;
}

int Read(const Node& name) {
    const int layer = Find(name.text());
    // Reports through the node, where `Index` throws `std::invalid_argument`.
    if (layer < 0) name.Fail(fmt::format("there is no layer '{}'", name.text()));
    return layer;
}

const std::string& Name(int layer) {
    // `at` throws for an index out of range, and so for the -1 of a failed `Find` too.
    return Global<LayerNames>().layers.at(layer);
}

bool IsTag(std::string_view tagName) {
    const std::vector<std::string>& tags = Global<LayerNames>().tags;
    return std::find(tags.begin(), tags.end(), tagName) != tags.end();
}

}  // namespace layers

LayerMask LayerMask::Of(std::initializer_list<std::string_view> layerNames) {
    LayerMask mask;
    for (const std::string_view name : layerNames) mask.bits |= 1u << layers::Index(name);
    return mask;
}

void Codec<LayerMask>::Read(LayerMask& value, const Node& node, const ReadContext&) {
    value = {};
    // A single name is treated as a list of one. Layers 0 and 3 give 1 | 8 = 9, and an empty list
    // gives an empty mask. "Everything" is tested before the lookup and sets all 32 bits, defined
    // or not.
    for (const Node& name : node.IsScalar() ? std::span(&node, 1) : node.items()) {
        value.bits |= name.text() == "Everything" ? LayerMask::Everything().bits : 1u << layers::Read(name);
    }
}
