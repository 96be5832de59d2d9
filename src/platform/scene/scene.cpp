/*
 * The free functions through which game code clones, destroys, creates and finds objects. Changes
 * are passed on to the one World, which does the work. The searches run here: they start from the
 * hidden objects that Roots returns and walk down depth first, leaving out inactive branches.
 */
#include "platform/scene/scene.h"

#include "platform/scene/world.h"

Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement) {
    return &World::Get().Clone(*original, placement, nullptr);
}

Component& detail::InstantiateComponent(const Component& original, const Placement& placement) {
    // Serves as input and output: Clone gets the address of a pointer to the original's component,
    // and the pointer is read back as the clone's. That is why it is const until the cast.
    const Component* counterpart = &original;
    World::Get().Clone(*original.object(), placement, &counterpart);
    return const_cast<Component&>(*counterpart);
}

void Destroy(Ref<SceneObject> object, float delaySeconds) {
    World::Get().DestroyLater(object, delaySeconds);
}

void Destroy(Ref<Component> component, float delaySeconds) {
    World::Get().DestroyLater(component, delaySeconds);
}

void DestroyImmediate(Ref<SceneObject> object) {
    // The reference is dereferenced here, so an empty one has to be filtered out first.
    if (object) World::Get().DestroyNow(*object);
}

void DestroyImmediate(Ref<Component> component) {
    if (component) World::Get().DestroyNow(*component);
}

namespace scene {
namespace {

Ref<SceneObject> CreateActive(std::string name, bool isRect, Ref<Transform> parent) {
    World& world = World::Get();
    SceneObject& object =
        world.CreateObject(std::move(name), isRect, (parent ? parent : world.activeScene().transform()).get());
    // A new object starts with activeSelf true but activeInHierarchy false; this step brings the
    // second in line with its parents.
    world.RefreshActive(object);
    return &object;
}

template <class Matches>
void CollectActive(const Transform& parent, const Matches& matches, size_t limit,
                   std::vector<Ref<SceneObject>>& found) {
    for (const Transform* child : parent.children()) {
        const Ref<SceneObject> object = child->object();
        // Tested for each child, since the calls below add to the same list. With a limit of 1, a
        // match on the first child ends its own subtree's walk and then this loop.
        if (found.size() >= limit) return;
        // Skips the whole branch, so checking activeSelf alone is enough on the way down. The
        // parent that the walk starts from is neither checked nor matched.
        if (!object->activeSelf()) continue;
        if (matches(*object)) found.push_back(object);
        CollectActive(*child, matches, limit, found);
    }
}

template <class Matches>
std::vector<Ref<SceneObject>> FindActive(const Matches& matches, size_t limit) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& root : Roots()) CollectActive(*root->transform(), matches, limit, found);
    return found;
}

template <class Matches>
Ref<SceneObject> FindFirstActive(const Matches& matches) {
    // The limit of 1 makes this the first match in tree order: a parent before its children, and
    // an earlier sibling's branch before a later sibling.
    const std::vector<Ref<SceneObject>> found = FindActive(matches, 1);
    return found.empty() ? nullptr : found.front();
}

}  // namespace

Ref<SceneObject> Create(std::string name, Ref<Transform> parent) {
    return CreateActive(std::move(name), false, parent);
}

Ref<SceneObject> CreateRect(std::string name, Ref<Transform> parent) {
    return CreateActive(std::move(name), true, parent);
}

void KeepAcrossLoads(Ref<SceneObject> object) {
    object->transform()->SetParent(World::Get().persistent().transform());
}

bool IsUnloading() {
    return World::Get().unloading();
}

std::vector<Ref<SceneObject>> Roots() {
    const World& world = World::Get();
    std::vector<Ref<SceneObject>> roots(world.scenes().begin(), world.scenes().end());
    roots.emplace_back(&world.persistent());
    return roots;
}

Ref<SceneObject> Find(std::string_view name) {
    return FindFirstActive([name](const SceneObject& object) { return object.name() == name; });
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    return FindFirstActive([tag](const SceneObject& object) { return object.CompareTag(tag); });
}

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) {
    return FindActive([tag](const SceneObject& object) { return object.CompareTag(tag); }, SIZE_MAX);
}

Statistics statistics() {
    return World::Get().statistics();
}

}  // namespace scene
