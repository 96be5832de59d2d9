#pragma once

#include "dungeon/objects/object_move.h"

/// The companion's charged arrow, which pierces everything in its line.
class FxAishaPowerArrow : public ObjectMove {
public:
    enum class EARROWTYPE { eFIRE, eICE, eEARTH, eLIGHTING, eSTORM, eSHADOW };

    static void Describe(Schema<FxAishaPowerArrow>& schema);

private:
    void OnEnable() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    EARROWTYPE eArrowType = EARROWTYPE::eFIRE;
};
