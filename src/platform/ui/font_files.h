#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

enum class FontWeight { Regular, Bold };

/// One face in a font file, which may hold several.
struct FontFile {
    std::filesystem::path path;
    int index = 0;
};

namespace ui {

/// The upright face of the family at that weight: among the system's fonts on the desktop, among the content's in the
/// browser. Never another family in its place.
std::optional<FontFile> FindFontFile(std::string_view family, FontWeight weight);

}  // namespace ui
