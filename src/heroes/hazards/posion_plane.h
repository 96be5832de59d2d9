#pragma once

#include <vector>

#include "platform/engine.h"

/// The poison floors of a boss scene, which appear one by one.
class PosionPlane : public Component {
public:
    static void Describe(Schema<PosionPlane>& schema);

    /// Warns of the next floor and then shows it. Nothing happens once all are shown.
    void ActivePosionPlane() { StartRoutine(RevealNext()); }
    void AllActive();

private:
    Routine RevealNext();

    Ref<SceneObject> objParticl;
    std::vector<Ref<SceneObject>> objPoisonPlane;
    size_t m_maxCount = 0;  // floors shown so far
};
