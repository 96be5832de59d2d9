/*
 * Hands the one global component registry to each subsystem in turn, so that all of them register
 * in the same place; scene loading is installed first and takes no registry.
 */
#include "platform/platform.h"

#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/content/scenes.h"
#include "platform/core/process_state.h"
#include "platform/effects/components.h"
#include "platform/levelgen/level_generator.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/world/world_pass.h"
#include "platform/services/services.h"
#include "platform/ui/widget.h"

void InstallPlatform() {
    ComponentRegistry& registry = Global<ComponentRegistry>();
    scene::InstallSceneLoading();
    // Brings in Rigidbody and the three collider types, and adds the step that sends the trigger
    // messages to the frame's physics phase.
    physics::Install(registry);
    navigation::Install(registry);
    levelgen::Install(registry);
    ui::Install(registry);
    services::Install(registry);
    animation::Install(registry);
    audio::Install(registry);
    render::InstallWorld(registry);
    effects::Install(registry);
}
