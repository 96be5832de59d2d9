#pragma once

// What nearly every game component needs. Drawing, physics, the interface and the rest are included by name.

#include "platform/content/assets.h"
#include "platform/content/scenes.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_event.h"
#include "platform/scene/tween.h"
