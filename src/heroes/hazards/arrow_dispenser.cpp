/*
 * Cycles a fixed stock of arrows through three places: the idle queue, the string and the flight
 * list. `CreateArrow` moves one from the queue to the string, where `Update` grows it. `Shoot`
 * moves it into flight, and `Update` carries it to the target and stows it again. An arrow is in
 * one of these places at a time.
 */
#include "heroes/hazards/arrow_dispenser.h"

#include "platform/animation/animator.h"

namespace {
constexpr float kArrivedMetres = 0.1f;
}

void ArrowDispenser::Describe(Schema<ArrowDispenser>& schema) {
    schema.NeverPlaced("an arrow turret that nothing in the game places or calls");
    schema.Required("arrowTemplate", &ArrowDispenser::arrowTemplate);
    schema.Required("arrowSpeed", &ArrowDispenser::arrowSpeed);
    schema.Required("shootingDistance", &ArrowDispenser::shootingDistance);
    schema.Optional("shootingSpeed", &ArrowDispenser::shootingSpeed);
    schema.Required("m_CreateArrowCount", &ArrowDispenser::m_CreateArrowCount);
    schema.Optional("m_MaxHP", &ArrowDispenser::m_MaxHP);
    schema.Command("CreateArrow", &ArrowDispenser::CreateArrow);
    schema.Command("Shoot", &ArrowDispenser::Shoot);
}

void ArrowDispenser::Start() {
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->speed(shootingSpeed);
    // The turret's first child must be the holder of the arrows.
    arrowsParent = transform()->GetChild(0);
    // Computed once in world space, so the target does not follow a turret that is moved or turned
    // later.
    targetPosition = transform()->TransformPoint({0.0f, arrowsParent->localPosition().y, -shootingDistance});
    for (int i = 0; i < m_CreateArrowCount; ++i) Stow(Instantiate(arrowTemplate, {.parent = arrowsParent}));
    m_HP = m_MaxHP;
}

void ArrowDispenser::Stow(Ref<SceneObject> arrow) {
    arrow->SetActive(false);
    // The parent is set before the local position and scale, which are relative to it. The zero
    // scale lets the next use grow from nothing.
    arrow->transform()->SetParent(arrowsParent);
    arrow->transform()->localPosition(math::kZero);
    arrow->transform()->localScale(math::kZero);
    m_queueArrow.push_back(arrow);
}

void ArrowDispenser::CreateArrow() {
    arrowReady = false;
    arrowSize = 0.0f;
    // The stock does not grow: with every arrow in flight, none appears until one has landed. If
    // an arrow is already on the string it stays, but the resets above make it grow from zero
    // again.
    if (currentArrow || m_queueArrow.empty()) return;
    currentArrow = m_queueArrow.front();
    m_queueArrow.pop_front();
    currentArrow->SetActive(true);
}

void ArrowDispenser::Shoot() {
    if (!currentArrow) return;
    currentArrow->transform()->localScale(Vector3(1.0f));  // it grows only while on the string
    currentArrow->transform()->SetParent(nullptr);
    arrows.push_back(std::exchange(currentArrow, nullptr));
}

void ArrowDispenser::Update() {
    if (!arrowReady && currentArrow) {
        // Adds a fixed step per `Update`, not the elapsed time, so growth depends on the frame
        // rate. Doubling `shootingSpeed` halves the number of updates needed.
        arrowSize += Clock::kPhysicsStepSeconds * shootingSpeed;
        currentArrow->transform()->localScale(Vector3(math::Clamp01(arrowSize)));
        arrowReady = arrowSize >= 1.0f;
    }
    // `MoveTowards` does not overshoot, so a fast arrow still lands on the target. From 1 metre
    // away at a speed of 0.4, it is at 0.6, 0.2 and 0 after three updates and is stowed in the
    // fourth. `Stow` adds to the idle queue and leaves `arrows` alone, so calling it during the
    // erase is allowed.
    std::erase_if(arrows, [this](const Ref<SceneObject>& arrow) {
        const Vector3 at = arrow->transform()->position();
        const bool arrived = glm::distance(at, targetPosition) < kArrivedMetres;
        arrived ? Stow(arrow) : arrow->transform()->position(math::MoveTowards(at, targetPosition, arrowSpeed));
        return arrived;
    });
}
