#include "monsters/components.h"

#include "monsters/boss/throw_rock.h"

#include "platform/scene/component.h"

void RegisterMonsters(ComponentRegistry& registry) {
    registry.Add<ThrowRock>();
}
