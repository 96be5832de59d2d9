#pragma once

#include <memory>
#include <vector>

#include "platform/physics/collider.h"

class btDbvt;
struct btDbvtNode;

/// The enabled colliders, in a tree of boxes that finds the few worth an exact test.
class CollisionWorld {
public:
    struct Entry {
        Collider* collider = nullptr;
        SceneObject* object = nullptr;
        Transform* transform = nullptr;
        uint64_t serial = 0;  // new each time the collider is switched on
        uint32_t transformVersion = 0;
        Collider::Shape shape;
        btDbvtNode* leaf = nullptr;
        Ref<Rigidbody> body;
    };

    CollisionWorld();
    ~CollisionWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Catches up with the colliders that were added, moved or reshaped.
    void Sync();

    /// By rising serial.
    const std::vector<std::unique_ptr<Entry>>& entries() const { return m_entries; }
    bool Holds(uint64_t serial) const;
    /// The entries that may reach into the box, in no particular order. Valid until the next call.
    const std::vector<const Entry*>& Near(const Bounds& box, LayerMask mask);

    static bool Touch(const Collider::Shape& a, const Collider::Shape& b);

private:
    void Place(Entry& entry);

    std::unique_ptr<btDbvt> m_tree;
    std::vector<std::unique_ptr<Entry>> m_entries;
    std::vector<const Entry*> m_near;
    uint64_t m_lastSerial = 0;
};
