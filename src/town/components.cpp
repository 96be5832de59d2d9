#include "town/components.h"

#include "platform/scene/component.h"

void RegisterTown([[maybe_unused]] ComponentRegistry& registry) {}
