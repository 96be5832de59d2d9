#pragma once

#include <string>

#include "platform/engine.h"

/// Wiring for levels: raises `onFire` a while after it has been fired often enough. The entry of a collider tagged
/// `strTag` fires it too.
class EventRelay : public Component {
public:
    static void Describe(Schema<EventRelay>& schema);

    void Fire();

private:
    void OnTriggerEnter(Ref<Collider> other) override;

    Routine IRaise();

    std::string strTag;
    int calls = 1;
    float delay = 0.0f;
    bool repeats = false;  // it counts anew once it has raised its event
    SceneEvent onFire;
    int m_received = 0;
};
