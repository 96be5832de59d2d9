/*
 * Lists which function bakes which source files, by the start of the name and the extension. The
 * same folder may appear several times with different extensions, as "pictures/" does for SVG, PNG
 * and YAML.
 */
#include "bake/audio/audio_recipes.h"
#include "bake/bake.h"
#include "bake/clips/clips.h"
#include "bake/fonts/fonts.h"
#include "bake/levels/levels.h"
#include "bake/models/models.h"
#include "bake/pictures/composed_pictures.h"
#include "bake/pictures/icons.h"
#include "bake/pictures/rasters.h"
#include "bake/portraits/portraits.h"

namespace bake {
namespace {

void Copy(Job& job) {
    job.Write(job.name(), job.ReadBytes(job.name()));
}

// The content is kept and only the format changes: "settings.yaml" is written as "settings.json".
void Document(Job& job) {
    job.WriteDocument(job.NameWith(".json"), job.ReadYaml(job.name()));
}

}  // namespace

const std::vector<Recipe>& Recipes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Narrow prefixes stand before wider ones that also cover them, "fonts/glyphs" before
    // "fonts/" for instance. Keep that order, which decides the outcome wherever the first match
    // is taken.
    static const std::vector<Recipe> recipes = {
        {"project", ".yaml", &Document},
        {"settings", ".yaml", &Document},
        {"scenes/", ".yaml", &Document},
        {"templates/", ".yaml", &Document},
        {"animators/", ".yaml", &Document},
        {"tables/", ".csv", &Copy},
        {"strings/", ".csv", &Copy},
        {"fonts/glyphs", ".yaml", &CheckGlyphSources},
        {"fonts/", ".yaml", &BakeFont},
        {"pictures/", ".svg", &BakePicture},
        {"pictures/", ".png", &Copy},
        {"sounds/", ".ogg", &Copy},
        {"music/", ".ogg", &Copy},
        {"sounds/", ".yaml", &BakeSound},
        {"music/", ".yaml", &BakeMusic},
        {"pictures/parts/palettes", ".yaml", &CheckPalettes},
        {"pictures/", ".yaml", &BakeComposedPictures},
        {"models/", ".yaml", &BakeModels},
        {"models/", ".glb", &BakeModelFile},
        {"clips/", ".yaml", &BakeClips},
        {"clips/", ".glb", &BakeClipFile},
        {"portraits/", ".yaml", &BakePortraits},
        {"levels/kits", ".yaml", &BakeBackdrops},
        {"levels/layouts/", ".yaml", &BakeLayout},
        {"levels/flows/", ".yaml", &Document},
        {"web/icons", ".yaml", &BakeIcons},
        {"stages/", ".yaml", &Document},
    };
    return recipes;
}

}  // namespace bake
