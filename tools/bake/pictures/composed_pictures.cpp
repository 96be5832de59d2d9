/*
 * Stacks SVG parts into one picture and recolours them by text replacement. Compose reads the
 * layers in order, DrawLayer wraps each body in a transformed group with swapped tones and ids of
 * its own, and the result is written as SVG and handed to WriteRasters. The swaps rely on what
 * CheckPalettes enforces, that a tone stands in the palettes just once.
 */
#include "bake/pictures/composed_pictures.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <set>

#include "bake/pictures/rasters.h"
#include "platform/core/codec.h"

namespace bake {
namespace {

constexpr const char* kPalettesFile = "pictures/parts/palettes.yaml";
constexpr size_t kColourLength = 7;  // "#rrggbb"
constexpr float kCentre = 80.0f;     // parts are drawn in a box of 160 units

using Replacements = std::map<std::string, std::string>;

struct Part {
    std::string openingTag;
    std::string body;
};

Part ReadPart(Job& job, const Node& name) {
    const std::string file = fmt::format("pictures/parts/{}.svg", name.text());
    if (!job.Exists(file)) name.Fail(fmt::format("there is no part {}", file));
    const std::string svg = job.ReadBytes(file);
    const size_t start = svg.find("<svg");
    const size_t tagEnd = svg.find('>', start);
    const size_t end = svg.rfind("</svg>");
    // A missing opening tag leaves start and tagEnd at npos, which the second test catches because
    // npos is the largest value.
    if (end == std::string::npos || tagEnd >= end) throw ContentError(SourceLocation(file), "not an SVG picture");
    return {svg.substr(start, tagEnd + 1 - start), svg.substr(tagEnd + 1, end - tagEnd - 1)};
}

/// One pass, so that two palettes can change places.
std::string Replace(std::string_view text, const Replacements& replacements) {
    std::string result;
    while (!text.empty()) {
        size_t length = 1;
        std::string_view piece = text.substr(0, 1);
        // The map is sorted, so of several keys that match here the longest comes last and wins.
        // The text put in is not scanned again.
        for (const auto& [from, to] : replacements) {
            if (!text.starts_with(from)) continue;
            length = from.size();
            piece = to;
        }
        result += piece;
        text.remove_prefix(length);
    }
    return result;
}

void AddSwap(Replacements& replacements, const Node& palettes, const std::string& from, const Node& to,
             const Part& part) {
    for (const std::string& name : {from, to.text()}) {
        if (!palettes[name]) to.Fail(fmt::format("there is no palette \"{}\"", name));
    }
    const std::span<const Node> oldTones = palettes[from].items();
    const std::span<const Node> newTones = palettes[to.text()].items();
    bool used = false;
    // Tones are paired by position, and those beyond the shorter list keep their colour. One old
    // tone found in the body is enough; a swap that would repaint nothing fails.
    for (size_t i = 0; i < std::min(oldTones.size(), newTones.size()); ++i) {
        replacements[oldTones[i].text()] = newTones[i].text();
        used = used || part.body.find(oldTones[i].text()) != std::string::npos;
    }
    if (!used) to.Fail(fmt::format("nothing in this part is painted \"{}\"", from));
}

std::string DrawLayer(const Node& layer, const Part& part, const Node& palettes, int index) {
    // Two layers may define a gradient of one name in different colours.
    Replacements replacements = {{" id=\"", fmt::format(" id=\"layer{}-", index)},
                                 {"url(#", fmt::format("url(#layer{}-", index)}};
    std::array<float, 2> at = {kCentre, kCentre};
    float scale = 1.0f;
    float turn = 0.0f;
    if (layer.IsMap()) {
        for (const auto& [key, value] : layer.entries()) {
            if (key == "at") {
                at = value.As<std::array<float, 2>>();
            } else if (key == "scale") {
                scale = value.As<float>();
            } else if (key == "turn") {
                turn = value.As<float>();
            } else if (key != "part") {
                // Any other key is taken for the name of a palette, so a misspelt option fails in
                // AddSwap unless a palette has that name.
                AddSwap(replacements, palettes, key, value, part);
            }
        }
    }
    // SVG applies these from right to left: the part's centre goes to the origin, is scaled and
    // turned there, then moved to `at`. With at [40, 40] and scale 0.5, the point (160, 80)
    // becomes (80, 0), then (40, 0) and finally (80, 40).
    return fmt::format("<g transform=\"translate({} {}) rotate({}) scale({}) translate({} {})\">{}</g>\n", at[0], at[1],
                       turn, scale, -kCentre, -kCentre, Replace(part.body, replacements));
}

std::string Compose(Job& job, const Node& layers, const Node& palettes) {
    if (layers.items().empty()) layers.Fail("a picture needs at least one part");
    std::string svg;
    int index = 0;
    for (const Node& layer : layers.items()) {
        const Part part = ReadPart(job, layer.IsMap() ? layer.Require("part") : layer);
        // The opening tag of the first part frames the whole picture; later layers are painted
        // over earlier ones.
        if (svg.empty()) svg = part.openingTag + "\n";
        svg += DrawLayer(layer, part, palettes, index++);
    }
    return svg + "</svg>\n";
}

}  // namespace

void BakeComposedPictures(Job& job) {
    const Node palettes = job.ReadYaml(kPalettesFile);
    const Node list = job.ReadYaml(job.name());
    for (const auto& [name, picture] : list.entries()) {
        // A scalar names another entry of the same file, whose layers are drawn again under this
        // name.
        const Node& layers = picture.IsScalar() ? list.Require(picture.text()) : picture;
        const std::string svg = Compose(job, layers, palettes);
        job.Write(job.NameWith(fmt::format("/{}.svg", name)), svg);
        WriteRasters(job, job.address() + "/" + name, svg);
    }
}

void CheckPalettes(Job& job) {
    const Node palettes = job.ReadYaml(job.name());
    // One set serves all palettes: a tone in two of them would be the same key in Replacements,
    // and swapping one palette would also repaint what belongs to the other.
    std::set<std::string> seen;
    for (const auto& [name, tones] : palettes.entries()) {
        for (const Node& tone : tones.items()) {
            if (tone.text().size() != kColourLength || !tone.text().starts_with('#'))
                tone.Fail("a tone is written \"#rrggbb\"");
            if (!seen.insert(tone.text()).second)
                tone.Fail(fmt::format("{} stands in the palettes twice", tone.text()));
        }
    }
}

}  // namespace bake
