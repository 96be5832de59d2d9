/*
 * Each frame Update begins, continues or ends a drag, depending on whether a finger is down.
 * Points are stored in m_lDragPositions once the finger has moved far enough, and the drag vectors
 * are spans from the first stored point to the last.
 */
#include "heroes/input/drag_helper.h"

void DragHelper::Describe(Schema<DragHelper>& schema) {
    schema.Optional("dragAngle", &DragHelper::dragAngle);
    schema.Optional("minUpdateDistance", &DragHelper::minUpdateDistance);
    schema.Optional("minUpdateTime", &DragHelper::minUpdateTime);
}

Ref<DragHelper> DragHelper::Instance() {
    if (!m_instance) m_instance = scene::FindComponent<DragHelper>();
    if (!m_instance) m_instance = scene::Create("_DragHelper")->AddComponent<DragHelper>();
    return m_instance;
}

Vector3 DragHelper::FirstDragVector() {
    const std::list<Vector3>& points = Instance()->m_lDragPositions;
    return points.empty() ? math::kZero : InputHelper::ToScreenShare(points.front());
}

Vector3 DragHelper::CurrentDragVector02() {
    return InputHelper::ToScreenShare(CurrentDragVector() - Instance()->m_beforeDragVector);
}

Vector3 DragHelper::Span() const {
    return m_lDragPositions.empty() ? math::kZero : m_lDragPositions.back() - m_lDragPositions.front();
}

void DragHelper::Update() {
    m_isDragStarted = false;
    m_isDraged = false;
    if (m_isDrag) {
        InputHelper::IsPress() ? ContinueDrag() : StopDrag();
    } else if (InputHelper::IsPressed()) {
        StartDrag();
    }
}

void DragHelper::StartDrag() {
    m_lDragPositions = {InputHelper::TouchPos()};
    m_dragStartTime = m_lastUpdateTime = Clock::time();
    m_isDrag = m_isDragStarted = true;
}

void DragHelper::ContinueDrag() {
    const Vector3 finger = InputHelper::TouchPos();
    const Vector3 last = m_lDragPositions.back();
    // Measured from the last stored point, not the last frame, so slow movement adds up: with a
    // limit of 10 pixels, a finger creeping 4 a frame is stored on the third, at 12.
    if (glm::distance(finger, last) < minUpdateDistance) {
        if (Clock::time() - m_lastUpdateTime > minUpdateTime) RestartDrag();
        return;
    }
    if (m_lDragPositions.size() > 1) {
        const Vector3 lastStep = last - *std::prev(m_lDragPositions.end(), 2);
        if (math::Angle(lastStep, finger - last) > dragAngle) RestartDrag();
    }

    // After a restart the list already holds just this point, so it is not added twice; span and
    // time are then zero.
    if (finger != m_lDragPositions.back()) m_lDragPositions.push_back(finger);
    m_lastUpdateTime = Clock::time();
    // Keeps the previous span for CurrentDragVector02 to subtract: spans of 30 and then 42 pixels
    // give a step of 12.
    m_beforeDragVector = std::exchange(m_currentDragVector, Span());
    m_currentDragTime = m_lDragPositions.size() > 1 ? Clock::time() - m_dragStartTime : 0.0f;
}

void DragHelper::StopDrag() {
    m_isDrag = false;
    m_isDraged = true;
    m_lastDragVector = Span();
    m_lastDragTime = Clock::time() - m_dragStartTime;
    m_currentDragVector = math::kZero;
}

void DragHelper::RestartDrag() {
    // StopDrag has to come first, because it measures the list that StartDrag replaces. Both
    // one-frame flags end up set in the same frame.
    StopDrag();
    StartDrag();
}
