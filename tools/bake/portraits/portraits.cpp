/*
 * Poses models on the CPU and paints them into PNG pictures. One Studio serves a whole document,
 * so its pictures share the model and clip libraries. For each picture the mesh is skinned and
 * joined with what it holds, turned to the view, fitted to the picture in pixels and handed to
 * Rasterize. The turn comes before the fitting, because the zoom and centre are taken from the
 * bounds of the turned mesh.
 */
#include "bake/portraits/portraits.h"

#include "bake/clips/figure_solver.h"
#include "bake/clips/timeline.h"
#include "bake/models/mesh_builder.h"
#include "bake/models/model_library.h"
#include "bake/portraits/rasterizer.h"
#include "platform/content/document.h"
#include "platform/core/codec.h"

namespace bake {
namespace {

// Leaves a margin of 3% on either side along the tighter axis.
constexpr float kFilledShare = 0.94f;
constexpr int kLargestSide = 2048;
constexpr Vector3 kFaceAboveNeck{0.0f, 0.15f, 0.0f};

// Blends the matrices of four joints by weight, where a byte of 255 counts as 1. Weights that add
// up to less would pull the vertex towards the origin. Only vertices change; the bounds stay those
// of the unposed mesh.
Mesh Skinned(Mesh mesh, const std::vector<Matrix4>& bones) {
    for (Mesh::Vertex& vertex : mesh.vertices) {
        Matrix4 matrix(0.0f);
        for (int i = 0; i < 4; ++i) {
            matrix +=
                bones[vertex.joints[i]] * mesh.joints[vertex.joints[i]].inverseBind * (vertex.weights[i] / 255.0f);
        }
        vertex.position = matrix * Vector4(vertex.position, 1.0f);
        vertex.normal = glm::mat3(matrix) * vertex.normal;
    }
    return mesh;
}

Mesh Transformed(const Mesh& mesh, const Matrix4& matrix) {
    MeshBuilder builder;
    builder.Append(mesh, matrix);
    return builder.Finish();
}

class Studio {
public:
    Studio(Job& job, const Node& document) : m_models(job), m_clips(job) {
        m_models.Include(document["models"]);
        m_clips.Include(document["clips"]);
    }

    Picture Paint(const Node& portrait) const {
        portrait.AllowOnly({"model", "pose", "clip", "time", "hold", "size", "view", "bust"});
        const auto size = portrait.Get("size", Vector2(256.0f));
        if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide)
            portrait["size"].Fail("a side is 1 to 2048 pixels");

        Vector3 face;
        const auto view = portrait.Get("view", Vector3(25.0f, 10.0f, 0.0f));
        // Applied from right to left: first round the vertical axis, then the tilt, then the roll.
        // The default view of 25, 10, 0 turns by 155 degrees and tilts by -10.
        const Quaternion turn =
            math::Euler(0, 0, view.z) * math::Euler(-view.y, 0, 0) * math::Euler(0, 180.0f - view.x, 0);
        // Posed also sets the face, so it must run before the middle is chosen. The face is not
        // turned yet, hence the turn there.
        const Mesh mesh = Transformed(Posed(portrait, face), glm::mat4_cast(turn));

        const Vector2 room = size / Vector2(mesh.bounds.size());
        const Node& bust = portrait["bust"];
        // A bust is the height in model units that fills the picture: 0.5 in 256 pixels gives a
        // zoom of 512. Otherwise the whole mesh must fit: 1 wide and 2 high in 256x256 leaves room
        // for 256 and 128, so the zoom is 128 * 0.94, about 120.
        const float zoom = bust ? size.y / bust.As<float>() : std::min(room.x, room.y) * kFilledShare;
        const Vector3 middle = bust ? turn * face : mesh.bounds.center();
        const Matrix4 toPixels =
            math::Compose(Vector3(size * 0.5f, 0.0f) - middle * zoom, math::kIdentity, Vector3(zoom));
        return Rasterize(Transformed(mesh, toPixels), static_cast<int>(size.x), static_cast<int>(size.y));
    }

private:
    /// The model in its pose, with what it holds.
    Mesh Posed(const Node& portrait, Vector3& face) const {
        const Node& name = portrait.Require("model");
        Mesh mesh = m_models.Build(name).mesh;
        // A model without joints is returned as built, before its pose, clip or held things are
        // read.
        if (mesh.joints.empty()) return mesh;

        // A clip takes precedence over a pose, and is read at time 0 unless the portrait gives
        // one.
        const Rig rig = m_models.RigOf(name);
        const Pose pose = portrait["clip"] ? Timeline(m_clips, &rig, portrait["clip"]).At(portrait.Get("time", 0.0f))
                                           : PoseReader(m_clips, &rig).Read(portrait["pose"]);
        const std::vector<Matrix4> bones = gltf::ModelMatrices(SolveFigure(rig, pose));
        face = bones[rig.Require("Head", false, name)] * Vector4(kFaceAboveNeck, 1.0f);

        MeshBuilder builder;
        builder.Append(Skinned(mesh, bones), Matrix4(1.0f));
        for (const auto& [socket, held] : portrait["hold"].entries()) {
            // A held model is not skinned; it follows the joint of its socket rigidly.
            builder.Append(m_models.Build(held).mesh, bones[rig.Require(socket, false, held)]);
        }
        return builder.Finish();
    }

    ModelLibrary m_models;
    ClipLibrary m_clips;
};

}  // namespace

void BakePortraits(Job& job) {
    const Node document = job.ReadYaml(job.name());
    document.AllowOnly({"models", "clips", "all", "pictures"});
    const Studio studio(job, document);
    for (const auto& [address, portrait] : document.Require("pictures").entries()) {
        // Merging comes before Paint checks the keys, so those under "all" must be ones that a
        // portrait allows.
        const Picture picture = studio.Paint(document["all"] ? content::Merge(document["all"], portrait) : portrait);
        job.Write(fmt::format("pictures/{}.png", address), picture.EncodePng());
    }
}

}  // namespace bake
