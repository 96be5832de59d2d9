/*
 * Holds an object's placement relative to its parent and derives the world placement from it on
 * demand. Setters change the local values and mark the branch stale; the next read of a world
 * value recomputes it through the parents. World setters convert to local values first. Top
 * objects hang from a hidden scene root, which parent() conceals but m_parent does not.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/world.h"

namespace {

// A scale of 0 leaves the value undivided, which keeps infinities and NaN out of the placement.
float SafeRatio(float value, float divisor) {
    return divisor != 0.0f ? value / divisor : value;
}

}  // namespace

void Transform::Invalidate() {
    // Stopping here relies on a rule: below a stale transform everything is stale. It holds
    // because refreshing a child refreshes its parents first.
    if (m_stale) return;
    m_stale = true;
    for (Transform* child : m_children) child->Invalidate();
}

void Transform::Refresh() const {
    m_localToWorld = math::Compose(m_localPosition, m_localRotation, m_localScale);
    m_rotation = m_localRotation;
    if (m_parent) {
        m_localToWorld = m_parent->localToWorld() * m_localToWorld;
        // Reads the parent's m_rotation without a staleness check, so it must come after the call
        // of localToWorld() above.
        m_rotation = m_parent->m_rotation * m_localRotation;
    }
    ++m_version;
    m_stale = false;
}

void Transform::Place(const Vector3& local) {
    if (local == m_localPosition) return;
    m_localPosition = local;
    Invalidate();
}

// The hook runs even when the position is unchanged; Place alone moves the object without it.
void Transform::localPosition(const Vector3& value) {
    Place(value);
    OnLocalPositionSet();
}

void Transform::localRotation(const Quaternion& value) {
    if (value == m_localRotation) return;
    m_localRotation = value;
    Invalidate();
}

void Transform::localScale(const Vector3& value) {
    if (value == m_localScale) return;
    m_localScale = value;
    Invalidate();
}

void Transform::position(const Vector3& value) {
    localPosition(parent() ? m_parent->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const {
    if (m_stale) Refresh();
    return m_rotation;
}

void Transform::rotation(const Quaternion& value) {
    // The conjugate undoes the parent's turn: under a parent at 30 degrees about Y, a world turn
    // of 90 is stored as 60. It equals the inverse for unit quaternions only, hence the
    // normalizing.
    localRotation(glm::normalize(m_parent ? glm::conjugate(m_parent->rotation()) * value : value));
}

Vector3 Transform::worldScale() const {
    // Multiplies axis by axis and ignores rotation, so it is not exact for a child turned under an
    // unevenly scaled parent.
    return m_parent ? m_parent->worldScale() * m_localScale : m_localScale;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Step by step rather than through an inverse matrix, which a scale of 0 does not have.
    const Vector3 inParent = m_parent ? m_parent->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in that order. For a top object at (1, 0, 0) with scale
    // 2 and no rotation, the world point (5, 0, 0) becomes (4, 0, 0) and then (2, 0, 0).
    const Vector3 turned = glm::conjugate(m_localRotation) * (inParent - m_localPosition);
    return {SafeRatio(turned.x, m_localScale.x), SafeRatio(turned.y, m_localScale.y),
            SafeRatio(turned.z, m_localScale.z)};
}

void Transform::Translate(const Vector3& offset, Space space) {
    position(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    const Quaternion turn = math::Euler(eulerDegrees);
    // The order of the factors picks the axes: a turn on the right is about the object's own, one
    // on the left about the world's.
    rotation(space == Space::Self ? rotation() * turn : turn * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = math::AngleAxis(degrees, axis);
    // Both the place and the facing turn: half a turn about Y around the origin takes (2, 0, 0) to
    // (-2, 0, 0) and leaves the object facing the other way.
    position(point + turn * (position() - point));
    rotation(turn * rotation());
}

void Transform::LookAt(const Vector3& point, const Vector3& worldUp) {
    const Vector3 direction = math::Normalized(point - position());
    // A point at the object's own position gives no direction, and the rotation stays.
    if (direction != math::kZero) rotation(math::LookRotation(direction, worldUp));
}

Ref<Transform> Transform::parent() const {
    return m_parent && !m_parent->m_object->m_isSceneRoot ? m_parent : nullptr;
}

Ref<Transform> Transform::root() const {
    return parent() ? m_parent->root() : Ref<Transform>(this);
}

void Transform::Attach(Transform* newParent) {
    if (m_parent) std::erase(m_parent->m_children, this);
    m_parent = newParent;
    if (m_parent) m_parent->m_children.push_back(this);
    Invalidate();
    // Comes last, because an override may already read the new parent, as a RectTransform does to
    // arrange itself.
    OnParentChanged();
}

void Transform::SetParent(Ref<Transform> newParent, bool keepWorldPlacement) {
    // Without a new parent, a top object stays under the root it has, even if that is not the
    // active scene's.
    if (newParent ? newParent == m_parent : !parent()) return;
    // IsChildOf counts the transform itself, so making an object its own parent is refused too,
    // before anything has changed.
    if (newParent && newParent->IsChildOf(this)) throw std::logic_error("an object cannot become its own descendant");

    // World values depend on the old parent, so they are read before Attach.
    const Vector3 oldPosition = position();
    const Quaternion oldRotation = rotation();
    const Vector3 oldScale = worldScale();
    Attach(newParent ? newParent.get() : World::Get().activeScene().m_transform);
    if (keepWorldPlacement) {
        const Vector3 above = m_parent->worldScale();
        position(oldPosition);
        rotation(oldRotation);
        // A world scale of 6 under a parent of 2 becomes a local 3.
        localScale({SafeRatio(oldScale.x, above.x), SafeRatio(oldScale.y, above.y), SafeRatio(oldScale.z, above.z)});
    }
    World::Get().RefreshActive(*m_object);
}

bool Transform::IsChildOf(Ref<Transform> ancestor) const {
    for (const Transform* at = this; at; at = at->m_parent) {
        if (ancestor == at) return true;
    }
    return false;
}

Transform* Transform::FindChild(std::string_view childName) const {
    for (Transform* child : m_children) {
        if (child->name() == childName) return child;
    }
    return nullptr;
}

Transform* Transform::FindDescendant(std::string_view descendantName) const {
    std::vector<const Transform*> queue{this};
    // Breadth first: the list grows while it is read, so a match nearer to this transform wins
    // over a deeper one. The transform itself is not matched.
    for (size_t i = 0; i < queue.size(); ++i) {
        if (Transform* found = queue[i]->FindChild(descendantName)) return found;
        queue.insert(queue.end(), queue[i]->m_children.begin(), queue[i]->m_children.end());
    }
    return nullptr;
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const Transform* at = this;
    bool anyDepth = false;
    while (at && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The last step has no slash after it, so step.size() + 1 would run past the end without
        // the min.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step == "..") {
            at = at->m_parent;
        } else if (step != "." && step != "**") {
            at = anyDepth ? at->FindDescendant(step) : at->FindChild(step);
        }
        anyDepth = step == "**";
    }
    // A path may pass through the hidden root, so "../Door" finds a top object's sibling, but one
    // that ends there yields nothing.
    return at && !at->m_object->m_isSceneRoot ? at : nullptr;
}

int Transform::siblingIndex() const {
    if (!m_parent) return 0;
    const std::vector<Transform*>& siblings = m_parent->m_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::siblingIndex(int index) {
    if (!m_parent) return;
    std::vector<Transform*>& siblings = m_parent->m_children;
    std::erase(siblings, this);
    // The range is that of the list after the removal. Of A, B, C, moving A to 5 clamps to 2 and
    // gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::SetAsLastSibling() {
    // The child count is one more than the last valid index once this transform is taken out; the
    // clamp absorbs that.
    if (m_parent) siblingIndex(m_parent->childCount());
}
