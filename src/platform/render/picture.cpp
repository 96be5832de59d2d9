#include "platform/render/picture.h"

#include <cstring>

#include <SDL_image.h>

#include "platform/core/files.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

}  // namespace

Picture Picture::Load(const std::filesystem::path& path, int svgWidth, int svgHeight) {
    const std::string bytes = files::Read(path);
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    Surface decoded(nullptr, SDL_FreeSurface);
    if (stream) {
        decoded.reset(path.extension() == ".svg" ? IMG_LoadSizedSVG_RW(stream.get(), svgWidth, svgHeight)
                                                 : IMG_Load_RW(stream.get(), 0));
    }
    const Surface surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface) throw std::runtime_error(fmt::format("{}: not a picture ({})", path.string(), SDL_GetError()));

    Picture picture(surface->w, surface->h);
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(&picture.at(0, y),
                    static_cast<const char*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                    picture.width * sizeof(Pixel));
    }
    return picture;
}

std::string Picture::EncodePng() const {
    const int pitch = width * static_cast<int>(sizeof(Pixel));
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             pitch, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // Room for a picture that does not compress at all.
    std::string bytes(static_cast<size_t>(pitch + 1) * height * 9 / 8 + 4096, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
        throw std::runtime_error(fmt::format("cannot encode a picture: {}", SDL_GetError()));
    }
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

void Picture::SavePng(const std::filesystem::path& path) const {
    files::Write(path, EncodePng());
}

void Picture::Premultiply() {
    for (Pixel& pixel : pixels) {
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}
