/*
 * The parts of an object that need the World or the transform tree: its path, activation, adding
 * components and searching descendants. Changes of state go through the World, while searches walk
 * the children directly.
 */
#include "platform/scene/scene_object.h"

#include "platform/core/log.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"

void LogCurrentException(const Tracked* owner) {
    std::string where;
    if (const auto* component = dynamic_cast<const Component*>(owner)) {
        const Ref<SceneObject> object = component->object();
        where = fmt::format("{} ({}): ", object ? object->path() : component->name(), component->type().info.name);
    } else if (const auto* object = dynamic_cast<const SceneObject*>(owner)) {
        where = object->path() + ": ";
    }
    // Rethrows to learn the type, so this must be called from within a catch block: with no
    // exception being handled, a bare throw terminates the program.
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}{}", where, error.what());
    } catch (...) {
        Log::Error("{}an unknown exception", where);
    }
}

std::string SceneObject::path() const {
    // parent() is empty below a hidden scene root, so the root's name never starts a path.
    const Ref<Transform> parent = m_transform->parent();
    return parent ? parent->object()->path() + "/" + m_name : m_name;
}

Ref<RectTransform> SceneObject::rectTransform() const {
    return m_isRect ? static_cast<RectTransform*>(m_transform) : nullptr;
}

void SceneObject::SetActive(bool active) {
    // Setting the present value again does nothing.
    if (std::exchange(m_activeSelf, active) != active) World::Get().RefreshActive(*this);
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    Component& component = World::Get().Attach(*this, type);
    World::Get().Sync(component);
    return component;
}

std::vector<Component*> SceneObject::Collect(Matches matches, bool includeInactive, size_t limit) const {
    std::vector<Component*> found;
    // The lambda takes itself as a parameter in order to recurse. An object's own components come
    // before those of its children, and the object searched first is visited even when it is
    // inactive.
    const auto visit = [&](const auto& self, const SceneObject& object) -> void {
        for (Component* component : object.m_components) {
            if (found.size() < limit && matches(*component)) found.push_back(component);
        }
        for (const Transform* child : object.m_transform->m_children) {
            if (found.size() >= limit) return;
            // An inactive child hides its whole branch, including descendants whose own flag is
            // set.
            if (includeInactive || child->m_object->m_activeSelf) self(self, *child->m_object);
        }
    };
    visit(visit, *this);
    return found;
}
