#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

enum class Blend { Opaque, Alpha, Additive };

/// How a mesh is shaded, over the colours of its vertices. The comments give the names of the properties.
struct Surface {
    enum class Property { Tint, Overlay, Emission, Dissolve, DissolveEdge, EdgeColor, Rim };

    /// The emission at which a surface shines wholly in its own colour.
    static constexpr float kFullEmission = 6.0f;

    /// Throws for an unknown name.
    static Property Find(std::string_view name);
    Vector4 Get(Property property) const;
    void Set(Property property, const Vector4& value);
    bool operator==(const Surface&) const = default;

    Blend blend = Blend::Opaque;
    Color tint;                          // "_Tint": multiplied in; an alpha below 1 makes an opaque surface see-through
    Color overlay = Color::Clear();      // "_Color": painted over the lit surface as far as its alpha; a hit flash
    float emission = 0.0f;               // "_EmissionPower"
    float dissolve = 0.0f;               // "dissolve" or "_MaskClipValue": nothing is left from 0.8 on
    float dissolveEdge = 0.2f;           // "_DissolveEdgeWidth"
    Color edgeColor{1.0f, 0.55f, 0.2f};  // "_EdgeColor": of the burning edge
    float rim = 0.0f;                    // "_Rim": light along the outline, in the environment's rim colour
};

/// One renderer's own surface, by property name. It lives as long as the renderer.
class Material : public Tracked {
public:
    explicit Material(Surface& surface) : m_surface(surface) {}

    float GetFloat(std::string_view name) const { return m_surface.Get(Surface::Find(name)).x; }
    void SetFloat(std::string_view name, float value) { m_surface.Set(Surface::Find(name), Vector4(value)); }
    Color GetColor(std::string_view name) const { return Color::From(m_surface.Get(Surface::Find(name))); }
    void SetColor(std::string_view name, const Color& value) { m_surface.Set(Surface::Find(name), value.vector()); }

private:
    Surface& m_surface;
};

/// Values that are laid over a renderer's own until they are taken off again.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value) { Set(name, Vector4(value)); }
    void SetColor(std::string_view name, const Color& value) { Set(name, value.vector()); }
    void Clear() { m_values.clear(); }
    bool empty() const { return m_values.empty(); }

    void ApplyTo(Surface& surface) const;

private:
    void Set(std::string_view name, const Vector4& value);

    std::vector<std::pair<Surface::Property, Vector4>> m_values;
};
