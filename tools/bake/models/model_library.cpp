/*
 * Builds a glTF model from a YAML description. Resolve first flattens names and 'extends' into one
 * map whose 'parts' is a list of layers. The Assembler then walks layers, bones, copies and nested
 * kits down to single shapes, handing a Setting from level to level, and adds each shape to one
 * mesh. Bones, blend shapes and sockets join the result at the end of Build.
 */
#include "bake/models/model_library.h"

#include "bake/models/mesh_builder.h"
#include "bake/models/part_shape.h"
#include "platform/content/document.h"
#include "platform/core/codec.h"

namespace bake {
namespace {

constexpr float kSkirtBlendWidth = 0.1f;  // within this distance of the middle, cloth hangs from both legs

Matrix4 Scaling(const Vector3& scale) {
    return math::Compose(math::kZero, math::kIdentity, scale);
}

Matrix4 PlacementOf(const Node& node) {
    return math::Compose(node.Get("at", math::kZero), node.Get("turn", math::kIdentity), node.Get("scale", math::kOne));
}

/// Reads "y", "-z" and the like.
Vector3 ReadAxis(const Node& node) {
    const std::string& text = node.text();
    const bool negative = text.starts_with('-');
    // The length is tested first, so back() is not reached on empty text.
    if (text.size() != (negative ? 2 : 1) || text.back() < 'x' || text.back() > 'z') node.Fail("expected x, y or z");
    Vector3 axis;
    axis[text.back() - 'x'] = negative ? -1.0f : 1.0f;
    return axis;
}

// Looks in the palette, then in the library, and last reads the name as a hex colour, with or
// without '#'. "moss*0.5" is moss at half brightness, and factors multiply along the chain: if
// moss is itself "leaf*0.5", the result is a quarter of leaf. A palette entry that uses its own
// name finds itself again and fails at the depth limit.
Color ReadColor(const Node& node, const Node& palette, const Library& library, int depth = 0) {
    if (depth > kMaxNesting) node.Fail("the colour is defined by itself");
    const size_t star = node.text().find('*');
    const std::string name = node.text().substr(0, star);
    const Node* named = palette[name] ? &palette[name] : library.Find("palette", name);
    const std::optional<Color> color = named ? ReadColor(*named, palette, library, depth + 1)
                                             : Color::Parse(name.starts_with('#') ? name : '#' + name);
    if (!color) node.Fail(fmt::format("there is no colour '{}'", name));
    if (star == std::string::npos) return *color;
    const auto brightness = Node::Scalar(node.text().substr(star + 1), node.source()).As<float>();
    return *color * Color{brightness, brightness, brightness};
}

/// What a part takes over from the groups around it.
struct Setting {
    // Leads from the space of the part to that of the model.
    Matrix4 matrix{1.0f};
    Paint paint;
    Node colors;
    Node palette;
    int bone = 0;
    bool left = false;
    int depth = 0;
};

// Builds one model and is then spent, as Build empties the mesh builder.
class Assembler {
public:
    // m_rest is computed from m_rig, so m_rig has to be declared before it.
    Assembler(const ModelLibrary& library, const Node& model)
        : m_library(library),
          m_model(model),
          m_rig(Rig::Read(model["bones"], model.Get("scale", math::kOne))),
          m_rest(gltf::ModelMatrices(m_rig.bones)) {}

    gltf::Model Build() {
        const Vector3 scale = m_model.Get("scale", math::kOne);
        Setting setting{.matrix = Scaling(scale), .palette = m_model["palette"]};
        setting.paint.shade = m_model.Get("shade", setting.paint.shade);
        AddLayers(m_model, setting);

        gltf::Model model{m_builder.Finish(), m_rig.bones};
        if (model.mesh.vertices.empty()) m_model.Fail("the model has no parts");
        // The inverse rest matrix takes a vertex into the space of its bone. Joint i belongs to
        // bone i, the same index that vertices store.
        for (size_t i = 0; i < m_rest.size(); ++i)
            model.mesh.joints.push_back({m_rig.bones[i].name, glm::inverse(m_rest[i])});
        for (const auto& [name, offsets] : m_blendShapes) {
            model.mesh.blendShapes.push_back({name, offsets});
            // Vertices added after the last one that morphs have no offset yet, so the list is
            // filled up to the vertex count.
            model.mesh.blendShapes.back().offsets.resize(model.mesh.vertices.size());
        }
        // Sockets follow the real bones and get no joint, so the indices in the vertices stay
        // right.
        for (const auto& [name, at] : m_model["sockets"].entries()) {
            model.bones.push_back({.name = name, .position = at.As<Vector3>() * scale});
        }
        return model;
    }

private:
    void AddLayers(const Node& resolved, const Setting& setting) {
        for (const Node& layer : resolved["parts"].items()) AddParts(layer, setting);
    }

    /// A list of parts, or such lists by bone.
    void AddParts(const Node& parts, const Setting& setting) {
        // A part without 'parts' comes here as well and has to add nothing.
        if (!parts.IsMap()) {
            for (const Node& part : parts.items()) AddCopies(part, setting);
            return;
        }
        for (const auto& [name, list] : parts.entries()) {
            AddOnBone(name, false, list, setting);
            // A pair is named once and gets the same parts on both sides.
            if (m_rig.IsPair(name)) AddOnBone(name, true, list, setting);
        }
    }

    void AddOnBone(const std::string& name, bool left, const Node& parts, Setting setting) {
        setting.bone = m_rig.Require(name, left, parts);
        const std::string& boneName = m_rig.bones[setting.bone].name;
        // Read from the name of the bone rather than from `left`, so that a left bone written out
        // in full is mirrored too.
        setting.left = boneName.ends_with('L') && m_rig.IsPair(boneName.substr(0, boneName.size() - 1));
        const Vector3& size = m_rig.flesh[setting.bone].size;
        // Replaces the matrix of the surrounding groups: parts on a bone start from its rest pose,
        // in units of its flesh.
        setting.matrix = m_rest[setting.bone] * Scaling(setting.left ? MirroredPoint(size) : size);
        AddParts(parts, setting);
    }

    void AddCopies(const Node& part, Setting setting) {
        part.AllowOnly({"box",   "ball",  "rock",  "cone",  "cylinder", "lathe", "loft",   "plate",  "use",  "parts",
                        "sides", "arc",   "taper", "bevel", "depth",    "rough", "seed",   "at",     "turn", "scale",
                        "color", "along", "shade", "glow",  "palette",  "bend",  "mirror", "repeat", "morph"});
        // Setting is a copy, so this counts the levels of one branch and not the parts of the
        // model.
        if (++setting.depth > kMaxNesting) part.Fail("the kit uses itself");
        if (part["color"]) setting.colors = part["color"];
        if (part["along"]) setting.paint.along = ReadAxis(part["along"]);
        // Palettes merge, with the part's own colours on top, while 'color' replaces what came
        // from outside.
        if (part["palette"]) setting.palette = content::Merge(setting.palette, part["palette"]);
        setting.paint.shade = part.Get("shade", setting.paint.shade);
        setting.paint.glow = part.Get("glow", setting.paint.glow);

        std::vector<Matrix4> sides{setting.matrix};
        for (const Node& axis : OneOrMany(part["mirror"])) {
            const Matrix4 mirror = Scaling(math::kOne - 2.0f * glm::abs(ReadAxis(axis)));
            // Each axis doubles the copies: one axis gives 2, two give 4. The count is fixed
            // beforehand because the list grows inside the loop.
            for (size_t i = 0, count = sides.size(); i < count; ++i) sides.push_back(sides[i] * mirror);
        }
        const Node& repeat = part["repeat"];
        repeat.AllowOnly({"count", "move", "turn", "scale"});
        for (const Matrix4& side : sides) {
            for (int i = 0; i < (repeat ? repeat.Require("count").As<int>() : 1); ++i) {
                const auto n = static_cast<float>(i);
                const Matrix4 step = math::Compose(repeat.Get("move", math::kZero) * n,
                                                   math::Euler(repeat.Get("turn", math::kZero) * n), math::kOne);
                // Read from the right: the copy shrinks or grows in place, is placed, is then
                // moved and turned with the step, and is mirrored last. As the turn comes after
                // the placement, copies set off from the origin form a ring. Copy 0 has no step,
                // and a scale of 0.8 gives 1, 0.8, 0.64.
                setting.matrix =
                    side * step * PlacementOf(part) * Scaling(glm::pow(repeat.Get("scale", math::kOne), Vector3(n)));
                AddPart(part, setting, i);
            }
        }
    }

    void AddPart(const Node& part, const Setting& setting, int copy) {
        const std::optional<Shape> shape = ReadShape(part, copy);
        if (!shape && !part["use"] && !part["parts"]) part.Fail("a part needs a shape, 'use' or 'parts'");
        // Shape, 'use' and 'parts' do not exclude one another; a part may have all three.
        if (shape) AddShape(*shape, part, setting);
        if (const Node& name = part["use"]) {
            const Node kit = m_library.Resolve(name);
            Setting inner = setting;
            inner.matrix *= Scaling(kit.Get("scale", math::kOne));
            if (kit["palette"])
                inner.palette = setting.palette ? content::Merge(kit["palette"], setting.palette) : kit["palette"];
            AddLayers(kit, inner);
        }
        // Takes `setting` and not `inner`: the scale and palette of the kit do not reach the
        // part's own children.
        AddParts(part["parts"], setting);
    }

    void AddShape(const Shape& shape, const Node& part, const Setting& setting) {
        Paint paint = setting.paint;
        // Without any colour the default of Paint stays.
        if (!OneOrMany(setting.colors).empty()) paint.colors.clear();
        for (const Node& color : OneOrMany(setting.colors))
            paint.colors.push_back(ReadColor(color, setting.palette, m_library));

        const Vector2 height = Extent(shape, math::kUp);
        m_builder.Add(shape, setting.matrix, paint, [&](Mesh::Vertex& vertex, size_t index, const Vector3& local) {
            if (!m_rig.bones.empty()) {
                vertex.joints = {static_cast<uint8_t>(setting.bone)};
                vertex.weights = {255};
            }
            // The share grows from 0 at the top of the shape to 1 at its bottom.
            if (part["bend"]) Bend(vertex, part["bend"], math::InverseLerp(height.y, height.x, local.y));
            for (const auto& [name, change] : part["morph"].entries()) {
                change.AllowOnly({"at", "turn", "scale"});
                std::vector<Vector3>& offsets = m_blendShapes[name];
                // Fills in the vertices before this one that had no such morph, so that offset and
                // vertex keep the same index.
                offsets.resize(index);
                offsets.push_back(Vector3(setting.matrix * PlacementOf(change) * Vector4(local, 1.0f)) -
                                  vertex.position);
            }
        });
    }

    /// Hands a share of the vertex to another bone, or to the bones of a pair by the side that it lies on.
    void Bend(Mesh::Vertex& vertex, const Node& bone, float share) const {
        // Halfway down, 0.5 gives a weight of 127. At x = 0.05 leftness is 0.25, so 31 goes left,
        // 96 to the other side and 128 stays. Taking differences keeps the sum at exactly 255
        // despite the rounding. InverseLerp has to stay within 0 and 1 for this.
        const auto weight = static_cast<int>(share * 255.0f);
        const float leftness = math::InverseLerp(kSkirtBlendWidth, -kSkirtBlendWidth, vertex.position.x);
        const int leftWeight = m_rig.IsPair(bone.text()) ? static_cast<int>(weight * leftness) : 0;
        vertex.weights = {static_cast<uint8_t>(255 - weight), static_cast<uint8_t>(weight - leftWeight),
                          static_cast<uint8_t>(leftWeight)};
        for (const int slot : {1, 2}) {
            // Looked up even when the weight is 0, so each vertex checks both names.
            const int joint = m_rig.Require(bone.text(), slot == 2, bone);
            if (vertex.weights[slot] > 0) vertex.joints[slot] = static_cast<uint8_t>(joint);
        }
    }

    const ModelLibrary& m_library;
    // Held by value, as Build passes in a temporary.
    Node m_model;
    Rig m_rig;
    std::vector<Matrix4> m_rest;
    MeshBuilder m_builder;
    // For each morph, one offset per vertex of m_builder. A list may be shorter than the mesh
    // until Build fills it up.
    Dictionary<std::string, std::vector<Vector3>> m_blendShapes;
};

}  // namespace

gltf::Model ModelLibrary::Build(const Node& model) const {
    return Assembler(*this, Resolve(model)).Build();
}

// Reads the bones with the same scale as the Assembler, so that this rig fits the built model.
Rig ModelLibrary::RigOf(const Node& model) const {
    const Node resolved = Resolve(model);
    return Rig::Read(resolved["bones"], resolved.Get("scale", math::kOne));
}

// Settles what a model takes from others. A name is looked up among the kits first, then among the
// models. The result is not fit for a second Resolve, since its 'parts' holds layers instead of
// parts.
Node ModelLibrary::Resolve(const Node& model, int depth) const {
    if (depth > kMaxNesting) model.Fail("the model extends itself");
    if (model.IsScalar()) {
        const Node* named = Find("kits", model.text());
        if (!named) named = Find("models", model.text());
        if (!named) model.Fail(fmt::format("there is no kit or model '{}'", model.text()));
        return Resolve(*named, depth + 1);
    }
    // A bare list is short for a map with nothing but 'parts'.
    const Node own = model.IsList() ? Node::Map({{"parts", model}}, model.source()) : model;
    own.AllowOnly({"include", "kits", "extends", "palette", "bones", "sockets", "scale", "shade", "parts"});

    Node merged = Node::Map({}, own.source());
    std::vector<Node> layers;
    // Later bases win over earlier ones, and the model's own entries win over them all. Parts are
    // not merged but stacked: two plain bases and the model itself give three layers, in that
    // order.
    for (const Node& name : OneOrMany(own["extends"])) {
        const Node base = Resolve(name, depth + 1);
        merged = content::Merge(merged, base);
        layers.insert(layers.end(), base["parts"].items().begin(), base["parts"].items().end());
    }
    layers.push_back(own["parts"]);

    std::vector<Node::Entry> entries{{"parts", Node::List(std::move(layers), own.source())}};
    merged = content::Merge(merged, own);
    for (const Node::Entry& entry : merged.entries()) {
        // 'parts' is already there as the stacked layers, and 'extends' has been worked in.
        if (entry.first != "parts" && entry.first != "extends") entries.push_back(entry);
    }
    return Node::Map(std::move(entries), own.source());
}

}  // namespace bake
