/*
 * Counts firings and raises onFire after the set number and delay.
 */
#include "dungeon/events/event_relay.h"

#include "platform/physics/collider.h"

void EventRelay::Describe(Schema<EventRelay>& schema) {
    schema.Optional("strTag", &EventRelay::strTag);
    schema.Optional("calls", &EventRelay::calls);
    schema.Optional("delay", &EventRelay::delay);
    schema.Optional("repeats", &EventRelay::repeats);
    schema.Optional("onFire", &EventRelay::onFire);
    schema.Command("Fire", &EventRelay::Fire);
}

void EventRelay::OnTriggerEnter(Ref<Collider> other) {
    if (!strTag.empty() && other->CompareTag(strTag)) Fire();
}

void EventRelay::Fire() {
    // Equality starts the routine once: with calls at 3 the third firing starts it and a fourth
    // does nothing.
    if (++m_received == calls) StartRoutine(IRaise());
}

Routine EventRelay::IRaise() {
    if (delay > 0.0f) co_await Wait::Seconds(delay);
    // Firings during the delay are wiped here. Resetting before Invoke lets a Fire from within the
    // event count.
    if (repeats) m_received = 0;
    onFire.Invoke();
}
