/*
 * Finds an object's other parts on first use and keeps each found reference in the component, so
 * later calls skip the search while that reference holds.
 */
#include "foundation/base/scene_component.h"

#include "platform/animation/clip_player.h"
#include "platform/physics/collider.h"

namespace {

template <class T>
Ref<T> Cached(Ref<T>& cache, const Component& owner) {
    if (!cache) cache = owner.GetComponent<T>();
    return cache;
}

}  // namespace

Ref<Rigidbody> SceneComponent::_rigidbody() {
    return Cached(m_rigidbody, *this);
}

Ref<Collider> SceneComponent::_collider() {
    return Cached(m_collider, *this);
}

Ref<ClipPlayer> SceneComponent::_animation() {
    return Cached(m_animtaion, *this);
}
