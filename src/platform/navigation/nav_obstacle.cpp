/*
 * Enters the obstacle in the world's list while it is enabled; the world holds a plain pointer to
 * it, so disabling must take it out.
 */
#include "platform/navigation/nav_obstacle.h"

#include "platform/core/process_state.h"
#include "platform/navigation/nav_world.h"

void NavObstacle::Describe(Schema<NavObstacle>& schema) {
    schema.Optional("shape", &NavObstacle::m_shape);
    schema.Optional("center", &NavObstacle::m_center);
    schema.Optional("size", &NavObstacle::m_size);
}

void NavObstacle::OnEnable() {
    Global<NavWorld>().AddObstacle(*this);
}

void NavObstacle::OnDisable() {
    Global<NavWorld>().RemoveObstacle(*this);
}
