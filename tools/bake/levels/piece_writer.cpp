/*
 * Turns one layout into a JSON template under templates/ and the .glb models that it names.
 * WritePiece and WriteBackdrop gather nodes, and both end in Write, which adds the props, the
 * bounds and the scenery and hands over the document. Props collect in m_props on the way, so
 * AddProp has to run before Write. m_random and m_mason carry state from call to call: the address
 * seeds them, so the result repeats while the order of calls stays the same, and moving one call
 * changes what later ones draw.
 */
#include "bake/levels/piece_writer.h"

#include "platform/gltf/gltf.h"

namespace bake {
namespace {

// Bottom and top of the boxes.
constexpr Vector2 kWallHeights{0.0f, 3.0f};
constexpr Vector2 kGroundHeights{-1.0f, 0.0f};
// Gate bars reach up to 1.45 in their own mesh (1.3, less 0.15, plus a tip of 0.3), so at this
// offset the tips lie at -0.25, under the floor at 0.
constexpr float kSunkenGates = -1.7f;

// Props for each square metre.
constexpr float kLitterInOpen = 0.04f;
constexpr float kLitterByWalls = 0.17f;
constexpr float kLitterOutside = 0.1f;
constexpr float kWildOutside = 0.17f;
// Something tall keeps this far from the edges of its square, so that it hides no floor to its north.
constexpr int kTallMargin = 2;

/// The same for one address on every machine.
uint64_t SeedOf(std::string_view address) {
    // Each letter is mixed into the state left by the ones before it, so the order of letters
    // counts. Without the cast, a byte above 127 would be added as a negative number on machines
    // where char is signed.
    uint64_t seed = 0;
    for (const char letter : address) seed = RandomStream(seed + static_cast<uint8_t>(letter)).Next();
    return seed;
}

}  // namespace

// Members start in the order of the header: the seed is read from m_address because `address` has
// been moved from by then, and m_mason takes its seed from m_random. Job, layout and kit are held
// by reference and must outlive the writer.
PieceWriter::PieceWriter(Job& job, std::string address, const Layout& layout, const Kit& kit)
    : m_job(job),
      m_address(std::move(address)),
      m_layout(layout),
      m_kit(kit),
      m_source(job.name()),
      m_random(SeedOf(m_address)),
      m_mason(layout, kit, m_random.Next()) {}

Node PieceWriter::Numbers(std::initializer_list<float> values) const {
    std::vector<Node> items;
    for (const float value : values) items.push_back(Text(fmt::format("{:.2f}", value)));
    return List(std::move(items));
}

Node PieceWriter::Object(std::string name, Entries components, Entries more) const {
    more.emplace_back("name", Text(std::move(name)));
    if (!components.empty()) more.emplace_back("components", Map(std::move(components)));
    return Map(std::move(more));
}

// Writes the model at once and returns the component that refers to it. The part ends up in the
// file name, so two parts of one name in a piece would share a file.
Node::Entry PieceWriter::Renderer(std::string_view part, const Mesh& mesh, bool isStatic) {
    const std::string address = fmt::format("{}_{}", m_address, part);
    m_job.Write(fmt::format("models/{}.glb", address), gltf::WriteModel({mesh}));
    return {"MeshRenderer", Map({{"mesh", Text(address)}, {"static", Text(isStatic ? "true" : "false")}})};
}

PieceWriter::Entries PieceWriter::WithBoxes(Entries components, std::string_view type,
                                            const std::vector<Patch>& patches, Vector2 heights, Vector2 origin) const {
    // Components are keyed by name, so boxes after the first get a number: BoxCollider,
    // BoxCollider#2, BoxCollider#3. Heights of 0 and 3 give a centre at 1.5 and a size of 3.
    for (size_t i = 0; i < patches.size(); ++i) {
        components.emplace_back(
            i == 0 ? std::string(type) : fmt::format("{}#{}", type, i + 1),
            Map({{"center", Position(m_layout.Middle(patches[i]) - origin, (heights.x + heights.y) * 0.5f)},
                 {"size", Position(patches[i].size, heights.y - heights.x)}}));
    }
    return components;
}

Node PieceWriter::DoorwayObject(const Layout::Door& door) {
    constexpr std::array<Vector2, 4> kOutward{Vector2(0, 1), Vector2(1, 0), Vector2(0, -1), Vector2(-1, 0)};
    // Half a metre out from the middle is the outer edge of a door one square deep. The table
    // above must keep the order of the Side values.
    const Vector2 edge = m_layout.Middle(door.patch) + kOutward[static_cast<size_t>(door.side)] * 0.5f;
    Entries plug{Renderer(door.name, m_mason.Plug(door))};
    for (const char* type : {"BoxCollider", "NavObstacle"}) plug = WithBoxes(plug, type, {door.patch}, kWallHeights);

    // The area serves as the width, which holds for doors one square deep: 3 by 1 gives 3. The
    // path has to match the name of the child below.
    const Node doorway = Map({{"side", Text(EnumName(door.side))},
                              {"width", Text(std::to_string(door.patch.size.x * door.patch.size.y))},
                              {"whenClosed", Text("./Plug")}});
    // The plug's mesh and boxes use the coordinates of the piece, so -edge takes back the offset
    // of the parent.
    const Node plugObject = Object("Plug", plug, {{"layer", Text("Wall")}, {"position", Position(-edge)}});
    return Object(door.name, {{"Doorway", doorway}}, {{"position", Position(edge)}, {"children", List({plugObject})}});
}

Node PieceWriter::GatesObject() {
    std::vector<Patch> openings;
    openings.reserve(m_layout.doors.size());
    for (const Layout::Door& door : m_layout.doors) openings.push_back(door.patch);
    // Bars and Block both start inactive, and each covers all doors at once.
    const Node::Entry off{"active", Text("false")};
    const Node bars =
        Object("Bars", {Renderer("gates", m_mason.Gates(), false)}, {off, {"position", Position({}, kSunkenGates)}});
    const Entries boxes = WithBoxes({}, "BoxCollider", openings, kWallHeights);
    const Node block =
        Object("Block", WithBoxes(boxes, "NavObstacle", openings, kWallHeights), {off, {"layer", Text("Wall")}});
    return Object("Gates", {}, {{"children", List({bars, block})}});
}

Node PieceWriter::MarkObject(const Layout::Placed& mark) const {
    const std::string& name = mark.name.text();
    const auto place = [&](std::string objectName, const Patch& patch) {
        return Object(std::move(objectName), {}, {{"position", Position(m_layout.Middle(patch))}});
    };
    // A plain name stands for one place. With a slash at its end it is a group: "spawn/" with
    // three patches gives an object "spawn" with the children "1", "2" and "3".
    if (!name.ends_with('/')) {
        if (mark.patches.size() > 1) mark.name.Fail(fmt::format("'{0}' has several places; a group is '{0}/'", name));
        return place(name, mark.patches.front());
    }
    std::vector<Node> members;
    members.reserve(mark.patches.size());
    for (const Patch& patch : mark.patches) members.push_back(place(std::to_string(members.size() + 1), patch));
    return Object(name.substr(0, name.size() - 1), {}, {{"children", List(std::move(members))}});
}

void PieceWriter::AddProp(const Node& role, Vector2 position) {
    const auto choices = m_kit.props.find(role.text());
    if (choices == m_kit.props.end() || choices->second.empty()) {
        role.Fail(fmt::format("the kit of {} has no props for the role '{}'", m_address, role.text()));
    }
    // Range must leave out its upper bound here, as size() would index past the end.
    const Prop& prop = choices->second[m_random.Range(0, static_cast<int>(choices->second.size()))];
    const float scale = m_random.Range(prop.scale.x, prop.scale.y);
    Entries renderer{{"mesh", prop.model}, {"static", Text("true")}};
    if (prop.tint) renderer.emplace_back("tint", prop.tint);
    Entries more{{"position", Position(position, -0.02f)},
                 {"rotation", Numbers({0.0f, m_random.Range(-prop.turn, prop.turn), 0.0f})},
                 {"scale", Numbers({scale, scale, scale})}};
    if (prop.children) more.emplace_back("children", prop.children);
    // The number runs on over all roles, as in "litter1", "wild2", "litter3".
    m_props.push_back(
        Object(fmt::format("{}{}", role.text(), m_props.size() + 1), {{"MeshRenderer", Map(renderer)}}, more));
}

void PieceWriter::ScatterProps(int bareMiddle) {
    for (const Cell& cell : m_layout.cells()) {
        // The shift of at most 0.3 keeps the spot inside its own square. Spot and draw are taken
        // before any test, so squares that stay empty move the random stream on as well.
        const Vector2 spot = m_layout.Middle({cell, Cell(1)}) + m_random.InsideUnitCircle() * 0.3f;
        const float draw = m_random.Value();
        if (glm::length(spot) < bareMiddle) continue;
        if (m_layout.At(cell) == Terrain::Outside) {
            // One draw decides both whether and what: below 0.17 is wild, from there to 0.27
            // litter, and above that nothing.
            if (draw < kWildOutside + kLitterOutside) AddProp(Text(draw < kWildOutside ? "wild" : "litter"), spot);
        } else if (m_layout.IsWalkable(cell) && m_layout.At(cell) != Terrain::Inlay) {
            // These steps can lead off the map, so At and HoldsProp have to answer for cells
            // outside it.
            const bool byWall = std::ranges::any_of(std::array{Cell(1, 0), Cell(-1, 0), Cell(0, 1)}, [&](Cell step) {
                return m_layout.At(cell + step) == Terrain::Wall || m_layout.HoldsProp(cell + step);
            });
            if (draw < (byWall ? kLitterByWalls : kLitterInOpen)) AddProp(Text("litter"), spot);
        }
    }
}

void PieceWriter::WritePiece() {
    // Squares with a placed prop get a full wall box, since AddProp itself gives a prop no
    // collider.
    const auto solid = [&](Cell cell) { return m_layout.At(cell) == Terrain::Wall || m_layout.HoldsProp(cell); };
    const auto firm = [&](Cell cell) { return m_layout.At(cell) != Terrain::Pit; };
    std::vector<Node> children{
        Object("Ground",
               WithBoxes({Renderer("ground", m_mason.Ground())}, "BoxCollider", m_layout.Patches(firm), kGroundHeights),
               {{"layer", Text("Ground")}}),
        Object("Walls", WithBoxes({}, "BoxCollider", m_layout.Patches(solid), kWallHeights),
               {{"layer", Text("Wall")}})};

    std::vector<Node> doorways;
    doorways.reserve(m_layout.doors.size());
    for (const Layout::Door& door : m_layout.doors) doorways.push_back(DoorwayObject(door));
    if (!doorways.empty()) {
        children.push_back(Object("Doorways", {}, {{"children", List(std::move(doorways))}}));
        children.push_back(GatesObject());
    }
    for (const Layout::Placed& mark : m_layout.marks) children.push_back(MarkObject(mark));
    // Placed props come before scattered ones, so they get the lower numbers.
    for (const Layout::Placed& prop : m_layout.props) {
        for (const Patch& patch : prop.patches) AddProp(prop.name, m_layout.Middle(patch));
    }
    ScatterProps(static_cast<int>(m_layout.medallion));
    Write(std::move(children));
}

void PieceWriter::WriteBackdrop() {
    // A layout narrower than 4 skips the draw altogether, as && stops at the first test.
    const bool hasTall = m_layout.size().x >= 2 * kTallMargin && m_random.Value() < 0.7f;
    if (hasTall) AddProp(Text("tall"), m_random.InsideUnitCircle() * Vector2(0.9f, 0.5f) - Vector2(0.0f, 0.3f));
    // With something tall near the origin, the metre around the origin stays free of other props.
    ScatterProps(hasTall ? 1 : 0);
    Write({});
}

void PieceWriter::Write(std::vector<Node> children) {
    // The props are moved out, so a writer is good for one document.
    if (!m_props.empty()) children.push_back(Object("Props", {}, {{"children", List(std::move(m_props))}}));
    const Vector2 min = m_layout.Corner({});
    const Vector2 max = m_layout.Corner(m_layout.size());
    const Node components =
        Map({{"LevelPiece", Map({{"min", Numbers({min.x, min.y})}, {"max", Numbers({max.x, max.y})}})},
             Renderer("scenery", m_mason.Scenery())});
    m_job.WriteDocument(fmt::format("templates/{}.json", m_address),
                        Map({{"components", components}, {"children", List(std::move(children))}}));
}

}  // namespace bake
