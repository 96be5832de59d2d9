/*
 * Keeps one entry per enabled collider and finds touching pairs in two stages: Near picks
 * candidates by their boxes in a Bullet tree, and Touch tests the exact shapes. Add only lists a
 * collider; Sync gives it a shape and a leaf, and refreshes those that have changed, so it must
 * run before Near can see them. Entries are allocated one by one because the leaves hold their
 * addresses.
 */
#include "platform/physics/collision_world.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace {

// A walking figure stays inside its padded box for a few frames, which spares the tree most updates.
constexpr float kLeafPadding = 0.25f;

btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}

btDbvtVolume VolumeOf(const Bounds& box) {
    return btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max));
}

/// The box at a shape's core, which may be as thin as a line.
struct Core {
    explicit Core(const Collider::Shape& shape)
        : box(ToBullet(shape.halfExtents)),
          pose({shape.rotation.x, shape.rotation.y, shape.rotation.z, shape.rotation.w}, ToBullet(shape.center)) {
        // Bullet takes its margin out of a box's extents; with none, the core keeps its size, and
        // Touch accounts for the radius itself.
        box.setMargin(0.0f);
    }

    btBoxShape box;
    btTransform pose;
};

struct Gatherer : btDbvt::ICollide {
    Gatherer(std::vector<const CollisionWorld::Entry*>& into, LayerMask layers) : found(into), mask(layers) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        const auto* entry = static_cast<const CollisionWorld::Entry*>(leaf->data);
        if (mask.Contains(entry->object->layer())) found.push_back(entry);
    }

    std::vector<const CollisionWorld::Entry*>& found;
    LayerMask mask;
};

}  // namespace

CollisionWorld::CollisionWorld() : m_tree(std::make_unique<btDbvt>()) {}

CollisionWorld::~CollisionWorld() = default;

void CollisionWorld::Add(Collider& collider) {
    m_entries.push_back(
        std::make_unique<Entry>(Entry{&collider, collider.object().get(), collider.transform().get(), ++m_lastSerial}));
}

void CollisionWorld::Remove(Collider& collider) {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const std::unique_ptr<Entry>& entry) { return entry->collider == &collider; });
    if (found == m_entries.end()) return;
    // The leaf points at the entry, so it leaves the tree first. A collider that was never synced
    // has none.
    if ((*found)->leaf) m_tree->remove((*found)->leaf);
    m_entries.erase(found);
}

void CollisionWorld::Sync() {
    for (const std::unique_ptr<Entry>& entry : m_entries) {
        if (!entry->leaf || entry->collider->m_reshaped || entry->transformVersion != entry->transform->version()) {
            Place(*entry);
        }
    }
}

void CollisionWorld::Place(Entry& entry) {
    entry.collider->m_reshaped = false;
    entry.transformVersion = entry.transform->version();
    entry.shape = entry.collider->shape();
    btDbvtVolume volume = VolumeOf(entry.shape.bounds());
    if (entry.leaf) {
        // Bullet leaves the tree alone while the old box still holds the new one, and otherwise
        // pads the new one. The entry's shape stays exact either way.
        m_tree->update(entry.leaf, volume, kLeafPadding);
    } else {
        entry.leaf = m_tree->insert(volume, &entry);
        // Looked up once, with the first placing, and kept until the collider is switched off.
        entry.body = entry.object->GetComponentInParent<Rigidbody>();
    }
}

bool CollisionWorld::Holds(uint64_t serial) const {
    // Serials rise, entries are added at the end, and erasing keeps their order, so the list is
    // sorted for this search.
    const auto found =
        std::lower_bound(m_entries.begin(), m_entries.end(), serial,
                         [](const std::unique_ptr<Entry>& entry, uint64_t wanted) { return entry->serial < wanted; });
    return found != m_entries.end() && (*found)->serial == serial;
}

const std::vector<const CollisionWorld::Entry*>& CollisionWorld::Near(const Bounds& box, LayerMask mask) {
    m_near.clear();
    Gatherer gatherer(m_near, mask);
    m_tree->collideTV(m_tree->m_root, VolumeOf(box), gatherer);
    return m_near;
}

bool CollisionWorld::Touch(const Collider::Shape& a, const Collider::Shape& b) {
    const float reach = a.radius + b.radius;
    // Each centre settles most pairs, and the question itself when its shape is a sphere.
    for (const auto& [shape, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        if (math::SqrLength(other->FromCore(shape->center)) <= reach * reach) return true;
        // A shape without extents is just its centre, so the distance above was final: two spheres
        // of radius 0.5 with centres 1.2 apart give 1.44 > 1, a miss.
        if (shape->halfExtents == math::kZero) return false;
    }
    const Core first(a);
    const Core second(b);
    btGjkEpaSolver2::sResults apart;
    if (btGjkEpaSolver2::Distance(&first.box, first.pose, &second.box, second.pose, ToBullet(b.center - a.center),
                                  apart)) {
        return apart.distance <= reach;
    }
    // Distance also returns false when the cores overlap, which is a touch; its other failures
    // count as none.
    return apart.status == btGjkEpaSolver2::sResults::Penetrating;
}
