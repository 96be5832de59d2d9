/*
 * Ties a component to its object, the world and the routine scheduler, and looks component types
 * up by name. Started routines are handed to the scheduler; the component keeps references that
 * turn empty once a routine has ended, so they are tested before use.
 */
#include "platform/scene/component.h"

#include <fmt/format.h>

#include "platform/scene/world.h"

void RoutineHandle::Stop() const {
    if (m_routine) m_routine->Stop();
}

Ref<RectTransform> Component::rectTransform() const {
    return m_object->rectTransform();
}

const std::string& Component::name() const {
    return m_object->name();
}

bool Component::CompareTag(std::string_view tag) const {
    return m_object->CompareTag(tag);
}

void Component::enabled(bool value) {
    // Setting the value that it already has does not reach the world.
    if (std::exchange(m_enabled, value) != value) World::Get().Sync(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view routineName) {
    // The null becomes an empty handle, which tests false and whose `Stop` does nothing.
    if (m_dying || !m_object->activeInHierarchy()) return nullptr;
    RoutineScheduler& scheduler = World::Get().routines();
    RunningRoutine& running = scheduler.Add(this, std::move(routine), routineName);
    std::erase_if(m_routines, [](const Ref<RunningRoutine>& other) { return !other; });
    // Listed before it is resumed, so that `StopAllRoutines`, called from the routine's own first
    // stretch, finds it. The returned handle may already test false, if the routine ended without
    // waiting.
    m_routines.push_back(&running);
    scheduler.Resume(running);
    return RoutineHandle(&running);
}

void Component::StopRoutine(std::string_view routineName) {
    for (const Ref<RunningRoutine>& routine : m_routines) {
        if (routine && routine->name() == routineName) routine->Stop();
    }
}

void Component::StopAllRoutines() {
    for (const Ref<RunningRoutine>& routine : m_routines) {
        if (routine) routine->Stop();
    }
    m_routines.clear();
}

void Component::Reject(std::string_view reason) const {
    throw ContentError(m_object->source(), fmt::format("{} of '{}': {}", m_type->info.name, m_object->path(), reason));
}

void ComponentRegistry::Add(const ComponentType& type) {
    // Only the address is kept, so the type must outlive the registry; those from
    // `ComponentType::Of` are static.
    m_types.emplace(type.info.name, &type);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = m_types.find(name);
    return found != m_types.end() ? found->second : nullptr;
}

std::vector<const ComponentType*> ComponentRegistry::Types() const {
    std::vector<const ComponentType*> types;
    types.reserve(m_types.size());
    for (const auto& [name, type] : m_types) types.push_back(type);
    return types;
}
