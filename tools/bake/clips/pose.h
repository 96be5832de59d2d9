#pragma once

#include <map>
#include <optional>
#include <string>

#include "bake/models/library.h"
#include "bake/models/rig.h"

namespace bake {

/// Values by control, such as "armR" or "Chest.rotation". A control that is absent is at rest.
class Pose {
public:
    Vector3 operator[](const std::string& control) const;
    bool Has(const std::string& control) const { return m_values.contains(control); }
    void Set(const std::string& control, const Vector3& value) { m_values[control] = value; }
    const std::map<std::string, Vector3>& values() const { return m_values; }

    /// The factor is not clamped, since an easing may overshoot.
    static Pose Blend(const Pose& from, const Pose& to, float factor);

private:
    std::map<std::string, Vector3> m_values;
};

/// Reads poses as docs/content.md describes them. With a rig it also knows the controls of a figure.
class PoseReader {
public:
    PoseReader(const Library& library, const Rig* rig) : m_library(library), m_rig(rig) {}

    /// Changes the pose by a name, a map of controls or a list of those. A name starts afresh, except inside a list.
    Pose Read(const Node& node, Pose pose = {}, int depth = 0) const;
    Pose Mirrored(const Pose& pose) const;

private:
    void SetControl(Pose& pose, const std::string& name, const Node& value) const;
    void SetTarget(Pose& pose, const std::string& name, const Node& value) const;
    bool IsLeft(const std::string& target) const;

    const Library& m_library;
    const Rig* m_rig;
};

}  // namespace bake
