#include "monsters/components.h"

#include "platform/scene/component.h"

void RegisterMonsters([[maybe_unused]] ComponentRegistry& registry) {}
