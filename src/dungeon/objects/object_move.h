#pragma once

#include <string>

#include "platform/engine.h"

class AudioSource;
class BoxCollider;

/// Flies straight ahead from its parent's origin each time that it is switched on, and hits the monsters that it
/// passes.
class ObjectMove : public Component {
public:
    static void Describe(Schema<ObjectMove>& schema);

protected:
    void OnEnable() override;
    void OnDisable() override {}
    void Update() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    float speed = 1.0f;
    float distnace = 0.0f;      // left of this flight
    float nextDistnace = 0.0f;  // of each flight
    Ref<BoxCollider> boxCol;
    std::string strTag;  // of the colliders that it hits
    Ref<::AudioSource> AudioSource;
    std::string strAudioNmae;
    bool IsCreate = false;  // set by the first enable, which is no flight; clones inherit it
};
