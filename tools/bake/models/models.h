#pragma once

#include "bake/bake.h"
#include "platform/gltf/gltf.h"

namespace bake {

/// Writes models/ADDRESS.glb, and the template models/ADDRESS that shows it and holds its bones.
void WriteModel(Job& job, const std::string& address, const gltf::Model& model);

/// models/*.yaml
void BakeModels(Job& job);
/// models/*.glb
void BakeModelFile(Job& job);

}  // namespace bake
