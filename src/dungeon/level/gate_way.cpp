/*
 * Opens a gate by freeing navigation first and then fading the material over several frames, with
 * the callback last.
 */
#include "dungeon/level/gate_way.h"

#include "foundation/common/utility.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/render/mesh_renderer.h"

namespace {
constexpr std::string_view kDissolve = "dissolve";
constexpr float kGone = 0.8f;
constexpr float kDissolvePerSecond = 0.3f;
}  // namespace

void GateWay::Describe(Schema<GateWay>& schema) {
    schema.Optional("TrCameraTarget", &GateWay::TrCameraTarget);
    schema.Required("meshRenderer", &GateWay::meshRenderer);
    schema.Required("navMeshObstacle", &GateWay::navMeshObstacle);
    schema.Command("DoorOpen", &GateWay::OpenWay);
}

Ref<Material> GateWay::GetMatDissolve() const {
    return meshRenderer->material();
}

Routine GateWay::DoorAniOpen(Callback<> callback) {
    navMeshObstacle->enabled(false);
    // Starts from the material's current value: from 0 it takes about 2.7 seconds to reach 0.8,
    // while a gate already there skips the loop and calls back at once.
    for (float value = GetMatDissolve()->GetFloat(kDissolve); value < kGone;) {
        value += kDissolvePerSecond * Clock::deltaTime();
        GetMatDissolve()->SetFloat(kDissolve, value);
        co_await Wait::NextFrame();
    }
    Utility::SafeInvoke(callback);
}
