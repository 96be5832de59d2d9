#pragma once

#include "foundation/base/scene_component.h"

/// The track on which an icon advances with each cleared room.
class UIStageWave : public SceneComponent {
public:
    static void Describe(Schema<UIStageWave>& schema);

    void SetData(int index);
    /// One step, but not past the end.
    void SetMove();

private:
    void Awake() override;

    Ref<RectTransform> m_aproIcon;
    Ref<RectTransform> m_trStart;
    Ref<RectTransform> m_trEnd;
    float m_AddForce = 0.0f;
    float m_distance = 0.0f;
    int m_maxStage = 0;
};
