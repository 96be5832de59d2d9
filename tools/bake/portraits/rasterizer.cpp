/*
 * Draws triangles in software into a grid of colour and depth samples, finer than the pixels, and
 * averages the samples into a picture. All triangles must be filled before the first pixel is
 * resolved, because the outline depends on which neighbouring samples the figure covers. Light is
 * worked out at the vertices and blended across each triangle.
 */
#include "bake/portraits/rasterizer.h"

namespace bake {
namespace {

constexpr int kSamples = 3;  // along each side of a pixel
// Four samples at three to a pixel make an outline about 1.3 pixels wide.
constexpr int kOutlineSamples = 4;
// Marks a sample that no triangle has reached. Being the largest float, it also loses to the depth
// of the first triangle that comes.
constexpr float kNothing = std::numeric_limits<float>::max();
constexpr Vector3 kOutline{0.04f, 0.03f, 0.06f};

// The direction points towards the lamp and is used as it stands, so it must have unit length; a
// longer one would brighten the lamp.
struct Lamp {
    Vector3 from;
    Vector3 color;
};
constexpr Vector3 kAmbient{0.44f, 0.44f, 0.52f};
constexpr Lamp kLamps[] = {
    {{-0.48f, 0.62f, -0.62f}, {0.74f, 0.66f, 0.54f}},  // warm, from the front left
    {{0.86f, 0.34f, 0.38f}, {0.26f, 0.40f, 0.60f}},    // cold, on the far rim
};

struct Sample {
    Vector3 color;
    float depth = kNothing;
};

// A glow of 1 replaces the lamps' light with an even 1.15, and 0 leaves it alone. The cap at 1
// keeps the later conversion to bytes in range.
Vector3 Lit(const Mesh::Vertex& vertex) {
    Vector3 light = kAmbient;
    for (const Lamp& lamp : kLamps) light += lamp.color * std::max(0.0f, glm::dot(vertex.normal, lamp.from));
    const Vector3 color = Vector3(vertex.color[0], vertex.color[1], vertex.color[2]) / 255.0f;
    return glm::min(color * math::Lerp(light, Vector3(1.15f), vertex.glow), 1.0f);
}

// Twice the signed area, positive when the corners run clockwise with y upwards: (0,0), (0,1),
// (1,0) gives 1.
float Area(Vector2 a, Vector2 b, Vector2 c) {
    return (c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x);
}

class Canvas {
public:
    Canvas(int width, int height)
        : m_size(width * kSamples, height * kSamples), m_samples(static_cast<size_t>(m_size.x) * m_size.y) {}

    void Fill(const Mesh::Vertex& first, const Mesh::Vertex& second, const Mesh::Vertex& third) {
        constexpr auto kScale = static_cast<float>(kSamples);
        const Vector3 a = first.position * kScale, b = second.position * kScale, c = third.position * kScale;
        const float area = Area(a, b, c);
        // Drops triangles that face away, and flat ones, which would cause a division by zero
        // below.
        if (area <= 0.0f) return;
        const glm::mat3 colors(Lit(first), Lit(second), Lit(third));
        // Clamping to the canvas keeps the sample index in range; a triangle wholly outside sets
        // nothing.
        const glm::ivec2 low = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), m_size - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vector2 p(x + 0.5f, y + 0.5f);
                // Each corner's share is the area of the triangle opposite it, and the three add
                // up to 1. The small tolerance below keeps rounding from leaving gaps along shared
                // edges.
                const Vector3 shares = Vector3(Area(p, b, c), Area(a, p, c), Area(a, b, p)) / area;
                if (std::min({shares.x, shares.y, shares.z}) < -1e-4f) continue;
                const float depth = glm::dot(shares, Vector3(a.z, b.z, c.z));
                Sample& sample = m_samples[y * m_size.x + x];
                if (depth < sample.depth) sample = {colors * shares, depth};
            }
        }
    }

    // Colour is averaged over the marked samples alone, so edges do not darken, and alpha is their
    // share of the pixel: 6 of 9 gives 170.
    Picture::Pixel Resolve(int pixelX, int pixelY) const {
        Vector4 sum;
        for (int i = 0; i < kSamples * kSamples; ++i) {
            const glm::ivec2 at(pixelX * kSamples + i % kSamples, pixelY * kSamples + i / kSamples);
            if (Covered(at)) {
                sum += Vector4(m_samples[at.y * m_size.x + at.x].color, 1.0f);
            } else if (BesideFigure(at)) {
                sum += Vector4(kOutline, 1.0f);
            }
        }
        if (sum.a == 0.0f) return {};
        const glm::u8vec4 bytes = Vector4(Vector3(sum) / sum.a, sum.a / (kSamples * kSamples)) * 255.0f;
        return {bytes.r, bytes.g, bytes.b, bytes.a};
    }

private:
    // The range check matters because the outline looks up to four samples beyond the canvas.
    bool Covered(glm::ivec2 at) const {
        return at.x >= 0 && at.y >= 0 && at.x < m_size.x && at.y < m_size.y &&
               m_samples[at.y * m_size.x + at.x].depth != kNothing;
    }

    bool BesideFigure(glm::ivec2 at) const {
        for (const glm::ivec2& step : {glm::ivec2(kOutlineSamples, 0), glm::ivec2(0, kOutlineSamples)}) {
            if (Covered(at + step) || Covered(at - step)) return true;
        }
        return false;
    }

    glm::ivec2 m_size;
    std::vector<Sample> m_samples;
};

}  // namespace

Picture Rasterize(const Mesh& mesh, int width, int height) {
    Canvas canvas(width, height);
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        canvas.Fill(mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                    mesh.vertices[mesh.indices[i + 2]]);
    }
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        // The canvas counts rows from the bottom and the picture from the top, so y = 0 goes to
        // the last row.
        for (int x = 0; x < width; ++x) picture.at(x, height - 1 - y) = canvas.Resolve(x, y);
    }
    return picture;
}

}  // namespace bake
