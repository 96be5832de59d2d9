#include "foundation/components.h"

#include "foundation/base/dont_destroy_object.h"

void RegisterFoundation(ComponentRegistry& registry) {
    registry.Add<DontDestroyObject>();
}
