#pragma once

#include "platform/engine.h"

class ClipPlayer;
class Collider;
class Rigidbody;

/// Base of most game components: short ways to the object's placement and its other parts.
class SceneComponent : public Component {
public:
    Ref<SceneObject> _gameObject() const { return object(); }
    Ref<Transform> _transform() const { return transform(); }
    // Each is empty when the object has no such part, and is then looked for again at the next call.
    Ref<Rigidbody> _rigidbody();
    Ref<Collider> _collider();
    Ref<ClipPlayer> _animation();

    Vector3 _position() const { return transform()->position(); }
    void _position(const Vector3& value) { transform()->position(value); }
    Vector3 _localPosition() const { return transform()->localPosition(); }
    void _localPosition(const Vector3& value) { transform()->localPosition(value); }
    Quaternion _rotation() const { return transform()->rotation(); }
    void _rotation(const Quaternion& value) { transform()->rotation(value); }
    Quaternion _localRotation() const { return transform()->localRotation(); }
    void _localRotation(const Quaternion& value) { transform()->localRotation(value); }
    Vector3 _localScale() const { return transform()->localScale(); }
    void _localScale(const Vector3& value) { transform()->localScale(value); }

    bool _activeSelf() const { return object()->activeSelf(); }
    bool _activeInHierarchy() const { return object()->activeInHierarchy(); }
    void SetActive(bool state) { object()->SetActive(state); }

private:
    Ref<Rigidbody> m_rigidbody;
    Ref<Collider> m_collider;
    Ref<ClipPlayer> m_animtaion;
};
