#pragma once

#include <string>

#include "foundation/common/common_define.h"
#include "platform/engine.h"

/// A side way whose treasure rises out of the floor when the companion walks in.
class DungeonBranch : public Component {
public:
    static void Describe(Schema<DungeonBranch>& schema);

    void OnTreasure();

private:
    void OnTriggerEnter(Ref<Collider> other) override;

    Ref<SceneObject> objTreasure;
    std::string strTriggerTag = CommonDefine::TagAisha;
};
