#include "platform/core/process_state.h"
#include "platform/physics/collision_world.h"
#include "platform/physics/physics.h"
#include "platform/scene/frame_loop.h"

namespace physics {
namespace {

/// Two colliders that touch. It is known by their serials, so one that is switched off and on makes a new contact.
struct Contact {
    bool operator<(const Contact& other) const { return serials < other.serials; }

    std::pair<uint64_t, uint64_t> serials;
    Ref<Collider> older;
    Ref<Collider> newer;
};

struct LastStep {
    std::vector<Contact> contacts;  // sorted
};

std::vector<Contact> FindContacts(CollisionWorld& world) {
    std::vector<Contact> contacts;
    for (const auto& mover : world.entries()) {
        if (!mover->body) continue;
        for (const CollisionWorld::Entry* other : world.Near(mover->shape.bounds(), LayerMask::Everything())) {
            if (!mover->collider->isTrigger() && !other->collider->isTrigger()) continue;
            const bool otherIsOlder = other->serial < mover->serial;
            // Two bodies meet twice in this walk, and a body does not touch itself.
            if (other->body && (otherIsOlder || other->body == mover->body)) continue;
            if (!CollisionWorld::Touch(mover->shape, other->shape)) continue;

            const CollisionWorld::Entry& older = otherIsOlder ? *other : *mover;
            const CollisionWorld::Entry& newer = otherIsOlder ? *mover : *other;
            contacts.push_back({{older.serial, newer.serial}, older.collider, newer.collider});
        }
    }
    std::sort(contacts.begin(), contacts.end());
    return contacts;
}

void Report(const CollisionWorld& world, const Contact& contact, void (Component::*message)(Ref<Collider>)) {
    // Asked once for both sides: a missile that switches itself off on a hit is still felt by its target.
    if (!world.Holds(contact.serials.first) || !world.Holds(contact.serials.second)) return;
    const auto send = [message](Ref<Collider> to, Ref<Collider> about) {
        if (!to) return;
        to->object()->Send([&](Component& component) {
            if (about) (component.*message)(about);
        });
    };
    send(contact.older, contact.newer);
    send(contact.newer, contact.older);
}

void StepContacts() {
    CollisionWorld& world = Global<CollisionWorld>();
    world.Sync();
    std::vector<Contact>& now = Global<LastStep>().contacts;
    const std::vector<Contact> before = std::exchange(now, FindContacts(world));

    for (const Contact& contact : before) {
        if (!std::binary_search(now.begin(), now.end(), contact)) Report(world, contact, &Component::OnTriggerExit);
    }
    for (const Contact& contact : now) {
        const bool stays = std::binary_search(before.begin(), before.end(), contact);
        Report(world, contact, stays ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
    }
}

}  // namespace

void Install(ComponentRegistry& registry) {
    registry.Add<Rigidbody, BoxCollider, SphereCollider, CapsuleCollider>();
    frame_loop::AddSystem(Phase::PhysicsStep, &StepContacts);
}

}  // namespace physics
