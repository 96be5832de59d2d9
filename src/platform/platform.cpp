#include "platform/platform.h"

#include "platform/content/scenes.h"
#include "platform/core/process_state.h"

void InstallPlatform() {
    [[maybe_unused]] ComponentRegistry& registry = Global<ComponentRegistry>();
    scene::InstallSceneLoading();
}
