/*
 * Hands the foundation's component types to a registry in three groups: device, title and base. A
 * new component of these groups needs its header included above and its type listed in one of the
 * `Add` calls to be registered here.
 */
#include "foundation/components.h"

#include "foundation/base/asset_manager.h"
#include "foundation/base/dont_destroy_object.h"
#include "foundation/base/routine_manager.h"
#include "foundation/device/ads_manager.h"
#include "foundation/device/fade_in_out.h"
#include "foundation/device/local_data.h"
#include "foundation/device/localize_manager.h"
#include "foundation/device/save_warning.h"
#include "foundation/device/sound_manager.h"
#include "foundation/title/sway.h"
#include "foundation/title/title.h"
#include "foundation/title/version_check.h"

void RegisterFoundation(ComponentRegistry& registry) {
    registry.Add<AdsManager, FadeInOut, LocalData, LocalSaveData, LocalizeManager, SaveWarning, SoundManager>();
    registry.Add<Sway, Title, VersionCheck>();
    registry.Add<AssetManager, DontDestroyObject, RoutineManager>();
}
