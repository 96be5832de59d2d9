/*
 * Reads a level flow from its document and checks it. Load resolves the names in the path,
 * branches and extras through the document's own sets, so the rest of the program sees only
 * template addresses. ReadSteps calls itself for nested steps, and ReadPieces and ReadCount serve
 * steps and branches alike.
 */
#include "platform/levelgen/level_flow.h"

#include "platform/content/document.h"

namespace {

using content::OneOrMany;

constexpr int kMostRepeats = 100;

LevelFlow::Count ReadCount(const Node& node) {
    if (!node) return {};
    // A single number n means exactly n, so 3 becomes 3 to 3 and [1, 3] stays as it is. A missing
    // node has already given the default of once.
    const auto range = node.IsList() ? node.As<std::array<int, 2>>() : std::array{node.As<int>(), node.As<int>()};
    if (range[0] < 0 || range[1] < range[0] || range[1] > kMostRepeats) {
        node.Fail(fmt::format("expected a number or [least, most], from 0 to {}", kMostRepeats));
    }
    return {range[0], range[1]};
}

/// Each name is a set's or a template's.
std::vector<std::string> ReadPieces(const Node& names, const Node& sets) {
    std::vector<std::string> addresses;
    for (const Node& name : OneOrMany(names)) {
        // A set wins over a template of the same name. Sets do not nest: what a set lists is read
        // as templates. Duplicates are kept.
        const Node& set = sets[name.text()];
        for (const Node& piece : OneOrMany(set ? set : name)) addresses.push_back(piece.As<AssetReference<>>().address);
    }
    return addresses;
}

std::vector<LevelFlow::Step> ReadSteps(const Node& list, const Node& sets) {
    std::vector<LevelFlow::Step> steps;
    for (const Node& node : list.items()) {
        LevelFlow::Step& step = steps.emplace_back();
        if (node.IsMap()) {
            node.AllowOnly({"pick", "steps", "repeat", "leaveBy"});
            // Replaces the whole step, so `leaveBy` has to be filled afterwards.
            step = {ReadPieces(node["pick"], sets), ReadSteps(node["steps"], sets), ReadCount(node["repeat"])};
            for (const Node& side : OneOrMany(node["leaveBy"])) step.leaveBy.push_back(side.As<Side>());
            if (!step.leaveBy.empty() && step.pieces.empty()) node.Fail("'leaveBy' goes with 'pick'");
        } else {
            // A step that is not a map is short for `pick` and happens once.
            step.pieces = ReadPieces(node, sets);
        }
        // The two are equal when both are empty or both are filled, so this rejects a step with
        // neither as well as one with both.
        if (step.pieces.empty() == step.steps.empty()) node.Fail("a step has either pieces to pick or further steps");
    }
    return steps;
}

}  // namespace

Asset<LevelFlow> LevelFlow::Load(const AssetFile& file) {
    const Node document = content::LoadDocument(kKind, file.address);
    document.AllowOnly({"abstract", "sets", "path", "branches", "backdrop", "extras"});
    const Node& sets = document["sets"];

    auto flow = std::make_shared<LevelFlow>();
    flow->source = SourceLocation(content::ReadDocument(file).source().file);
    // Only the path is required, here and in each branch.
    flow->path = ReadSteps(document.Require("path"), sets);
    for (const Node& branch : document["branches"].items()) {
        branch.AllowOnly({"count", "from", "path"});
        flow->branches.push_back(
            {ReadCount(branch["count"]), ReadPieces(branch["from"], sets), ReadSteps(branch.Require("path"), sets)});
    }
    if (const Node& folder = document["backdrop"]) {
        flow->backdrop = content::Addresses(content::kTemplateKind, folder.text() + "/");
        // A folder without templates is reported here, since PlanBackdrop would quietly return no
        // tiles for it.
        if (flow->backdrop.empty()) folder.Fail(fmt::format("there are no templates in '{}'", folder.text()));
    }
    flow->extras = ReadPieces(document["extras"], sets);
    return flow;
}
