/*
 * Turns each combination of subject, clip and view into one or more captured cells and joins the
 * cells into one picture. DrawSheet expands the names and loops over them, while a single Studio
 * keeps the camera, label and floor that all cells share. For each combination Shoot plays the
 * subject once to measure it, aims the camera, then plays a fresh one and captures it. Since the
 * camera and the render scale carry over from shot to shot, Aim sets them anew each time. Arrange
 * relies on all cells being of one size.
 */
#include "preview/sheet.h"

#include "platform/animation/animation_clip.h"
#include "platform/content/document.h"
#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"

#include "platform/services/yaml.h"
#include "preview/subject.h"

namespace preview {
namespace {

constexpr float kFieldOfView = 24.0f;
constexpr float kMargin = 1.25f;
constexpr float kGameDistance = 15.7f;
constexpr float kGameFieldOfView = 60.0f;
constexpr float kGameWindowHeight = kScreenHeight / 2.0f;
constexpr float kLabelPixels = 15.0f;
constexpr float kWidestProp = 8.0f;    // anything wider brings its own floor
constexpr float kEffectMoment = 0.3f;  // of its duration, for a single picture
constexpr int kSheetWidth = 1800;
constexpr int kFloorReach = 40;

/// The light keeps its place as in the game, so it is the subject that turns.
struct Viewpoint {
    std::string_view name;
    float pitch;
    float yaw;
};
// ChooseViewpoint and ViewNames both read this table, so a row added here is also accepted on the
// command line.
constexpr Viewpoint kViewpoints[] = {{"quarter", 20, 152}, {"front", 8, 180}, {"side", 8, 90}, {"back", 20, 0},
                                     {"prop", 32, -25},    {"above", 55, 0},  {"top", 89, 0},  {"game", 63, 0}};

/// The names, with each that ends in `*` replaced by the addresses that begin so.
std::vector<std::string> Expand(const std::vector<std::string>& names, const AssetKind& kind) {
    std::vector<std::string> expanded;
    for (const std::string& name : names) {
        // A name without `*` passes through unchecked, and so does a template written out in
        // braces; a wrong one shows up only on loading. Names that overlap are kept twice and
        // drawn twice.
        const std::vector<std::string> found =
            name.ends_with('*') ? content::Addresses(kind, name.substr(0, name.size() - 1)) : std::vector{name};
        if (found.empty()) throw std::runtime_error(fmt::format("nothing in {} matches '{}'", kind.folder, name));
        expanded.insert(expanded.end(), found.begin(), found.end());
    }
    return expanded;
}

/// Empty for a template that is only a base for others.
Ref<SceneObject> LoadOriginal(const std::string& subject) {
    if (subject.starts_with('{')) return content::BuildDormant(ParseYaml(subject, "subject"));
    // The flag is read from the document before anything is built. Null makes DrawSheet skip the
    // subject, so `prefix*` may take in base templates without failing.
    if (content::ReadDocument(content::Require(content::kTemplateKind, subject)).Get("abstract", false)) return nullptr;
    return content::LoadTemplate(subject);
}

// Without a name, the subject decides: a skinned mesh anywhere in it gives "quarter", a plain mesh
// on its root "prop", anything else "above". Pitch and yaw from the options replace the table's
// one by one, but the name stays, so "game" with another pitch still has the game's distance and
// field of view.
Viewpoint ChooseViewpoint(std::string_view name, const SceneObject& original, const Options& options) {
    if (name.empty()) {
        name = original.GetComponentInChildren<SkinnedMeshRenderer>(true) ? "quarter"
               : original.GetComponent<MeshRenderer>()                    ? "prop"
                                                                          : "above";
    }
    // The name must be in the table, as the result is used without a check for the end.
    const Viewpoint found = *std::ranges::find(kViewpoints, name, &Viewpoint::name);
    return {found.name, options.pitch.value_or(found.pitch), options.yaw.value_or(found.yaw)};
}

/// Flagstones a metre wide, which also give the scale.
Asset<Mesh> MakeFloor() {
    auto mesh = std::make_shared<Mesh>();
    RandomStream random;
    for (int x = -kFloorReach; x < kFloorReach; ++x) {
        for (int z = -kFloorReach; z < kFloorReach; ++z) {
            // Addition binds tighter than `&`, so this is the parity of x + z, a chequerboard. It
            // also holds for negative sums: -3 & 1 is 1, where -3 % 2 would be -1.
            const auto grey = static_cast<uint8_t>(62 + (x + z & 1) * 5 + random.Range(0, 4));
            const std::array<uint8_t, 4> color{grey, static_cast<uint8_t>(grey + 3), static_cast<uint8_t>(grey + 7),
                                               255};
            // Must come before the corners are added, while the vertex count is still the index of
            // this stone's first corner: the second stone gets 4, 5, 6, 6, 5, 7.
            for (const uint32_t corner : {0, 1, 2, 2, 1, 3}) mesh->indices.push_back(mesh->vertices.size() + corner);
            for (int corner = 0; corner < 4; ++corner) {
                // Corners 0 to 3 are (x, z), (x, z+1), (x+1, z) and (x+1, z+1). Neighbours share
                // none, as each stone has its own colour. The floor lies a little below zero so as
                // not to coincide with surfaces at ground height.
                mesh->vertices.push_back({Vector3(x + corner / 2, -0.01f, z + corner % 2), math::kUp, color});
            }
        }
    }
    mesh->bounds = Bounds::Around({}, Vector3(2, 0, 2) * static_cast<float>(kFloorReach));
    return mesh;
}

// Keeps a reference to the options, which must outlive it.
class Studio {
public:
    // A single cell number is both front and back, and so makes a square.
    explicit Studio(const Options& options) : m_options(options), m_cell(options.cell.front(), options.cell.back()) {
        m_camera = scene::Create("Camera")->AddComponent<Camera>();
        m_camera->object()->tag("MainCamera");
        // A child of the camera, so Aim can place it in view coordinates.
        m_label = scene::Create("Label", m_camera->transform())->AddComponent<TextMesh>();
        m_floor = scene::Create("Floor")->AddComponent<MeshRenderer>();
        m_floor->sharedMesh(MakeFloor());
        if (!options.stage.empty()) Instantiate(content::LoadTemplate(options.stage));
    }

    void Shoot(Ref<SceneObject> original, const std::string& clip, const Viewpoint& viewpoint,
               std::vector<Picture>& cells) {
        std::vector<float> moments;
        std::vector<Vector3> outline;
        {
            // A rehearsal, so that all frames share one framing.
            Subject rehearsal(original, clip, viewpoint.yaw, m_options);
            // The times depend on the duration, which is known only once a subject exists; the
            // second run reuses them.
            moments = Moments(rehearsal.Duration(), !clip.empty());
            for (const float moment : moments) {
                rehearsal.AdvanceTo(moment);
                rehearsal.Outline(outline);
            }
        }
        Aim(viewpoint, outline);
        m_floor->enabled(!m_options.noFloor && !BringsFloor(*original));

        Subject subject(original, clip, viewpoint.yaw, m_options);
        // For a clip without a slash, `rfind` gives npos, and npos + 1 wraps to 0, which keeps the
        // whole name.
        const std::string name = clip.empty() ? original->name() : clip.substr(clip.rfind('/') + 1);
        for (const float moment : moments) {
            subject.AdvanceTo(moment);
            if (!m_options.noLabels) m_label->text(moments.size() > 1 ? fmt::format("{} {:.2f}", name, moment) : name);
            cells.push_back(render::Capture(m_cell.x, m_cell.y));
        }
    }

private:
    static bool BringsFloor(const SceneObject& original) {
        return std::ranges::any_of(original.GetComponentsInChildren<MeshRenderer>(true), [](const auto& renderer) {
            return renderer->isStatic() && renderer->bounds().size().x > kWidestProp;
        });
    }

    std::vector<float> Moments(float duration, bool isClip) const {
        const int count = m_options.frames;
        // Also keeps the division by `count - 1` below from dividing by zero.
        if (count == 1) return {m_options.time.value_or(duration * kEffectMoment)};
        // An effect shows nothing at either end, and most of what it has early on.
        const float last = m_options.time.value_or(isClip ? duration : duration * 0.8f);
        std::vector<float> moments;
        moments.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            // A clip is spread evenly with both ends: 5 frames of 2 seconds give 0, 0.5, 1, 1.5
            // and 2. An effect starts after zero and crowds towards the start: 4 frames of 1
            // second give about 0.1, 0.28, 0.52 and 0.8. A given time spaces an effect evenly.
            moments.push_back(
                last * (isClip ? i / (count - 1.0f) : std::pow((i + 1.0f) / count, m_options.time ? 1.0f : 1.5f)));
        }
        return moments;
    }

    void Aim(const Viewpoint& viewpoint, const std::vector<Vector3>& outline) {
        const Quaternion rotation = math::Euler(viewpoint.pitch, 0.0f, 0.0f);
        const Quaternion toView = glm::conjugate(rotation);
        // The box is measured along the camera's axes, so its x and y are the width and height as
        // seen. It starts from the first point, as starting from zero would draw the origin into
        // the frame.
        Bounds seen = Bounds::Around(outline.empty() ? math::kZero : toView * outline.front(), {});
        for (const Vector3& point : outline) seen.Include(toView * point);
        const std::vector<float>& at = m_options.at;
        const Vector3 center = at.empty() ? rotation * seen.center() : Vector3(at[0], at[1], at[2]);

        const bool asInGame = viewpoint.name == "game";
        // The width is converted to the height it needs in this cell: 4 wide and 1 high in a 300
        // by 150 cell needs 2, or 2.5 with the margin. The minimum keeps the distance above zero
        // for an empty outline.
        const float fitted = std::max({seen.size().y, seen.size().x * m_cell.y / m_cell.x, 0.3f}) * kMargin;
        // Half the height seen at a distance of one. The game's is scaled by the cell's share of
        // the window height, so a larger cell shows more of the scene, not a larger subject.
        const float slope = asInGame ? Slope(kGameFieldOfView) * m_cell.y / kGameWindowHeight : Slope(kFieldOfView);
        // A height of 2.5 at 24 degrees gives 1.25 / 0.2126, about 5.9. A given span is taken as
        // it is, without the margin.
        const float distance = asInGame ? kGameDistance : m_options.span.value_or(fitted) * 0.5f / slope;
        m_camera->fieldOfView(2.0f * std::atan(slope) * math::kRadToDeg);
        m_camera->farClipPlane(distance * 2.0f + kFloorReach * 2.0f);
        m_camera->depthTexture(asInGame);
        m_camera->transform()->rotation(rotation);
        m_camera->transform()->position(center - rotation * math::kForward * distance);
        RenderPipeline::Current()->renderScale(RenderPipeline::kDefaultRenderScale * (asInGame ? 1.0f : 2.0f));

        // The label is one unit away, so sizes in pixels convert by this factor and the text stays
        // equally large in each view.
        const float unitsPerPixel = 2.0f * slope / m_cell.y;  // one unit in front of the camera
        m_label->transform()->localPosition({0.0f, -slope + kLabelPixels * unitsPerPixel, 1.0f});
        m_label->fontSize(kLabelPixels * unitsPerPixel / TextMesh::kUnitsPerFontSize);
    }

    static float Slope(float fieldOfView) { return std::tan(fieldOfView * 0.5f * math::kDegToRad); }

    const Options& m_options;
    glm::ivec2 m_cell;
    Ref<Camera> m_camera;
    Ref<TextMesh> m_label;
    Ref<MeshRenderer> m_floor;
};

// Needs at least one cell and one column. Rows are rounded up, so 7 cells in 3 columns make 3
// rows, and places left over keep the background colour.
Picture Arrange(const std::vector<Picture>& cells, int columns) {
    const int count = static_cast<int>(cells.size());
    columns = std::min(columns, count);
    const int width = cells.front().width;
    const int height = cells.front().height;
    Picture sheet(width * columns, height * ((count + columns - 1) / columns), {12, 14, 20, 255});
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < height; ++y) {
            std::copy_n(&cells[i].at(0, y), width, &sheet.at(i % columns * width, i / columns * height + y));
        }
    }
    return sheet;
}

// One empty name lets the loops in DrawSheet run once, with no clip or with the view chosen by the
// subject.
std::vector<std::string> OrOneEmpty(const std::vector<std::string>& names) {
    return names.empty() ? std::vector<std::string>(1) : names;
}

}  // namespace

std::vector<std::string> ViewNames() {
    std::vector<std::string> names;
    for (const Viewpoint& viewpoint : kViewpoints) names.emplace_back(viewpoint.name);
    return names;
}

Picture DrawSheet(const Options& options) {
    Studio studio(options);
    std::vector<Picture> cells;
    for (const std::string& subject : Expand(options.subjects, content::kTemplateKind)) {
        const Ref<SceneObject> original = LoadOriginal(subject);
        if (!original) continue;
        for (const std::string& clip : OrOneEmpty(Expand(options.clips, AnimationClip::kKind))) {
            for (const std::string& view : OrOneEmpty(options.views)) {
                studio.Shoot(original, clip, ChooseViewpoint(view, *original, options), cells);
            }
        }
    }
    // Arrange reads the first cell, so an empty list has to stop here.
    if (cells.empty()) throw std::runtime_error("an abstract template cannot be drawn");
    // A strip of frames fills one row for each combination. Otherwise the cells fill the sheet's
    // width: 1800 / 300 makes 6, and a cell wider than the sheet still gets one column.
    const int fitting = options.frames > 1 ? options.frames : std::max(kSheetWidth / options.cell.front(), 1);
    return Arrange(cells, options.columns > 0 ? options.columns : fitting);
}

}  // namespace preview
