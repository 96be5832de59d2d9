#pragma once

#include <string>
#include <string_view>

#include "bake/bake.h"

namespace bake {

/// Copies an SVG picture and draws its rasters ahead, "rasters/ui/frame@2.raster" and so on, which spare the game the
/// drawing of large pictures when it starts.
void BakePicture(Job& job);
/// The rasters of the SVG picture "pictures/<address>.svg".
void WriteRasters(Job& job, const std::string& address, std::string_view svg);

}  // namespace bake
