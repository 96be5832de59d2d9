#pragma once

#include "monsters/monster.h"

/// Sets a monster's defence. At 1000 it halves every blow that heeds defence.
inline void Armour(Ref<Monster> monster, float defence) {
    struct Access : Monster {
        static float Monster::*Field() { return &Access::fDefence; }
    };
    (*monster).*Access::Field() = defence;
}
