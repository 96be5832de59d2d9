#include <nlohmann/json.hpp>

#include "platform/content/catalogue.h"
#include "platform/core/files.h"
#include "platform/ui/font_files.h"

namespace ui {
namespace {

// The browser has no fonts of its own to offer: the build puts the game's into the content, with an index of faces,
// fonts/faces.json: [{"family": "Berenika", "weight": "bold", "file": "Berenika-Bold.ttf", "index": 0}, ...].
constexpr AssetKind kFaces{"fonts", ".json"};

}  // namespace

std::optional<FontFile> FindFontFile(std::string_view family, FontWeight weight) {
    const AssetFile faces = content::Require(kFaces, "faces");
    const std::string_view wanted = weight == FontWeight::Bold ? "bold" : "regular";
    try {
        for (const nlohmann::json& face : nlohmann::json::parse(files::Read(faces.path))) {
            if (face.at("family") != family || face.at("weight") != wanted) continue;
            const std::filesystem::path file = face.at("file").get<std::string>();
            if (!files::StaysInside(file))
                throw std::runtime_error(fmt::format("\"{}\" leaves the folder", file.string()));
            return FontFile{faces.path.parent_path() / file, face.value("index", 0)};
        }
    } catch (const std::exception& error) {
        throw ContentError({faces.name}, error.what());
    }
    return std::nullopt;
}

}  // namespace ui
