/*
 * Turns a model or an animation clip into the bytes of a binary glTF file. WriteModel adds the
 * bones as nodes, then the mesh, then the skin, whose joints are looked up by name among those
 * nodes. WriteClip gives each track a channel and a sampler, and adds a node for a target the
 * first time a track names it. Both fill one Writer, which appends all vertex, index and key data
 * to a single buffer and hands back accessor indices, and both end with Bytes.
 */
#include <sstream>

#include <tiny_gltf.h>

#include "platform/gltf/conventions.h"
#include "platform/gltf/gltf.h"

namespace gltf {
namespace {

template <glm::length_t N>
std::vector<double> Doubles(const glm::vec<N, float>& v) {
    // Pointers do not convert to double, so the braces pick the iterator-range constructor: N
    // floats, each widened, and not a list of two.
    return {&v[0], &v[0] + N};
}

class Writer {
public:
    Writer() {
        file.asset.generator = "bake";
        // Store and AddNode index buffer 0 and scene 0 without a check, so both must exist from
        // the start.
        file.buffers.emplace_back();
        file.scenes.emplace_back();
        file.defaultScene = 0;
    }

    /// Stores what `convert` makes of each item, and returns the accessor.
    template <class Items, class Convert>
    int Store(const Items& items, int type, int componentType, Convert convert, bool normalized = false) {
        std::vector<unsigned char>& data = file.buffers[0].data;
        tinygltf::BufferView& view = file.bufferViews.emplace_back();
        view.buffer = 0;
        // Each view starts where the last one ended: three positions fill bytes 0 to 35, so their
        // normals start at 36. Elements are multiples of four bytes long, which keeps every offset
        // aligned too.
        view.byteOffset = data.size();
        for (const auto& item : items) {
            const auto value = convert(item);
            static_assert(sizeof(value) % 4 == 0, "glTF aligns every element to four bytes");
            // The value is copied as it lies in memory, so what `convert` returns must have
            // exactly the component layout that `type` and `componentType` declare, with no
            // padding.
            const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
            data.insert(data.end(), bytes, bytes + sizeof(value));
        }
        view.byteLength = data.size() - view.byteOffset;

        tinygltf::Accessor& accessor = file.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(file.bufferViews.size()) - 1;
        accessor.type = type;
        accessor.componentType = componentType;
        accessor.count = items.size();
        accessor.normalized = normalized;
        return static_cast<int>(file.accessors.size()) - 1;
    }

    template <class Items, class Convert>
    int StoreFloats(const Items& items, int type, Convert convert) {
        return Store(items, type, TINYGLTF_COMPONENT_TYPE_FLOAT, convert);
    }

    /// Positions must state their range.
    template <class Items, class Convert>
    int StorePositions(const Items& items, Convert position) {
        const auto convert = [&](const auto& item) { return OtherHand(std::invoke(position, item)); };
        // The range is taken after conversion, because negating an axis swaps its ends: 1 to 3
        // becomes -3 to -1. The first item seeds it, so `items` must not be empty.
        Bounds range{convert(items.front()), convert(items.front())};
        for (const auto& item : items) range.Include(convert(item));
        const int accessor = StoreFloats(items, TINYGLTF_TYPE_VEC3, convert);
        file.accessors[accessor].minValues = Doubles(range.min);
        file.accessors[accessor].maxValues = Doubles(range.max);
        return accessor;
    }

    // A negative parent makes the node a root of the scene; any other must be the index of a node
    // already added. The vector may move as it grows, so a reference to a node does not outlast
    // the next call.
    int AddNode(const std::string& name, int parent = -1) {
        const int index = static_cast<int>(file.nodes.size());
        file.nodes.emplace_back().name = name;
        (parent < 0 ? file.scenes[0].nodes : file.nodes[parent].children).push_back(index);
        return index;
    }

    // Gives the first node of that name, or -1 if there is none.
    int FindNode(const std::string& name) const {
        const auto found = std::ranges::find(file.nodes, name, &tinygltf::Node::name);
        return found == file.nodes.end() ? -1 : static_cast<int>(found - file.nodes.begin());
    }

    std::string Bytes() const {
        std::ostringstream stream;
        // The flags ask for no pretty printing and for the binary container, which holds the JSON
        // and the buffer together.
        tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, stream, false, true);
        return stream.str();
    }

    tinygltf::Model file;
};

// glTF takes vertex colours as linear, so red, green and blue are converted while alpha is only
// rescaled: an alpha of 128 becomes 128 / 255 * 65535 = 32896. Sixteen bits keep dark shades apart
// that would merge in eight once linear.
std::array<uint16_t, 4> LinearColor(const Mesh::Vertex& vertex) {
    std::array<uint16_t, 4> color{};
    for (size_t i = 0; i < color.size(); ++i) {
        const float value = vertex.color[i] / 255.0f;
        color[i] = static_cast<uint16_t>(std::lround((i < 3 ? ToLinear(value) : value) * 65535.0f));
    }
    return color;
}

tinygltf::Mesh StoreMesh(Writer& writer, const Mesh& mesh) {
    using Vertex = Mesh::Vertex;
    tinygltf::Mesh stored;
    tinygltf::Primitive& primitive = stored.primitives.emplace_back();
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    auto& attributes = primitive.attributes;
    attributes["POSITION"] = writer.StorePositions(mesh.vertices, &Vertex::position);
    attributes["NORMAL"] =
        writer.StoreFloats(mesh.vertices, TINYGLTF_TYPE_VEC3, [](const Vertex& v) { return OtherHand(v.normal); });
    attributes["COLOR_0"] =
        writer.Store(mesh.vertices, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, LinearColor, true);
    attributes[kGlowAttribute] = writer.StoreFloats(mesh.vertices, TINYGLTF_TYPE_SCALAR, std::mem_fn(&Vertex::glow));
    if (!mesh.joints.empty()) {
        constexpr int kByte = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
        // Joints stay whole numbers, as they index the skin's joint list. Weights are normalized,
        // so that a byte of 255 reads as 1.0.
        attributes["JOINTS_0"] = writer.Store(mesh.vertices, TINYGLTF_TYPE_VEC4, kByte, std::mem_fn(&Vertex::joints));
        attributes["WEIGHTS_0"] =
            writer.Store(mesh.vertices, TINYGLTF_TYPE_VEC4, kByte, std::mem_fn(&Vertex::weights), true);
    }

    std::vector<uint32_t> indices = mesh.indices;
    // Changing the hand of the coordinates turns triangles inside out, so each one's last two
    // corners are swapped: 0, 1, 2 becomes 0, 2, 1. Writing the bound as `i + 2` keeps an empty
    // list from wrapping around.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    primitive.indices =
        writer.Store(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, std::identity());

    // glTF has no field for the names of morph targets, so they go into the extras under the
    // customary `targetNames`, in the same order as the targets.
    tinygltf::Value::Array names;
    for (const Mesh::BlendShape& shape : mesh.blendShapes) {
        primitive.targets.push_back({{"POSITION", writer.StorePositions(shape.offsets, std::identity())}});
        names.emplace_back(shape.name);
    }
    if (!names.empty())
        stored.extras = tinygltf::Value(tinygltf::Value::Object{{"targetNames", tinygltf::Value(names)}});
    return stored;
}

tinygltf::Skin StoreSkin(Writer& writer, const Mesh& mesh) {
    tinygltf::Skin skin;
    // Keeps the order of `mesh.joints`, which the matrices below share. The bones must already be
    // nodes, or FindNode gives -1.
    for (const Mesh::Joint& joint : mesh.joints) skin.joints.push_back(writer.FindNode(joint.name));
    skin.inverseBindMatrices = writer.StoreFloats(
        mesh.joints, TINYGLTF_TYPE_MAT4, [](const Mesh::Joint& joint) { return OtherHand(joint.inverseBind); });
    return skin;
}

/// Returns the name of the animated path and the accessor of the values.
std::pair<std::string, int> StoreValues(Writer& writer, const AnimationClip::Track& track) {
    const auto vectors = [&](auto convert) { return writer.StoreFloats(track.values, TINYGLTF_TYPE_VEC3, convert); };
    switch (track.property) {
        case AnimationClip::Property::Position:
            return {"translation", vectors([](const Vector4& v) { return OtherHand(Vector3(v)); })};
        case AnimationClip::Property::Scale: return {"scale", vectors([](const Vector4& v) { return Vector3(v); })};
        // glTF cannot animate transparency by itself, so alpha travels as a uniform scale: 0.5 is
        // stored as (0.5, 0.5, 0.5).
        case AnimationClip::Property::Alpha: return {"scale", vectors([](const Vector4& v) { return Vector3(v.x); })};
        case AnimationClip::Property::Rotation: break;
    }
    // Only rotations get here. The four numbers become a quaternion for the change of hand and go
    // back to x, y, z, w, the order that glTF expects.
    return {"rotation", writer.StoreFloats(track.values, TINYGLTF_TYPE_VEC4,
                                           [](const Vector4& v) { return ToXyzw(OtherHand(FromXyzw(v))); })};
}

}  // namespace

std::string WriteModel(const Model& model) {
    Writer writer;
    // The bones are the first nodes of an empty file, so a bone's index is also its node's and
    // `bone.parent` can be used as it stands. Parents must therefore come before their children.
    for (const Bone& bone : model.bones) {
        tinygltf::Node& node = writer.file.nodes[writer.AddNode(bone.name, bone.parent)];
        node.translation = Doubles(OtherHand(bone.position));
        node.rotation = Doubles(ToXyzw(OtherHand(bone.rotation)));
        node.scale = Doubles(bone.scale);
    }
    writer.file.meshes.push_back(StoreMesh(writer, model.mesh));
    if (!model.mesh.joints.empty()) writer.file.skins.push_back(StoreSkin(writer, model.mesh));

    tinygltf::Node& body = writer.file.nodes[writer.AddNode("Mesh")];
    body.mesh = 0;
    // -1 is the library's mark for no skin; otherwise this is the one skin stored above.
    body.skin = model.mesh.joints.empty() ? -1 : 0;
    return writer.Bytes();
}

std::string WriteClip(const AnimationClip& clip) {
    Writer writer;
    tinygltf::Animation animation;
    // Each track is copied, because the closing key and the suffix below change it.
    for (AnimationClip::Track track : clip.tracks) {
        // A file has no length but that of its tracks.
        if (track.times.back() < clip.length) {
            // Repeating the last value holds the pose: keys at 0 and 1 in a clip of length 2 gain
            // a third at 2 that equals the second. The track needs at least one key.
            track.times.push_back(clip.length);
            track.values.push_back(track.values.back());
        }
        // The suffix gives alpha a node of its own, so that its scale does not clash with a real
        // scale track on the same target.
        if (track.property == AnimationClip::Property::Alpha) track.target += kAlphaSuffix;

        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        channel.sampler = static_cast<int>(animation.samplers.size());
        // Tracks of one target share its node, so only the first of them adds it.
        channel.target_node = writer.FindNode(track.target);
        if (channel.target_node < 0) channel.target_node = writer.AddNode(track.target);

        tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
        sampler.input = writer.StoreFloats(track.times, TINYGLTF_TYPE_SCALAR, std::identity());
        // glTF requires the range of a sampler's input. The first and last key give it as long as
        // the times ascend.
        writer.file.accessors[sampler.input].minValues = {track.times.front()};
        writer.file.accessors[sampler.input].maxValues = {track.times.back()};
        std::tie(channel.target_path, sampler.output) = StoreValues(writer, track);
    }
    writer.file.animations.push_back(std::move(animation));
    return writer.Bytes();
}

}  // namespace gltf
