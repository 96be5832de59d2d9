/*
 * Marks its own object on waking, and tells the schema that it is never placed in a scene.
 */
#pragma once

#include "platform/scene/scene.h"

/// Makes its object outlive scene loads.
class DontDestroyObject : public Component {
public:
    static void Describe(Schema<DontDestroyObject>& schema) {
        schema.Inherit<Component>();
        schema.NeverPlaced("what outlives a scene marks itself: the sound manager and the asset manager");
    }

private:
    void Awake() override { scene::KeepAcrossLoads(object()); }
};
