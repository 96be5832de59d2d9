/*
 * Loads the tables through DataTableHelper, some of them replaced by AddContent, and reads them
 * back. Init with a callback finishes on a later frame and reports through one of its two
 * callbacks, while Init without arguments has the tables ready when it returns.
 */
#include "foundation/table/data_table_helper.h"
#include "support/game_test.h"

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::Pair;
using DataTableTest = GameTest;

namespace {

std::vector<std::pair<uint32_t, int>> IdsAndCounts(const std::vector<MakeData>& materials) {
    std::vector<std::pair<uint32_t, int>> found;
    for (const MakeData& each : materials) found.emplace_back(each.makeData->ID, each.Count);
    return found;
}

}  // namespace

TEST_F(DataTableTest, LoadsOnceAndCallsOnlyTheFirstCaller) {
    int first = 0;
    int second = 0;
    DataTableHelper::Init(Unowned([&] { ++first; }));
    // The load has not run yet, so a getter throws instead of returning an empty row.
    EXPECT_THROW(DataTableHelper::GetLevel(1), std::logic_error);
    Step();
    DataTableHelper::Init(Unowned([&] { ++second; }));
    Step(2);

    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(DataTableHelper::GetEquipItem(25).Equiptype, eEQUIPTYPE::ARMOR);
    EXPECT_THAT(ErrorOf([] { DataTableHelper::GetEquipItem(999); }), ContainsRegex("tables/equip.csv.*ID 999"));
}

TEST_F(DataTableTest, GroupsAndMaterialListsKeepTheirOrder) {
    AddContent("tables/make.csv", "ID,Goldpice,MagicPocket,AntiHerb,HpStone,Iron\n1,5,3,4,1,2\n2,,,,,\n");
    AddContent("tables/enchant.csv", "ID,Grade,DefStone\n1,NORMAL,9\n2,RARE,4\n3,NORMAL,8\n4,RARE,5\n");
    AddContent("tables/set_item.csv", "EquipSlot1,EquipSlot2,EquipSlot3,EquipSlot4,SetEffect\n10,11,12,13,7\n");
    DataTableHelper::Init();

    // The list has its own order, not that of the columns: Iron 2 comes first as item 1, and
    // Goldpice 5, the first material column, comes last as item 32. The blank cells of row 2 give
    // no entries at all.
    EXPECT_THAT(IdsAndCounts(DataTableHelper::GetMakeMaterial(1)),
                ElementsAre(Pair(1, 2), Pair(10, 1), Pair(35, 3), Pair(41, 4), Pair(32, 5)));
    EXPECT_TRUE(DataTableHelper::GetMakeMaterial(2).empty());
    const int rare = static_cast<int>(eEQUIPGRADE::RARE);
    // Rows are grouped by grade and indexed from 0 in file order: RARE holds IDs 2 and 4, so index
    // 1 asks for 5 of item 8 and index 2 is past the end.
    EXPECT_EQ(DataTableHelper::GetUpgrade(rare, 0).ID, 2u);
    EXPECT_THAT(IdsAndCounts(DataTableHelper::GetEnchantMakeData(rare, 1)), ElementsAre(Pair(8, 5)));
    EXPECT_THROW(DataTableHelper::GetUpgrade(rare, 2), ContentError);
    EXPECT_THAT(DataTableHelper::GetSetItemID(10), ElementsAre(10, 11, 12, 13, 7));
    EXPECT_TRUE(DataTableHelper::GetStageRewardList(99).empty());
}

TEST_F(DataTableTest, ABrokenTableReportsItsFileAndRowInsteadOfCallingBack) {
    const std::array<std::string, 3> cases[] = {
        // Each stays in place and fails earlier than the one before.
        {"make_material", "ID\n2\n", "tables/make.csv:2"},
        {"level", "ID\n1\n2\n1\n", "tables/level.csv:4"},
        {"quest", "ID,eQuest\n1,Monster\n2,Dragons\n", "tables/quest.csv:3"},
        {"make_material", "ID,Prize\n", "tables/make_material.csv:1"},
        {"equip", "ID\n-1\n", "tables/equip.csv:2"},
    };
    for (const auto& [list, text, place] : cases) {
        AddContent("tables/" + list + ".csv", text);
        Restart();
        std::string failure;
        DataTableHelper::Init(Unowned([] { ADD_FAILURE(); }), Unowned([&](const std::string& why) { failure = why; }));
        Step();

        EXPECT_THAT(failure, testing::StartsWith(place));
        ExpectError(place);
        EXPECT_FALSE(DataTableHelper::IsReady());
    }
}
