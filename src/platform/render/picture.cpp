/*
 * Turns picture files into rows of RGBA pixels and pixels back into PNG bytes, with SDL_image
 * doing the decoding and encoding. Both directions go through one shared `ImageLibrary`, and each
 * tests its `error` text before it calls through the function pointers. SDL works on streams over
 * memory here, while `files` does the reading and writing on disk. A failure reaches the caller as
 * an exception.
 */
#include "platform/render/picture.h"

#include <cstring>

#include <SDL_image.h>

#ifndef __EMSCRIPTEN__
#include "platform/core/loaded_library.h"
#endif

#include "platform/core/files.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// The picture file library, with the six libraries of its formats. The game draws baked rasters, which it decodes
/// itself, so on the desktop the library is loaded at the first picture file and not at every launch.
struct ImageLibrary {
    static const ImageLibrary& Get() {
        static const ImageLibrary library;  // never unloaded: its decoders keep state of their own
        return library;
    }

    decltype(&IMG_Load_RW) load = nullptr;
    decltype(&IMG_LoadSizedSVG_RW) loadSizedSvg = nullptr;
    decltype(&IMG_SavePNG_RW) savePng = nullptr;
    std::string error;

private:
#ifdef __EMSCRIPTEN__
    ImageLibrary() : load(IMG_Load_RW), loadSizedSvg(IMG_LoadSizedSVG_RW), savePng(IMG_SavePNG_RW) {}
#else
    ImageLibrary() {
        LoadedLibrary library("libSDL2_image-2.0.so.0", "the picture library");
        library.Find(load, "IMG_Load_RW");
        library.Find(loadSizedSvg, "IMG_LoadSizedSVG_RW");
        library.Find(savePng, "IMG_SavePNG_RW");
        error = library.error();
    }
#endif
};

}  // namespace

Picture Picture::Load(const std::filesystem::path& path, int svgWidth, int svgHeight) {
    const std::string bytes = files::Read(path);
    // The stream reads straight out of `bytes`, which is declared before it and therefore outlives
    // it.
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const ImageLibrary& library = ImageLibrary::Get();
    if (!library.error.empty()) throw std::runtime_error(fmt::format("{}: {}", path.string(), library.error));
    Surface decoded(nullptr, SDL_FreeSurface);
    if (stream) {
        // Only the exact extension ".svg" makes the given size count; other files come out at
        // their own size. The final 0 leaves the stream open, because its owner closes it.
        decoded.reset(path.extension() == ".svg" ? library.loadSizedSvg(stream.get(), svgWidth, svgHeight)
                                                 : library.load(stream.get(), 0));
    }
    // RGBA32 means the byte order red, green, blue, opacity on any machine, which is the layout of
    // `Pixel`. A failed decoding passes on as null and meets the same check below.
    const Surface surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface) throw std::runtime_error(fmt::format("{}: not a picture ({})", path.string(), SDL_GetError()));

    Picture picture(surface->w, surface->h);
    for (int y = 0; y < picture.height; ++y) {
        // Copied row by row, since SDL may pad its rows: `pitch` can exceed the width times four.
        std::memcpy(&picture.at(0, y),
                    static_cast<const char*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                    picture.width * sizeof(Pixel));
    }
    return picture;
}

std::string Picture::EncodePng() const {
    const ImageLibrary& library = ImageLibrary::Get();
    if (!library.error.empty()) throw std::runtime_error(fmt::format("cannot encode a picture: {}", library.error));
    const int pitch = width * static_cast<int>(sizeof(Pixel));
    // The surface borrows `pixels` without copying or freeing them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             pitch, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // Room for a picture that does not compress at all.
    std::string bytes(static_cast<size_t>(pitch + 1) * height * 9 / 8 + 4096, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!surface || !stream || library.savePng(surface.get(), stream.get(), 0) != 0) {
        throw std::runtime_error(fmt::format("cannot encode a picture: {}", SDL_GetError()));
    }
    // The stream stands just behind the last byte written, which gives the length of the PNG.
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

void Picture::SavePng(const std::filesystem::path& path) const {
    files::Write(path, EncodePng());
}

void Picture::Premultiply() {
    for (Pixel& pixel : pixels) {
        // Adding 127 rounds to the nearest: 100 at opacity 129 gives 13027 / 255 = 51, where plain
        // division gives 50. A second call would darken the colours again.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}
