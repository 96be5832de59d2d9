/*
 * Crosses layouts with kits: BakeLayout writes one piece for each kit that the layout names,
 * BakeBackdrops writes squares of open land for every kit. Both hand the work to a PieceWriter
 * made anew for each address.
 */
#include "bake/levels/levels.h"

#include "bake/levels/piece_writer.h"

namespace bake {
namespace {

const std::string kKitsFile = "levels/kits.yaml";
constexpr std::string_view kLayoutFolder = "layouts/";

struct Squares {
    int size;
    int variants;
};
// Side in metres and number of variants, 17 squares in all for a kit.
constexpr std::array<Squares, 3> kBackdrop{{{4, 10}, {2, 5}, {1, 2}}};

}  // namespace

void BakeLayout(Job& job) {
    const Node document = job.ReadYaml(job.name());
    const Layout layout(document);
    const Node kits = job.ReadYaml(kKitsFile);
    std::vector<std::string> names = document["kits"].As<std::vector<std::string>>();
    // A layout that names no kits is baked in all of them.
    if (names.empty()) {
        for (const auto& [name, kit] : kits.entries()) names.push_back(name);
    }
    for (const std::string& name : names) {
        if (!kits[name]) document["kits"].Fail(fmt::format("{} has no kit '{}'", kKitsFile, name));
        // For example, layouts/hall becomes levels/KIT/hall. The address must begin with
        // kLayoutFolder, since substr cuts by length alone.
        const std::string address = fmt::format("levels/{}/{}", name, job.address().substr(kLayoutFolder.size()));
        PieceWriter(job, address, layout, kits[name].As<Kit>()).WritePiece();
    }
}

void BakeBackdrops(Job& job) {
    const Node kits = job.ReadYaml(job.name());
    for (const auto& [name, definition] : kits.entries()) {
        const Kit kit = definition.As<Kit>();
        for (const Squares& squares : kBackdrop) {
            for (int variant = 0; variant < squares.variants; ++variant) {
                const std::string address = fmt::format("levels/{}/backdrop/land{}_{}", name, squares.size, variant);
                PieceWriter(job, address, Layout(squares.size), kit).WriteBackdrop();
            }
        }
    }
}

}  // namespace bake
