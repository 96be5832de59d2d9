#include "bake/pictures/rasters.h"

#include <fmt/format.h>

#include "platform/core/files.h"
#include "platform/core/temporary_folder.h"
#include "platform/render/sprite_raster.h"

namespace bake {

void BakePicture(Job& job) {
    const std::string svg = job.ReadBytes(job.name());
    job.Write(job.name(), svg);
    WriteRasters(job, job.address(), svg);
}

void WriteRasters(Job& job, const std::string& address, std::string_view svg) {
    const TemporaryFolder work;
    const AssetFile file{address, fmt::format("pictures/{}.svg", address), work.path() / "picture.svg"};
    files::Write(file.path, svg);
    std::vector<std::pair<std::string, std::string>> rasters;  // written only once all are drawn
    try {
        const Asset<Sprite> sprite = Sprite::Load(file);
        for (int divisor = 1; divisor < 1 << sprite_raster::kLevels; divisor *= 2) {
            if (std::max(sprite->size.x, sprite->size.y) / divisor < sprite_raster::kSmallestBakedSide) break;
            // Stored premultiplied, as the game uses it.
            rasters.emplace_back(
                fmt::format("{}/{}{}", sprite_raster::kKind.folder, sprite_raster::Address(address, divisor),
                            sprite_raster::kKind.extension),
                sprite_raster::Encode(sprite_raster::Draw(*sprite, 1.0f / static_cast<float>(divisor))));
        }
    } catch (const std::runtime_error&) {
        return;  // the game names a damaged picture where it is loaded, and draws it white
    }
    for (const auto& [name, png] : rasters) job.Write(name, png);
}

}  // namespace bake
