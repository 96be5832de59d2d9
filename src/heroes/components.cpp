#include "heroes/components.h"

#include "platform/scene/component.h"

void RegisterHeroes([[maybe_unused]] ComponentRegistry& registry) {}
