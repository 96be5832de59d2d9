#pragma once

#include <string>
#include <string_view>

#include "platform/content/catalogue.h"
#include "platform/core/node.h"

namespace content {

/// The baked form of a document: JSON that keeps the source file and each value's line.
std::string WriteDocument(const Node& root);
Node ParseDocument(std::string_view json, std::string_view fileName);

/// The document in a baked file, as it was written. Read once and kept.
Node ReadDocument(const AssetFile& file);

/// The document at the address, with what it `extends` (another of the same kind) merged in and its `params` filled.
Node LoadDocument(const AssetKind& kind, std::string_view address);

/// The file that an `extends` names. `chain` holds the addresses that led here, to catch a circle.
AssetFile LocateBase(const AssetKind& kind, const Node& extends, const std::vector<std::string>& chain);

Node Without(const Node& map, std::initializer_list<std::string_view> keys);

/// Maps other than curves are merged key by key; anything else in `over` replaces what `base` has.
Node Merge(const Node& base, const Node& over);

/// Replaces each value `$name` and each `${name}` inside a text by the entry of `arguments`, or else by the default in
/// the document's `params`. An argument that the document does not declare is passed on to what it extends.
Node FillParameters(const Node& document, const Node& arguments);

/// The items of a list, or the one value that stands in its place.
inline std::span<const Node> OneOrMany(const Node& node) {
    return !node || node.IsList() ? node.items() : std::span(&node, 1);
}

}  // namespace content
