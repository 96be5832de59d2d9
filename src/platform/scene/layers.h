#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/codec.h"

/// The layers and tags that objects may carry, as content/project.yaml lists them.
namespace layers {

void Define(std::vector<std::string> layerNames, std::vector<std::string> tagNames);
/// -1 for an unknown name. Layer 0 is "Default".
int Find(std::string_view layerName);
/// Throws for an unknown name.
int Index(std::string_view layerName);
/// The layer that content names.
int Read(const Node& name);
const std::string& Name(int layer);
bool IsTag(std::string_view tagName);

}  // namespace layers

/// A set of layers. Content writes a name, a list of names, or "Everything".
struct LayerMask {
    static LayerMask Of(std::initializer_list<std::string_view> layerNames);
    static constexpr LayerMask Everything() { return {~0u}; }

    bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
    bool operator==(const LayerMask&) const = default;

    uint32_t bits = 0;
};

template <>
struct Codec<LayerMask> {
    static void Read(LayerMask& value, const Node& node, const ReadContext& context);
};
