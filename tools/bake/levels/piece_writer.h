#pragma once

#include "bake/bake.h"
#include "bake/levels/mason.h"

namespace bake {

/// Writes the template of one layout in one kit, and the meshes that it shows.
class PieceWriter {
public:
    PieceWriter(Job& job, std::string address, const Layout& layout, const Kit& kit);

    void WritePiece();
    /// Scenery alone, for land that nobody walks on.
    void WriteBackdrop();

private:
    using Entries = std::vector<Node::Entry>;

    Node Text(std::string text) const { return Node::Scalar(std::move(text), m_source); }
    Node Map(Entries entries) const { return Node::Map(std::move(entries), m_source); }
    Node List(std::vector<Node> items) const { return Node::List(std::move(items), m_source); }
    Node Numbers(std::initializer_list<float> values) const;
    Node Position(Vector2 point, float y = 0.0f) const { return Numbers({point.x, y, point.y}); }
    Node Object(std::string name, Entries components, Entries more = {}) const;

    Node::Entry Renderer(std::string_view part, const Mesh& mesh, bool isStatic = true);
    /// Adds a box component for each patch, placed from `origin`.
    Entries WithBoxes(Entries components, std::string_view type, const std::vector<Patch>& patches, Vector2 heights,
                      Vector2 origin = {}) const;
    Node DoorwayObject(const Layout::Door& door);
    Node GatesObject();
    Node MarkObject(const Layout::Placed& mark) const;
    void AddProp(const Node& role, Vector2 position);
    void ScatterProps(int bareMiddle);
    void Write(std::vector<Node> children);

    Job& m_job;
    std::string m_address;
    const Layout& m_layout;
    const Kit& m_kit;
    SourceLocation m_source;
    RandomStream m_random;
    Mason m_mason;
    std::vector<Node> m_props;
};

}  // namespace bake
