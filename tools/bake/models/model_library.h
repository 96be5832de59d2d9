#pragma once

#include "bake/models/library.h"
#include "bake/models/rig.h"

namespace bake {

/// Builds the models of the files under models/ that have been included. docs/content.md describes the recipes.
class ModelLibrary : public Library {
public:
    explicit ModelLibrary(Job& job) : Library(job, "models", {"palette", "kits", "models"}) {}

    /// `model` is the name of a model or kit, or a definition.
    gltf::Model Build(const Node& model) const;
    Rig RigOf(const Node& model) const;
    /// The definition with all that it extends merged in. Its `parts` are a list of what each of them had there.
    Node Resolve(const Node& model, int depth = 0) const;
};

}  // namespace bake
