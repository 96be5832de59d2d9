/*
 * Builds the mesh of an image, as a fan for radial fills and as up to nine quads otherwise.
 * OnPopulateMesh takes the covered area from Box; then either AddSector lays a fan round its
 * middle, or each axis is cut into three slices, cropped by a straight fill and crossed with the
 * other axis. SpriteSize follows the same border rules, so the size told to the painter matches
 * the corners as drawn. The setters mark the mesh dirty, because the base class notices only a
 * changed rectangle.
 */
#include "platform/ui/image.h"

namespace {

/// Where the slices of one axis begin and end, on the object and in the sprite.
struct Cuts {
    std::array<float, 4> place;
    std::array<float, 4> uv;

    /// Leaves only what lies between `from` and `to`.
    void Crop(float from, float to) {
        // UvAt needs the uncropped neighbours, hence the copy. Places 0, 10, 90, 100 with uv 0,
        // 0.2, 0.8, 1, cropped to 0..50, become 0, 10, 50, 50 with uv 0, 0.2, 0.5, 0.5: the sprite
        // is cut off, not squeezed.
        const Cuts whole = *this;
        for (size_t i = 0; i < place.size(); ++i) {
            place[i] = std::clamp(place[i], from, to);
            if (place[i] != whole.place[i]) uv[i] = whole.UvAt(place[i]);
        }
    }

    float UvAt(float at) const {
        size_t slice = 0;
        while (slice < 2 && at >= place[slice + 1]) ++slice;
        return math::Lerp(uv[slice], uv[slice + 1], math::InverseLerp(place[slice], place[slice + 1], at));
    }
};

void AddSector(VertexBuilder& builder, const Rect& box, float amount, float direction) {
    const auto add = [&](Vector2 uv) { builder.AddVertex(box.min + box.size() * uv, {}, uv); };
    const auto addRim = [&](float turns) {
        const Vector2 ray(direction * std::sin(turns * 2 * math::kPi), std::cos(turns * 2 * math::kPi));
        // Dividing by the longer component pushes the ray out to the edge of the square: an eighth
        // of a turn clockwise gives (1, 1), the top right corner.
        add(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    add(Vector2(0.5f));
    addRim(0.0f);
    // Corners lie at 0.125, 0.375 and so on, and need vertices of their own, or a triangle would
    // cut them off. An amount of 0.5 has rim points at 0, 0.125, 0.375 and 0.5, which makes three
    // triangles. The builder must be empty, since vertex 0 is taken as the middle.
    for (float corner = 0.125f; corner < amount; corner += 0.25f) addRim(corner);
    addRim(amount);
    for (uint32_t i = 2; i < builder.vertices.size(); ++i) builder.AddTriangle(0, i - 1, i);
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Inherit<Graphic>();
    schema.Optional("sprite", &Image::m_sprite);
    schema.Optional("border", &Image::m_border);
    schema.Optional("fill", &Image::m_fill);
    schema.Optional("fillAmount", &Image::m_fillAmount);
    schema.Optional("preserveAspect", &Image::m_preserveAspect);
    schema.Optional("flipX", &Image::m_flipX);
    schema.Optional("flipY", &Image::m_flipY);
}

void Image::sprite(Asset<Sprite> value) {
    m_sprite = std::move(value);
    SetVerticesDirty();
}

void Image::fill(Fill value) {
    m_fill = value;
    SetVerticesDirty();
}

void Image::fillAmount(float value) {
    // A bar of 0 out of 0 is empty.
    m_fillAmount = std::isnan(value) ? 0.0f : math::Clamp01(value);
    SetVerticesDirty();
}

void Image::preserveAspect(bool value) {
    m_preserveAspect = value;
    SetVerticesDirty();
}

void Image::Flip(bool horizontally, bool vertically) {
    m_flipX = horizontally;
    m_flipY = vertically;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    if (m_sprite) rectTransform()->size(m_sprite->size);
}

Rect Image::Box() const {
    Rect rect = rectTransform()->rect();
    if (!m_preserveAspect || !m_sprite) return rect;
    const Vector2 scale = rect.size() / m_sprite->size;
    // The smaller scale fits both axes: a 50 by 50 sprite in a 200 by 100 rectangle has scales 4
    // and 2, and gets a centred box of 100 by 100.
    const Vector2 half = m_sprite->size * std::min(scale.x, scale.y) * 0.5f;
    return {rect.center() - half, rect.center() + half};
}

Vector4 Image::Border() const {
    const bool radial = m_fill == Fill::Clockwise || m_fill == Fill::CounterClockwise;
    return m_sprite && !radial ? m_border.value_or(m_sprite->border) : Vector4();
}

// Borders that do not fit shrink alike on both axes, so that corners keep their shape.
float Image::BorderScale() const {
    const Vector4 border = Border();
    // The floor avoids dividing by zero where there is no border. Borders of 20 + 20 in a box 20
    // wide give 0.5, so each is drawn 10 wide.
    const Vector2 room = Box().size() / glm::max(Vector2(border.x + border.z, border.y + border.w), 1e-3f);
    return std::min({1.0f, room.x, room.y});
}

Vector2 Image::SpriteSize() const {
    // A border other than zero comes only with a sprite, so the pointer is set on that branch.
    return Border() == Vector4() ? Box().size() : m_sprite->size * BorderScale();
}

void Image::OnPopulateMesh(VertexBuilder& builder) {
    const Rect box = Box();
    // Clamped again, because the schema is bound to the field itself and not to the clamping
    // setter.
    const float amount = m_fill == Fill::None ? 1.0f : math::Clamp01(m_fillAmount);
    if (m_preserveAspect && !m_sprite) return;
    if (amount <= 0.0f || box.size().x <= 0.0f || box.size().y <= 0.0f) return;

    if (m_fill == Fill::Clockwise || m_fill == Fill::CounterClockwise) {
        AddSector(builder, box, amount, m_fill == Fill::Clockwise ? 1.0f : -1.0f);
        for (VertexBuilder::Vertex& vertex : builder.vertices) {
            // Only the sprite is mirrored; the sector keeps its place and direction.
            vertex.uv = glm::mix(vertex.uv, 1.0f - vertex.uv, glm::bvec2(m_flipX, m_flipY));
        }
        return;
    }

    const Vector4 border = Border();
    const auto cut = [&](int axis, float low, float high, bool flip, Fill rising, Fill falling) {
        // The uv are mirrored after the crop, so a flip does not turn the fill round. Borders 10
        // and 30 on a sprite of 100 swap to 30 and 10, giving uv 0, 0.3, 0.9, 1 and finally 1,
        // 0.7, 0.1, 0: the right border now stands on the left.
        if (flip) std::swap(low, high);
        const float from = box.min[axis];
        const float to = box.max[axis];
        const float size = m_sprite ? m_sprite->size[axis] : 1.0f;
        Cuts cuts{{from, from + low * BorderScale(), to - high * BorderScale(), to},
                  {0, low / size, 1 - high / size, 1}};
        if (m_fill == rising) cuts.Crop(from, math::Lerp(from, to, amount));
        if (m_fill == falling) cuts.Crop(math::Lerp(to, from, amount), to);
        for (float& uv : cuts.uv) uv = flip ? 1.0f - uv : uv;
        return cuts;
    };
    const Cuts x = cut(0, border.x, border.z, m_flipX, Fill::Right, Fill::Left);
    const Cuts y = cut(1, border.y, border.w, m_flipY, Fill::Up, Fill::Down);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Slices without width or height are left out, so an image without a border is a
            // single quad.
            if (x.place[column] >= x.place[column + 1] || y.place[row] >= y.place[row + 1]) continue;
            builder.AddQuad({{x.place[column], y.place[row]}, {x.place[column + 1], y.place[row + 1]}},
                            {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}});
        }
    }
}
