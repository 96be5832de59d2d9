/*
 * Tracks whether a hero stands on a plate, and checks the whole group each time one steps on.
 */
#include "dungeon/objects/object_hide.h"

#include "dungeon/objects/object_support.h"

void ObjectHide::Describe(Schema<ObjectHide>& schema) {
    schema.Required("objectHide", &ObjectHide::objectHide);
    schema.Required("objActiveFx", &ObjectHide::objActiveFx);
    schema.Optional("evetFunc", &ObjectHide::evetFunc);
}

void ObjectHide::OnTriggerEnter(Ref<Collider> other) {
    if (!Weigh(other, true)) return;
    // This plate is already marked: of two plates, the first step does nothing and the second
    // raises the event.
    if (std::ranges::all_of(objectHide, [](Ref<ObjectHide> plate) { return plate->IsActive; })) evetFunc.Invoke();
}

bool ObjectHide::Weigh(Ref<Collider> other, bool isOn) {
    if (!objects::IsApro(other) && !objects::IsAisha(other)) return false;
    // If one of two heroes steps off, the plate is released until the other's next stay call marks
    // it again.
    IsActive = isOn;
    objActiveFx->SetActive(isOn);
    return true;
}
