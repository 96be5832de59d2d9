/*
 * Holds the monster table to the strength of a fresh account. Each monster up to ZombieMurderer
 * must fall in three to five hits, and must itself need ten to twenty to kill the player.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"
#include "support/game_test.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class Balance : public GameTest {};

TEST_F(Balance, ANewAccountIsAMatchForTheFirstChapter) {
    DataTableHelper::Init();
    ASSERT_EQ(UserData::User().HP, UserData::MaxHp());

    int checked = 0;
    for (const auto& monster : DataTableHelper::GetMonsterData()) {
        if (monster.MonType > MonsterType::ZombieMurderer) continue;
        SCOPED_TRACE(monster.Name);
        const float hit = std::floor(UserData::AttackDamage() * 1000.0f / static_cast<float>(monster.DEF + 1000));
        EXPECT_THAT(std::ceil(static_cast<float>(monster.HP) / hit), AllOf(Ge(3), Le(5)));
        EXPECT_THAT(UserData::MaxHp() / (static_cast<float>(monster.ATK) * UserData::Defence()), AllOf(Ge(10), Le(20)));
        ++checked;
    }
    // Without this count the test would pass on a table where no row gets past the filter.
    EXPECT_EQ(checked, 3);
}

}  // namespace
