/*
 * Turns the bytes of a binary glTF file into a Model or an AnimationClip. File parses them and
 * offers checked look-ups; ModelReader walks the nodes of one scene depth first, collecting bones
 * and appending each triangle primitive to a single mesh; ReadTrack turns an animation channel
 * into changes from the rest pose. Positions, rotations and matrices change hands as they are
 * taken from the file, so all later arithmetic is in the game's space. Bad content ends in
 * File::Fail, which throws with the file's name.
 */
#include <cstring>
#include <numeric>

#include <tiny_gltf.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/files.h"
#include "platform/core/node.h"
#include "platform/gltf/conventions.h"
#include "platform/gltf/gltf.h"

namespace gltf {
namespace {

// Mesh vertices store a joint in one byte, so 0 to 255 is all that Bind can write.
constexpr size_t kMaxJoints = 256;

// Copying the bytes avoids any demand on their alignment. A normalized integer is divided by its
// type's largest value: an unsigned byte of 255 becomes 1, and a signed byte of -128 gives -128 /
// 127, which is raised to -1.
template <class T>
float Component(const unsigned char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    const auto number = static_cast<float>(value);
    return normalized ? std::max(number / static_cast<float>(std::numeric_limits<T>::max()), -1.0f) : number;
}

// Overwrites the leading components of the default with the numbers there are: an empty list
// returns the default, and three numbers leave its w as it was.
Vector4 VectorOr(const std::vector<double>& numbers, Vector4 vector) {
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) vector[i] = static_cast<float>(numbers[i]);
    return vector;
}

/// A parsed file. The parser checks few of its indices and ranges, so every look-up here does.
class File {
public:
    File(std::string_view bytes, std::string_view name) : m_name(name) {
        tinygltf::TinyGLTF parser;
        // Accepts every image without decoding it, since no texture is used here.
        parser.SetImageLoader([](auto...) { return true; }, nullptr);
        // Everything must be inside the file.
        parser.SetFsCallbacks({});
        std::string error, warning;
        if (!parser.LoadBinaryFromMemory(&data, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned>(bytes.size()))) {
            Fail("not a binary glTF file: " + error.substr(0, error.find('\n')));
        }
    }

    [[noreturn]] void Fail(std::string_view message) const { throw ContentError(SourceLocation(m_name), message); }

    // The parser gives an absent index as -1, so a missing reference fails here just like one past
    // the end.
    template <class T>
    const T& At(const std::vector<T>& items, int index, std::string_view what) const {
        if (index < 0 || static_cast<size_t>(index) >= items.size())
            Fail(fmt::format("there is no {} {}", what, index));
        return items[index];
    }

    /// The elements of an accessor. What an element lacks of four numbers is 1; a matrix is four elements.
    std::vector<Vector4> Elements(int index) const {
        const tinygltf::Accessor& accessor = At(data.accessors, index, "accessor");
        if (accessor.sparse.isSparse) Fail("sparse accessors are not supported");
        const tinygltf::BufferView& view = At(data.bufferViews, accessor.bufferView, "buffer view");
        const std::vector<unsigned char>& buffer = At(data.buffers, view.buffer, "buffer").data;
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        // The helpers return -1 for types they don't know, and a count of 0 would make count - 1
        // wrap. Offsets and count are first compared with the buffer one by one to keep huge
        // values out of the sum. The last element needs its own width, not a whole stride: 3
        // elements of 12 bytes at stride 16 take 2 * 16 + 12 = 44 bytes.
        if (width <= 0 || size <= 0 || stride <= 0 || accessor.count == 0 ||
            std::max({view.byteOffset, accessor.byteOffset, accessor.count}) > buffer.size() ||
            view.byteOffset + accessor.byteOffset + (accessor.count - 1) * stride + static_cast<size_t>(width) * size >
                buffer.size()) {
            Fail(fmt::format("accessor {} lies outside its buffer", index));
        }

        std::vector<Vector4> elements;
        for (size_t i = 0; i < accessor.count; ++i) {
            const unsigned char* bytes = &buffer[view.byteOffset + accessor.byteOffset + i * stride];
            for (int c = 0; c < width; ++c) {
                // Starting from 1 makes a colour stored without alpha opaque.
                if (c % 4 == 0) elements.emplace_back(1.0f);
                elements.back()[c % 4] = Number(accessor, bytes + static_cast<ptrdiff_t>(c) * size);
            }
        }
        return elements;
    }

    /// One element a vertex; `fallback` when the attribute is absent.
    std::vector<Vector4> Attribute(const std::map<std::string, int>& attributes, const std::string& name, size_t count,
                                   const Vector4& fallback) const {
        const auto found = attributes.find(name);
        if (found == attributes.end()) return std::vector<Vector4>(count, fallback);
        std::vector<Vector4> elements = Elements(found->second);
        // Add indexes the result by vertex, so a shorter list would be read past its end.
        if (elements.size() != count) Fail(name + " does not have one value a vertex");
        return elements;
    }

    Bone RestPose(int index) const {
        const tinygltf::Node& node = At(data.nodes, index, "node");
        // Bones, skin joints and animation tracks all take their names from here, so an unnamed
        // node gets the same name in each of them, such as Node7.
        Bone bone{node.name.empty() ? fmt::format("Node{}", index) : node.name};
        if (node.matrix.size() == 16) {
            // The matrix changes hands before it is taken apart: the fourth column is the
            // position, the lengths of the other three are the scale, and the z and y columns give
            // the rotation.
            const Matrix4 m = OtherHand(Matrix4(glm::make_mat4(node.matrix.data())));
            bone.position = m[3];
            bone.scale = {glm::length(m[0]), glm::length(m[1]), glm::length(m[2])};
            bone.rotation = math::LookRotation(m[2], m[1]);
        } else {
            bone.position = OtherHand(Vector3(VectorOr(node.translation, {})));
            bone.rotation = OtherHand(FromXyzw(VectorOr(node.rotation, {0, 0, 0, 1})));
            // Scale is the same for either hand, because reversing x on both sides leaves a
            // diagonal matrix unchanged.
            bone.scale = VectorOr(node.scale, Vector4(1.0f));
        }
        return bone;
    }

    tinygltf::Model data;

private:
    float Number(const tinygltf::Accessor& accessor, const unsigned char* bytes) const {
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_BYTE: return Component<int8_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Component<uint8_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_SHORT: return Component<int16_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Component<uint16_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Component<uint32_t>(bytes, false);
            default: break;
        }
        const float number = Component<float>(bytes, false);
        // A NaN makes every comparison false, so it would slip through later range tests such as
        // the one on joints in Bind.
        if (!std::isfinite(number)) Fail("a number is not finite");
        return number;
    }

    std::string_view m_name;
};

uint8_t ToByte(float fraction) {
    return static_cast<uint8_t>(std::lround(math::Clamp01(fraction) * 255.0f));
}

// Holds the state of one walk over the nodes. Read moves the model out at the end, so a reader
// serves a single call, and the File must outlive it.
class ModelReader {
public:
    explicit ModelReader(const File& file) : m_file(file) {}

    Model Read() {
        // Without a default scene the index is -1, which becomes the first scene.
        const tinygltf::Scene& scene = m_file.At(m_file.data.scenes, std::max(m_file.data.defaultScene, 0), "scene");
        for (const int node : scene.nodes) Visit(node, -1, Matrix4(1.0f));

        Mesh& mesh = m_model.mesh;
        if (mesh.indices.empty()) m_file.Fail("there are no triangles");
        // Primitives without a shape add nothing to it. Filling up with zero offsets gives each
        // shape one offset for every vertex.
        for (Mesh::BlendShape& shape : mesh.blendShapes) {
            shape.offsets.resize(mesh.vertices.size());
            shape.offsets.shrink_to_fit();
        }
        // The lists grew a primitive at a time, and a model is held for as long as anything shows it.
        mesh.vertices.shrink_to_fit();
        mesh.indices.shrink_to_fit();
        // Starting at a real vertex keeps the origin out of the bounds unless the mesh reaches it.
        // There is a first vertex, because the index list is not empty.
        mesh.bounds = {mesh.vertices[0].position, mesh.vertices[0].position};
        for (const Mesh::Vertex& vertex : mesh.vertices) mesh.bounds.Include(vertex.position);
        return std::move(m_model);
    }

private:
    void Visit(int index, int parent, const Matrix4& parentMatrix) {
        // This checks the index, so the node can be fetched below with a plain subscript.
        Bone bone = m_file.RestPose(index);
        // A second visit means a node with two parents or a cycle, and a cycle would recurse
        // without end.
        if (!m_visited.insert(index).second) m_file.Fail("the nodes do not form a tree");
        const tinygltf::Node& node = m_file.data.nodes[index];
        const Matrix4 matrix = parentMatrix * bone.matrix();
        // A childless node with a mesh adds no bone, since its pose goes into its vertices through
        // the matrix. Any other node is stored before its children are visited, which gives the
        // parent-first order that ModelMatrices needs.
        if (node.mesh < 0 || !node.children.empty()) {
            bone.parent = parent;
            parent = static_cast<int>(m_model.bones.size());
            m_model.bones.push_back(std::move(bone));
        }
        if (node.mesh >= 0) {
            // The skin must be read before the vertices are added, because Bind checks their
            // joints against its list.
            if (node.skin >= 0) UseSkin(node.skin);
            const tinygltf::Mesh& mesh = m_file.At(m_file.data.meshes, node.mesh, "mesh");
            for (const tinygltf::Primitive& primitive : mesh.primitives) {
                // The joints alone place a skinned mesh.
                if (primitive.mode == TINYGLTF_MODE_TRIANGLES)
                    Add(mesh, primitive, node.skin < 0 ? matrix : Matrix4(1));
            }
        }
        for (const int child : node.children) Visit(child, parent, matrix);
    }

    void UseSkin(int index) {
        // Several meshes may share the one skin; its joints are added the first time.
        if (index == m_skin) return;
        if (m_skin >= 0) m_file.Fail("a model has one skin at most");
        m_skin = index;
        const tinygltf::Skin& skin = m_file.At(m_file.data.skins, index, "skin");
        if (skin.joints.size() > kMaxJoints) m_file.Fail("there are too many joints");
        // Each inverse bind matrix arrives as four columns, so joint i owns elements i * 4 to i *
        // 4 + 3.
        const std::vector<Vector4> columns = m_file.Elements(skin.inverseBindMatrices);
        if (columns.size() < skin.joints.size() * 4) m_file.Fail("a joint lacks its inverse bind matrix");
        for (size_t i = 0; i < skin.joints.size(); ++i) {
            const Matrix4 inverseBind(columns[i * 4], columns[i * 4 + 1], columns[i * 4 + 2], columns[i * 4 + 3]);
            m_model.mesh.joints.push_back({m_file.RestPose(skin.joints[i]).name, OtherHand(inverseBind)});
        }
    }

    void Add(const tinygltf::Mesh& source, const tinygltf::Primitive& primitive, const Matrix4& matrix) {
        if (!primitive.attributes.contains("POSITION")) m_file.Fail("a primitive has no positions");
        const std::vector<Vector4> positions = m_file.Elements(primitive.attributes.at("POSITION"));
        const auto attribute = [&](const char* name, const Vector4& fallback) {
            return m_file.Attribute(primitive.attributes, name, positions.size(), fallback);
        };
        Vector4 tint(1.0f);
        float emission = 0.0f;
        if (primitive.material >= 0) {
            const tinygltf::Material& material = m_file.At(m_file.data.materials, primitive.material, "material");
            tint = VectorOr(material.pbrMetallicRoughness.baseColorFactor, tint);
            // The emissive colour becomes one strength, its length held to at most 1: (0.3, 0.4,
            // 0) gives 0.5. The default's w of 0 adds nothing to that length.
            emission = math::Clamp01(glm::length(VectorOr(material.emissiveFactor, {})));
        }
        // Missing attributes get usable values: normals point up, the glow comes from the
        // material, and a vertex without joints and weights belongs wholly to joint 0 if a skin is
        // in use.
        const auto normals = attribute("NORMAL", {0, 1, 0, 0}), colors = attribute("COLOR_0", Vector4(1.0f)),
                   glows = attribute(kGlowAttribute, Vector4(emission)), joints = attribute("JOINTS_0", {}),
                   weights = attribute("WEIGHTS_0", {1, 0, 0, 0});

        const size_t first = m_model.mesh.vertices.size();
        // The inverse transpose keeps normals at right angles to the surface when the scale is
        // uneven.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
        for (size_t i = 0; i < positions.size(); ++i) {
            Mesh::Vertex& vertex = m_model.mesh.vertices.emplace_back();
            vertex.position = matrix * Vector4(OtherHand(Vector3(positions[i])), 1.0f);
            vertex.normal = math::Normalized(normalMatrix * OtherHand(Vector3(normals[i])));
            const Vector4 color = colors[i] * tint;
            // Vertex colour and tint are multiplied while still linear, then converted: a linear
            // 0.5 is stored as about 0.735 of the byte range. Alpha is not a colour and skips the
            // conversion.
            vertex.color = {ToByte(ToSrgb(color.r)), ToByte(ToSrgb(color.g)), ToByte(ToSrgb(color.b)), ToByte(color.a)};
            vertex.glow = glows[i].x;
            if (m_skin >= 0) Bind(vertex, joints[i], weights[i]);
        }
        AddTriangles(primitive, first, glm::determinant(matrix) < 0.0f);
        AddBlendShapes(source, primitive, first, matrix);
    }

    void Bind(Mesh::Vertex& vertex, const Vector4& joints, const Vector4& weights) const {
        int sum = 0;
        for (int i = 0; i < 4; ++i) {
            // The test comes before the cast, which would otherwise wrap a joint of 256 to 0. It
            // covers all four slots, including those with no weight.
            if (joints[i] < 0 || joints[i] >= m_model.mesh.joints.size())
                m_file.Fail("a vertex names an unknown joint");
            vertex.joints[i] = static_cast<uint8_t>(joints[i]);
            vertex.weights[i] = ToByte(weights[i]);
            sum += vertex.weights[i];
        }
        // Rounding can move the sum away from 255, and the largest weight takes up the difference.
        // Two weights of 0.5 round to 128 each, 256 together, so the first becomes 127. If all are
        // zero, the first slot gets the full 255.
        uint8_t& heaviest = *std::ranges::max_element(vertex.weights);
        heaviest = static_cast<uint8_t>(heaviest + 255 - sum);
    }

    void AddTriangles(const tinygltf::Primitive& primitive, size_t first, bool mirrored) {
        const size_t count = m_model.mesh.vertices.size() - first;
        std::vector<uint32_t> corners;
        if (primitive.indices < 0) {
            corners.resize(count);
            std::iota(corners.begin(), corners.end(), first);
        } else {
            for (const Vector4& index : m_file.Elements(primitive.indices)) {
                // Indices count from the primitive's own first vertex, so they are checked against
                // its vertex count and then moved up by first.
                if (index.x < 0 || index.x >= count) m_file.Fail("a triangle names an unknown vertex");
                corners.push_back(first + static_cast<uint32_t>(index.x));
            }
        }
        std::vector<uint32_t>& indices = m_model.mesh.indices;
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            // Reversing x turns a triangle's winding around, so the corners 0, 1, 2 are stored as
            // 0, 2, 1. A matrix that mirrors has turned it once more, and the order then stays.
            // One or two corners left over at the end are dropped.
            indices.insert(indices.end(),
                           {corners[i], corners[i + (mirrored ? 1 : 2)], corners[i + (mirrored ? 2 : 1)]});
        }
    }

    void AddBlendShapes(const tinygltf::Mesh& source, const tinygltf::Primitive& primitive, size_t first,
                        const Matrix4& matrix) {
        std::vector<Mesh::BlendShape>& shapes = m_model.mesh.blendShapes;
        const size_t count = m_model.mesh.vertices.size() - first;
        for (size_t i = 0; i < primitive.targets.size(); ++i) {
            // Shapes are matched across primitives by their position in the list, and the first
            // primitive to have one names it.
            if (i == shapes.size()) shapes.push_back({TargetName(source, static_cast<int>(i))});
            // Zero offsets for the vertices of earlier primitives that lack this shape keep offset
            // and vertex indices in step.
            shapes[i].offsets.resize(first);
            for (const Vector4& offset : m_file.Attribute(primitive.targets[i], "POSITION", count, {})) {
                // An offset is a difference between positions, so the matrix's translation must
                // not be applied.
                shapes[i].offsets.push_back(glm::mat3(matrix) * OtherHand(Vector3(offset)));
            }
        }
    }

    static std::string TargetName(const tinygltf::Mesh& mesh, int index) {
        if (mesh.extras.Has("targetNames")) {
            const tinygltf::Value& names = mesh.extras.Get("targetNames");
            if (names.IsArray() && names.Get(index).IsString()) return names.Get(index).Get<std::string>();
        }
        return fmt::format("Shape{}", index);
    }

    const File& m_file;
    Model m_model;
    std::set<int> m_visited;
    int m_skin = -1;
};

/// A file gives a node's whole pose, a clip what is added to the rest pose.
AnimationClip::Track ReadTrack(const File& file, const tinygltf::AnimationChannel& channel,
                               const tinygltf::AnimationSampler& sampler) {
    using Property = AnimationClip::Property;
    const Bone rest = file.RestPose(channel.target_node);
    AnimationClip::Track track{rest.name};
    for (const Vector4& time : file.Elements(sampler.input)) track.times.push_back(time.x);
    if (!std::ranges::is_sorted(track.times)) file.Fail(fmt::format("the times of '{}' do not rise", rest.name));

    // A spline stores each value between its two tangents.
    const size_t step = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const std::vector<Vector4> values = file.Elements(sampler.output);
    if (values.size() != track.times.size() * step) file.Fail(fmt::format("'{}' lacks a value for a time", rest.name));

    if (channel.target_path == "rotation") track.property = Property::Rotation;
    if (channel.target_path == "scale") track.property = Property::Scale;
    // For a spline this starts at 1 and steps by 3, taking the values at 1, 4, 7 and leaving the
    // tangents; otherwise it takes each value.
    for (size_t i = step / 2; i < values.size(); i += step) {
        if (track.property == Property::Rotation) {
            // The change is what follows the rest rotation: with a rest of 30 degrees and a pose
            // of 50 about the same axis, 20 is stored. Scale is kept as a ratio, so 3 over a rest
            // of 2 gives 1.5, and position as a difference.
            track.values.push_back(ToXyzw(glm::inverse(rest.rotation) * OtherHand(FromXyzw(values[i]))));
        } else if (track.property == Property::Scale) {
            track.values.emplace_back(Vector3(values[i]) / rest.scale, 0.0f);
        } else {
            track.values.emplace_back(OtherHand(Vector3(values[i])) - rest.position, 0.0f);
        }
    }
    // Opacity arrives as a scale, so this waits until the values have been read that way. A track
    // for "Cloak:alpha" then becomes the alpha track of "Cloak".
    if (track.target.ends_with(kAlphaSuffix)) {
        track.target.resize(track.target.size() - kAlphaSuffix.size());
        track.property = Property::Alpha;
    }
    return track;
}

}  // namespace

std::vector<Matrix4> ModelMatrices(const std::vector<Bone>& bones) {
    std::vector<Matrix4> matrices;
    matrices.reserve(bones.size());
    for (const Bone& bone : bones) {
        // One pass is enough because a parent stands before its children, so its matrix is already
        // in the list.
        matrices.push_back(bone.parent < 0 ? bone.matrix() : matrices[bone.parent] * bone.matrix());
    }
    return matrices;
}

Model ReadModel(std::string_view bytes, std::string_view fileName) {
    const File file(bytes, fileName);
    return ModelReader(file).Read();
}

AnimationClip ReadClip(std::string_view bytes, std::string_view fileName) {
    const File file(bytes, fileName);
    const tinygltf::Animation& animation = file.At(file.data.animations, 0, "animation");
    AnimationClip clip;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        // These channels animate blend shapes and do not fit the position, rotation and scale
        // handled by ReadTrack.
        if (channel.target_path == "weights") continue;
        clip.tracks.push_back(ReadTrack(file, channel, file.At(animation.samplers, channel.sampler, "sampler")));
        // A track has at least one time, since Elements rejects an empty accessor, and the times
        // are sorted, so the last is the greatest.
        clip.length = std::max(clip.length, clip.tracks.back().times.back());
    }
    return clip;
}

}  // namespace gltf

Asset<Mesh> Mesh::Load(const AssetFile& file) {
    // The bones that come with the model are dropped here; the mesh keeps its own list of joints.
    return std::make_shared<const Mesh>(gltf::ReadModel(files::Read(file.path), file.name).mesh);
}

Asset<AnimationClip> AnimationClip::Load(const AssetFile& file) {
    return std::make_shared<const AnimationClip>(gltf::ReadClip(files::Read(file.path), file.name));
}
