/*
 * Prepares the data a scene relies on while waking, tables first and user data second, then logs
 * two clock readings at start. From then on it waits for the 0 key and hands the sword one of its
 * targets at random. The byte formatter stands apart and uses no state.
 */
#include "dev_components/test_code.h"

#include "foundation/common/utility.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"
#include "heroes/effects/damage_mesh_text.h"
#include "heroes/projectiles/flights.h"
#include "heroes/projectiles/missile_spawner.h"
#include "platform/input/input.h"

namespace {

// Minutes since midnight UTC, with the fraction: 01:30:30 gives 90.5. The local time zone plays no
// part.
double MinuteOfDay(std::chrono::system_clock::time_point time) {
    return std::chrono::duration<double, std::ratio<60>>(time - std::chrono::floor<std::chrono::days>(time)).count();
}

}  // namespace

void TestCode::Describe(Schema<TestCode>& schema) {
    schema.Optional("Hp", &TestCode::Hp);
    schema.Optional("curDefence", &TestCode::curDefence);
    schema.Optional("fixDefence", &TestCode::fixDefence);
    schema.Optional("m_start", &TestCode::m_start);
    schema.Optional("m_end", &TestCode::m_end);
    schema.Optional("speed", &TestCode::speed);
    schema.Optional("cube", &TestCode::cube);
    schema.Optional("damageMesah", &TestCode::damageMesah);
    schema.Required("targets", &TestCode::targets);
    schema.Required("soulSword", &TestCode::soulSword);
    schema.Optional("m_missileSpawner", &TestCode::m_missileSpawner);
    schema.Command("OnClickDown", &TestCode::OnClickDown);
}

void TestCode::Awake() {
    DataTableHelper::Init();
    UserData::Init();
}

void TestCode::Start() {
    const auto now = std::chrono::system_clock::now();
    Log::Info("---> Start{}", MinuteOfDay(now));
    // In the last minute of a UTC day this second reading wraps round, so it is logged as less
    // than the first.
    expiringTime = now + std::chrono::minutes(1);
    Log::Info("---> END{}", MinuteOfDay(expiringTime));
}

void TestCode::Update() {
    if (!input::GetKeyDown(Key::Alpha0)) return;
    soulSword->SetTest(targets.at(Utility::RandValue(0, static_cast<int>(targets.size()) - 1)));
}

std::string TestCode::getSize(int64_t pDrvSize, int pi) {
    constexpr std::string_view kUnits[] = {"Byte", "KB", "MB", "GB", "TB"};
    constexpr double kStep = 1024.0;
    constexpr int kMostDecimals = 3;
    auto value = static_cast<double>(pDrvSize);
    size_t unit = 0;
    // The test is strict, so 1024 stays in bytes while 1536 becomes 1.5 KB. Past the last unit the
    // number just grows, and a negative size is never divided.
    for (; value > kStep && unit + 1 < std::size(kUnits); ++unit) value /= kStep;
    // Whole bytes take no decimals, nor does a `pi` outside 1 to 3: 1536 gives "1.50KB" for 2, but
    // "2KB" for 0 or 4.
    const int decimals = unit > 0 && pi >= 1 && pi <= kMostDecimals ? pi : 0;
    return fmt::format("{:.{}f}{}", value, decimals, kUnits[unit]);
}
