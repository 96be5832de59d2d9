#include "platform/ui/font_files.h"

#include <fontconfig/fontconfig.h>

namespace ui {
namespace {

/// Installed fonts never change, so this outlives every game of the process.
class FontConfig {
public:
    static FcConfig* Get() {
        static FontConfig config;
        return config.m_config;
    }

private:
    FontConfig() : m_config(FcInitLoadConfigAndFonts()) {}
    ~FontConfig() {
        if (m_config) FcConfigDestroy(m_config);
    }

    FcConfig* m_config;
};

}  // namespace

std::optional<FontFile> FindFontFile(std::string_view family, FontWeight weight) {
    const std::string name(family);
    const int fcWeight = weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
    // Listed rather than matched: a match would silently stand another family in for a missing one.
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.c_str(), FC_WEIGHT, FcTypeInteger, fcWeight, FC_SLANT,
                       FcTypeInteger, FC_SLANT_ROMAN, nullptr),
        FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> wanted(
        FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr), FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
        FcFontList(FontConfig::Get(), pattern.get(), wanted.get()), FcFontSetDestroy);

    FcChar8* file = nullptr;
    int index = 0;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        return std::nullopt;
    }
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
    return FontFile{reinterpret_cast<const char*>(file), index};
}

}  // namespace ui
