/*
 * Carries the heroes between two ends when the lever is used. `ActiveEvent` leads to the kind's
 * `StartMove`, which boards the heroes and starts one or two tweens; the last one ends in
 * `Arrive`, which turns the direction round and lets them go. For the length of the ride the
 * heroes' agents and the joystick are off, so each ride has to reach `Arrive`.
 */
#include "dungeon/objects/platforms.h"

#include "dungeon/objects/object_support.h"
#include "platform/animation/clip_player.h"
#include "platform/navigation/nav_agent.h"

using namespace objects;

namespace {

// How near to the lever the companion must stand to be taken along.
constexpr float kReach = 4.0f;
constexpr float kReverseReach = 5.0f;

void EnableAgents(bool enabled) {
    // An agent moves its hero by itself, which would work against being carried as a child of the
    // platform.
    Apro()->pathFinder->enabled(enabled);
    Aisha()->pathFinder->enabled(enabled);
}

}  // namespace

void ObjectPlatform::Describe(Schema<ObjectPlatform>& schema) {
    schema.Inherit<ObjectTrigger>();
    schema.Required("NaviTargetObject", &ObjectPlatform::NaviTargetObject);
    schema.Required("trLever", &ObjectPlatform::trLever);
}

void ObjectPlatform::Start() {
    WhenLevelReady(Bind(this, &ObjectPlatform::OnLevelReady));
}

void ObjectPlatform::OnLevelReady() {
    NaviTargetObject->SetActive(false);
    // Both ends are read when the level is ready, not in `Start`, when the piece may not yet be in
    // its final place.
    vStartPos = transform()->position();
    vTargetPos = NaviTargetObject->transform()->position();
}

void ObjectPlatform::ActiveEvent() {
    ObjectTrigger::ActiveEvent();
    // A press during a ride starts no second tween. The base call has still taken the joystick,
    // which `Arrive` gives back.
    if (!m_underWay) StartMove();
}

void ObjectPlatform::Board(float reach) {
    m_underWay = true;
    if (const Ref<ClipPlayer> clips = GetComponent<ClipPlayer>()) clips->PlayDefault();
    EnableStick(false);
    EnableAgents(false);
    Apro()->transform()->SetParent(transform());
    // At 4.5 units she stays behind with a reach of 4 and comes along with 5. Left behind, she
    // still has her agent off until the arrival.
    if (glm::distance(Aisha()->_position(), trLever->position()) < reach) Aisha()->transform()->SetParent(transform());
}

void ObjectPlatform::EndMove() {
    tween::Move(transform(), vTargetPos, kLegSeconds).OnComplete(Bind(this, &ObjectPlatform::Arrive));
}

void ObjectPlatform::Arrive() {
    m_underWay = false;
    // The flag flips before the next target is chosen: true now means that the next ride goes back
    // to the start.
    IsMoveStart = !IsMoveStart;
    vTargetPos = IsMoveStart ? vStartPos : NaviTargetObject->transform()->position();
    // Called after the flip, so overrides see the new end, and before the agents come on, so they
    // find the navigation block already set.
    OnArrival();
    // The heroes are detached before their agents take over. For a companion who never boarded,
    // this changes nothing.
    Apro()->transform()->SetParent(nullptr);
    Aisha()->transform()->SetParent(nullptr);
    EnableAgents(true);
    EnableStick(true);
}

void ObjectMoveRoad::Describe(Schema<ObjectMoveRoad>& schema) {
    schema.Inherit<ObjectPlatform>();
    schema.Optional("eMoveType", &ObjectMoveRoad::eMoveType);
    schema.Optional("vNextRoad", &ObjectMoveRoad::vNextRoad);
}

void ObjectMoveRoad::Validate() const {
    if (eMoveType == MoveRoadType::eTWO && !vNextRoad) Reject("an eTWO platform needs vNextRoad");
}

void ObjectMoveRoad::StartMove() {
    Board(kReach);
    if (eMoveType == MoveRoadType::eONE) return EndMove();
    // The way back passes the same middle point, and each leg takes kLegSeconds, so this ride
    // lasts twice as long as a direct one.
    tween::Move(transform(), vNextRoad->position(), kLegSeconds).OnComplete(Bind(this, &ObjectMoveRoad::EndMove));
}

void ObjectMoveRoadReverse::Describe(Schema<ObjectMoveRoadReverse>& schema) {
    schema.Inherit<ObjectPlatform>();
    schema.Required("objNaviBlock", &ObjectMoveRoadReverse::objNaviBlock);
}

void ObjectMoveRoadReverse::OnLevelReady() {
    ObjectPlatform::OnLevelReady();
    objNaviBlock->SetActive(true);
}

void ObjectMoveRoadReverse::StartMove() {
    Board(kReverseReach);
    EndMove();
}

void ObjectMoveRoadReverse::OnArrival() {
    // The block stands while the platform is at its start, is lifted at the far end and returns
    // with it.
    objNaviBlock->SetActive(!IsMoveStart);
}
