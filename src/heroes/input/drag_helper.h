#pragma once

#include <list>

#include "heroes/input/input_helper.h"
#include "platform/engine.h"

/// Follows one drag anywhere on the screen. Vectors are pixels, or shares of the screen where the name says so.
class DragHelper : public Component {
public:
    static void Describe(Schema<DragHelper>& schema);
    static Ref<DragHelper> Instance();

    static bool IsDraging() { return Instance()->m_isDrag; }
    // These two hold for one frame.
    static bool IsDragStarted() { return Instance()->m_isDragStarted; }
    static bool IsDraged() { return Instance()->m_isDraged; }
    static Vector3 LastDragVector() { return Instance()->m_lastDragVector; }
    static float LastDragTime() { return Instance()->m_lastDragTime; }
    static Vector3 CurrentDragVector() { return Instance()->m_currentDragVector; }
    static float CurrentDragTime() { return Instance()->m_currentDragTime; }

    // Shares of the screen.
    static Vector3 FirstDragVector();
    static Vector3 CurrentDragVector01() { return InputHelper::ToScreenShare(CurrentDragVector()); }
    static Vector3 LastDragVector01() { return InputHelper::ToScreenShare(LastDragVector()); }
    static Vector3 lLastDragVector() { return InputHelper::ToScreenShare(Instance()->Span()); }
    /// The latest step of the drag.
    static Vector3 CurrentDragVector02();
    static float distance() { return glm::distance(FirstDragVector(), CurrentDragVector01()); }

private:
    void Awake() override { m_instance = this; }
    void Update() override;

    void StartDrag();
    void ContinueDrag();
    void StopDrag();
    void RestartDrag();
    /// From the first point to the last.
    Vector3 Span() const;

    static inline Ref<DragHelper> m_instance;

    float dragAngle = 180.0f;         // a sharper turn begins a new drag
    float minUpdateDistance = 10.0f;  // pixels
    float minUpdateTime = 99999.0f;   // a longer rest begins a new drag
    bool m_isDrag = false;
    std::list<Vector3> m_lDragPositions;
    float m_dragStartTime = 0.0f;
    float m_lastUpdateTime = 0.0f;
    bool m_isDragStarted = false;
    bool m_isDraged = false;
    Vector3 m_lastDragVector;
    float m_lastDragTime = 0.0f;
    Vector3 m_currentDragVector;
    Vector3 m_beforeDragVector;
    float m_currentDragTime = 0.0f;
};
