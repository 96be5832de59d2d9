#pragma once

#include "platform/engine.h"
#include "preview/sheet.h"

namespace preview {

/// A template on the stage, for as long as this lives.
class Subject {
public:
    Subject(Ref<SceneObject> original, const std::string& clip, float yaw, const Options& options);
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject();

    /// Steps the game until the subject is so old; a first call steps at least once.
    void AdvanceTo(float seconds);
    /// Adds the points that a picture of this moment must hold.
    void Outline(std::vector<Vector3>& points) const;
    /// How long its clip or its particles last.
    float Duration() const;

private:
    Ref<SceneObject> m_holder;
    float m_travel;
    float m_clipLength = 0.0f;
    int m_frames = 0;
};

}  // namespace preview
