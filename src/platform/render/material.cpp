/*
 * Gives access to the values of a surface by property, each carried as a Vector4 whatever its own
 * type. Names are resolved once in Find, and a property block stores the result, so applying it
 * compares no strings. A new property needs an entry in the enum, in the table of names and in
 * both switches.
 */
#include "platform/render/material.h"

#include <stdexcept>

#include <fmt/format.h>

Surface::Property Surface::Find(std::string_view name) {
    // Matched exactly, case included. Two names lead to Dissolve and so share one value.
    static constexpr std::pair<std::string_view, Property> kNames[] = {
        {"_Tint", Property::Tint},
        {"_Color", Property::Overlay},
        {"_EmissionPower", Property::Emission},
        {"dissolve", Property::Dissolve},
        {"_MaskClipValue", Property::Dissolve},
        {"_DissolveEdgeWidth", Property::DissolveEdge},
        {"_EdgeColor", Property::EdgeColor},
        {"_Rim", Property::Rim},
    };
    for (const auto& [known, property] : kNames) {
        if (known == name) return property;
    }
    throw std::invalid_argument(fmt::format("a material has no property '{}'", name));
}

// A single number fills all four components, so GetFloat finds it in x.
Vector4 Surface::Get(Property property) const {
    switch (property) {
        case Property::Tint: return tint.vector();
        case Property::Overlay: return overlay.vector();
        case Property::Emission: return Vector4(emission);
        case Property::Dissolve: return Vector4(dissolve);
        case Property::DissolveEdge: return Vector4(dissolveEdge);
        case Property::EdgeColor: return edgeColor.vector();
        case Property::Rim: return Vector4(rim);
    }
    return {};
}

// Single numbers take x alone: a colour set on one of them keeps just its red.
void Surface::Set(Property property, const Vector4& value) {
    switch (property) {
        case Property::Tint: tint = Color::From(value); break;
        case Property::Overlay: overlay = Color::From(value); break;
        case Property::Emission: emission = value.x; break;
        case Property::Dissolve: dissolve = value.x; break;
        case Property::DissolveEdge: dissolveEdge = value.x; break;
        case Property::EdgeColor: edgeColor = Color::From(value); break;
        case Property::Rim: rim = value.x; break;
    }
}

// Find throws before anything is changed, so an unknown name leaves the block as it was.
void MaterialPropertyBlock::Set(std::string_view name, const Vector4& value) {
    const Surface::Property property = Surface::Find(name);
    // Keeps one entry a property: "dissolve" at 0.3 and then "_MaskClipValue" at 0.5 leave a
    // single entry of 0.5.
    std::erase_if(m_values, [&](const auto& entry) { return entry.first == property; });
    m_values.emplace_back(property, value);
}

// Properties without an entry keep the surface's value. The blend is no property, so a block can't
// change it.
void MaterialPropertyBlock::ApplyTo(Surface& surface) const {
    for (const auto& [property, value] : m_values) surface.Set(property, value);
}
