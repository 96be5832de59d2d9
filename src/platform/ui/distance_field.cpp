#include "platform/ui/distance_field.h"

namespace {

constexpr float kFar = 1e6f;

/// Lowers each squared distance to the least that can be reached along one axis.
void Spread(std::vector<float>& squares, int width, int height, int reach, bool vertical) {
    const std::vector<float> before = squares;
    for (int step = -reach; step <= reach; ++step) {
        const int dx = vertical ? 0 : step;
        const int dy = vertical ? step : 0;
        const auto cost = static_cast<float>(step * step);
        for (int y = std::max(0, -dy); y < std::min(height, height - dy); ++y) {
            for (int x = std::max(0, -dx); x < std::min(width, width - dx); ++x) {
                float& square = squares[y * width + x];
                square = std::min(square, before[(y + dy) * width + x + dx] + cost);
            }
        }
    }
}

/// How far each pixel's middle lies from the ink, or from the paper.
std::vector<float> Distances(const Picture& picture, int reach, bool toInk) {
    std::vector<float> squares;
    for (const Picture::Pixel& pixel : picture.pixels) {
        const float share = toInk ? pixel[3] / 255.0f : 1.0f - pixel[3] / 255.0f;
        // A partly covered pixel tells where the contour passes through it.
        const float gap = std::max(0.0f, 0.5f - share);
        squares.push_back(share > 0.0f ? gap * gap : kFar);
    }
    Spread(squares, picture.width, picture.height, reach, false);
    Spread(squares, picture.width, picture.height, reach, true);
    for (float& value : squares) value = std::sqrt(value);
    return squares;
}

}  // namespace

void ui::MakeDistanceField(Picture& picture, int reach) {
    const std::vector<float> outside = Distances(picture, reach, true);
    const std::vector<float> inside = Distances(picture, reach, false);
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        const float value = 0.5f + 0.5f * (inside[i] - outside[i]) / static_cast<float>(reach);
        picture.pixels[i].fill(static_cast<uint8_t>(std::lround(255.0f * std::clamp(value, 0.0f, 1.0f))));
    }
}
