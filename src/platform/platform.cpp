#include "platform/platform.h"

#include "platform/audio/audio_source.h"
#include "platform/content/scenes.h"
#include "platform/core/process_state.h"
#include "platform/ui/widget.h"

void InstallPlatform() {
    ComponentRegistry& registry = Global<ComponentRegistry>();
    scene::InstallSceneLoading();
    ui::Install(registry);
    audio::Install(registry);
}
