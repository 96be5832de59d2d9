#pragma once

#include <functional>

#include "platform/engine.h"

class BoxCollider;

/// Base of the objects that the fighter uses through the HUD's context button, which shows while he is in their volume.
class ObjectTrigger : public Component {
public:
    static void Describe(Schema<ObjectTrigger>& schema);

    /// The first step of every kind's action. It takes the joystick away, and the kind gives it back.
    virtual void ActiveEvent();
    Routine IDelayCorutine(float delayTime, Callback<> callback);

    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

protected:
    /// Whether walking into the volume offers the button: false once the object has nothing left to do.
    virtual bool IsOffered() const { return true; }
    /// What a press uses, which a marker stands over while the button shows and as it acts.
    virtual Ref<Transform> UsedThing() { return transform(); }
    /// The key of the text that names the deed on the button.
    virtual std::string_view DeedKey() const { return "UI_USE"; }
};

/// What using any object begins and ends with.
namespace object_action {
/// Hides the button and the joystick, turns the fighter to `target` and parts the heroes' hands.
void Begin(Ref<Transform> target);
/// Ends his pose and gives the joystick back.
void End();
Routine After(float seconds, Callback<> callback);
/// Has the companion say `key` to a player who stays near `volume` for a while, out of a scripted moment, and again
/// now and then, until the volume is switched off.
Routine HintWhileNear(Ref<BoxCollider> volume, std::string key);
/// The same near `spot`, out of battles too, for as long as `wanted` holds.
Routine HintWhileNear(Vector3 spot, std::string key, std::function<bool()> wanted);
}  // namespace object_action
