#pragma once

#include <string_view>

#include "platform/content/catalogue.h"
#include "platform/scene/scene.h"

// Templates and scenes are trees of objects; docs/content.md describes how they are written.
namespace content {

inline constexpr AssetKind kTemplateKind{"templates", ".json"};
inline constexpr AssetKind kSceneKind{"scenes", ".json"};

/// The template's objects, built once and dormant: they belong to no scene, never wake, and are there to be cloned
/// with `Instantiate`. Throws a `ContentError`.
Ref<SceneObject> LoadTemplate(std::string_view address, Search search = Search::Everywhere);

/// Builds a dormant tree from a template or scene document. Throws a `ContentError` and leaves nothing behind.
Ref<SceneObject> BuildDormant(const Node& document, const AssetKind& kind = kTemplateKind);

}  // namespace content
