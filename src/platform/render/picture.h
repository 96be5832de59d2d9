#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

/// Pixels in memory, top row first, in sRGB with straight opacity. It needs no window.
struct Picture {
    using Pixel = std::array<uint8_t, 4>;

    Picture() = default;
    Picture(int pictureWidth, int pictureHeight, Pixel fill = {})
        : width(pictureWidth), height(pictureHeight), pixels(static_cast<size_t>(width) * height, fill) {}

    /// Reads a PNG or an SVG file. An SVG is drawn at the given size if there is one. Throws, naming the file.
    static Picture Load(const std::filesystem::path& path, int svgWidth = 0, int svgHeight = 0);
    std::string EncodePng() const;
    void SavePng(const std::filesystem::path& path) const;

    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    /// Multiplies each colour by its opacity, so that filtering leaves no fringe.
    void Premultiply();

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};
