/*
 * Turns model recipes and finished model files into a .glb and a JSON template each. A recipe goes
 * through ModelLibrary::Build and WriteModel; a finished file is passed on byte for byte and read
 * only to derive its template. Both paths meet in WriteTemplate, which picks the renderer and
 * nests the flat bone list into a tree.
 */
#include "bake/models/models.h"

#include "bake/models/model_library.h"

namespace bake {
namespace {

Node Numbers(const Vector3& v, const SourceLocation& where) {
    const auto number = [&](float value) { return Node::Scalar(fmt::format("{:.4f}", value), where); };
    return Node::List({number(v.x), number(v.y), number(v.z)}, where);
}

// Walks the flat list recursively, with -1 as the parent of the top bones. The scan starts just
// after the parent, so a bone is found only when it stands later than its parent, as the parent
// lookup in Rig::Read demands.
Node Children(const std::vector<gltf::Bone>& bones, int parent, const SourceLocation& where) {
    std::vector<Node> children;
    for (int i = parent + 1; i < static_cast<int>(bones.size()); ++i) {
        const gltf::Bone& bone = bones[i];
        if (bone.parent != parent) continue;
        children.push_back(Node::Map({{"name", Node::Scalar(bone.name, where)},
                                      {"position", Numbers(bone.position, where)},
                                      {"rotation", Numbers(math::EulerAngles(bone.rotation), where)},
                                      {"scale", Numbers(bone.scale, where)},
                                      {"children", Children(bones, i, where)}},
                                     where));
    }
    return Node::List(std::move(children), where);
}

void WriteTemplate(Job& job, const std::string& address, const gltf::Model& model) {
    const SourceLocation where(job.name());
    // Joints or blend shapes deform the mesh, so either one calls for the skinned renderer.
    const bool rigid = model.mesh.joints.empty() && model.mesh.blendShapes.empty();
    const Node renderer = Node::Map({{"mesh", Node::Scalar(address, where)}}, where);
    job.WriteDocument(
        fmt::format("templates/models/{}.json", address),
        Node::Map({{"components", Node::Map({{rigid ? "MeshRenderer" : "SkinnedMeshRenderer", renderer}}, where)},
                   {"children", Children(model.bones, -1, where)}},
                  where));
}

}  // namespace

void WriteModel(Job& job, const std::string& address, const gltf::Model& model) {
    job.Write(fmt::format("models/{}.glb", address), gltf::WriteModel(model));
    WriteTemplate(job, address, model);
}

void BakeModels(Job& job) {
    const Node document = job.ReadYaml(job.name());
    ModelLibrary library(job);
    library.Add(document);
    // A document with parts or extends is itself one model and takes the job's own address; any
    // other is a collection whose entries get an address each.
    if (document["parts"] || document["extends"]) return WriteModel(job, job.address(), library.Build(document));

    document.AllowOnly({"include", "palette", "kits", "models"});
    for (const auto& [name, model] : document["models"].entries()) {
        // A finished file takes the place of its recipe.
        const std::string address = AddressBeside(job, name);
        if (!job.Exists(fmt::format("models/{}.glb", address))) WriteModel(job, address, library.Build(model));
    }
}

void BakeModelFile(Job& job) {
    const std::string bytes = job.ReadBytes(job.name());
    WriteTemplate(job, job.address(), gltf::ReadModel(bytes, job.name()));
    job.Write(job.name(), bytes);
}

}  // namespace bake
