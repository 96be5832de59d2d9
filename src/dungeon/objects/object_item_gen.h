#pragma once

#include <vector>

#include "platform/engine.h"

class BoxCollider;
class TargetMarker;

/// A place where the run may put a treasure: a plain item or a chest, somewhere in one of its boxes.
class ObjectItemGen : public Component {
public:
    static void Describe(Schema<ObjectItemGen>& schema);
    void Validate() const override;

    /// 0 shows the plain item, 1 the chest.
    void SetGenData(int chest);
    /// Empty unless its chest stands.
    Ref<TargetMarker> GetTargetIndicator() const;

private:
    void Awake() override;
    void Start() override;

    std::vector<Ref<BoxCollider>> genArea;
    std::vector<Ref<SceneObject>> objItem;
    Ref<TargetMarker> TargetIndicator;
    int m_chest = 0;
};
