#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/catalogue.h"

/// One object of a template or scene, with everything that it extends merged in.
struct Blueprint {
    /// `kind` says where the document's own `extends` is looked for; its children always extend templates.
    static Blueprint Expand(const Node& document, const AssetKind& kind);

    std::string name;
    SourceLocation source;
    Node properties;  // active, tag, layer, position, rotation, scale, rect
    std::vector<Node::Entry> components;
    std::vector<Blueprint> children;
    std::vector<std::string_view> rootOfFiles;  // a path that begins with '/' in one of these files starts here
};
