/*
 * Passes the effect and indicator types to the registry and hooks the stepping of particle systems
 * into the frame's particle phase.
 */
#include "platform/effects/components.h"

#include "platform/effects/ability.h"
#include "platform/effects/homing_effect.h"
#include "platform/indicator/indicator.h"

void effects::Install(ComponentRegistry& registry) {
    registry.Add<ParticleSystem, HomingEffect, AbilityRunner, ObjectFinder, AuraCloner, AnimatorAffector>();
    registry.Add<TargetMarker, IndicatorArrow>();
    frame_loop::AddSystem(Phase::Particles, ParticleSystem::StepAll);
}
