/*
 * Breaks the shipped data tables in one way at a time and checks that the rules report it with the
 * right file and line. Each case pairs a function that damages a table with a pattern for the
 * expected finding. The damaged copy is turned into an index, both groups of checks write into one
 * list, and the pattern has to match some line of it.
 */
#include "check_content/table_checks.h"

#include "foundation/table/table_index.h"
#include "support/game_test.h"

using testing::ContainsRegex;
using TableChecks = GameTest;

TEST_F(TableChecks, EachBrokenRuleIsReportedWithFileAndLine) {
    const struct {
        void (*damage)(DataTable&);
        const char* finding;
    } cases[] = {
        {[](DataTable& t) { t.Equip[1].ItemPassive = 0; }, "equip.csv:3.*item_passive.csv has ID 0"},
        {[](DataTable& t) { t.Equip[0].Enchant = 6; }, "equip.csv:2.*open by"},
        {[](DataTable& t) { t.Equip[48].HP += 1; }, "equip.csv:50.*20 HP"},
        {[](DataTable& t) { t.Equip.erase(t.Equip.begin() + 24); }, "equip.csv:1.*ID 25"},
        {[](DataTable& t) { t.ItemSet[1].EquipSlot2 = t.ItemSet[0].EquipSlot2; }, "equip.csv:.*in no set"},
        {[](DataTable& t) { std::swap(t.ItemSet[0].EquipSlot2, t.ItemSet[0].EquipSlot3); }, "set_item.csv:2.*armour"},
        {[](DataTable& t) { std::erase_if(t.Enchant, [](auto& r) { return r.Grade == eEQUIPGRADE::RARE; }); },
         "enchant.csv:1.*RARE needs 6"},
        {[](DataTable& t) { static_cast<MaterialCounts&>(t.Enchant[0]) = {.Iron = 1}; }, "enchant.csv:2.*2 materials"},
        {[](DataTable& t) { t.MakeMaterial.back().Grade = eEQUIPGRADE::RARE; }, "make_material.csv:48.*nor dropped"},
        {[](DataTable& t) { t.GameData.clear(); }, "game_data.csv:1.*ID 1"},
        {[](DataTable& t) { std::swap(t.StageCurse[0].ID, t.StageCurse[1].ID); }, "stage_curse.csv:2.*must be 1"},
        {[](DataTable& t) { t.AishaBuff[0].Cost = 5; }, "aisha_buff.csv:2.*Cost"},
        {[](DataTable& t) { t.level.pop_back(); }, "level.csv:1.*ID 99"},
        {[](DataTable& t) { t.SkillActive[0].Type = eSKILLACTIVE::WHIRL; }, "skill_active.csv:1.*WHIRL"},
        {[](DataTable& t) { t.SpecialSkill.resize(2); }, "special_skill.csv:1.*Knight"},
        {[](DataTable& t) { t.InAppPurchase[0].PurchType = ePurchaseType::NONE; }, "in_app_store.csv:2.*only skins"},
        {[](DataTable& t) { t.Quest[0].Value = 0; }, "quest.csv:2.*goal"},
        {[](DataTable& t) { t.Passive[0].limitLv += 1; }, "passive.csv:2.*limitLv"},
        {[](DataTable& t) { t.Stage[1].StageWave10 = 999; }, "stage.csv:3.*Group 999"},
        {[](DataTable& t) { t.Stage[0].Chapter = 9; }, "stage.csv:2.*chapter 9 needs 6"},
        {[](DataTable& t) { t.StageReward.clear(); }, "stage.csv:2.*reward row"},
        {[](DataTable& t) { t.StageWaveGroup.insert(t.StageWaveGroup.end(), 6, t.StageWaveGroup[0]); },
         "stage_wave_group.csv:2.*ever spawn"},
        {[](DataTable& t) { t.Equip[0].RenderID = 99; }, "equip.csv:2.*weapon_99"},
        {[](DataTable& t) { t.Skin[0].Image = "icons/none"; }, "skin.csv:2.*icons/none"},
        {[](DataTable& t) { t.StageCurse[0].BatMessage = "NO_KEY"; }, "stage_curse.csv:2.*NO_KEY"},
    };
    // Loaded once and copied for each case, so no damage carries over into the next.
    const DataTable shipped = DataTable::Load();
    for (const auto& [damage, finding] : cases) {
        DataTable table = shipped;
        damage(table);
        // The table is moved away here, so the damage has to be done before this line.
        const TableIndex index(std::move(table));
        check::Findings findings;
        check::CheckTableRules(index, findings);
        check::CheckTableAssets(index, findings);
        // Other findings are allowed beside the expected one, since a single change can break
        // several rules.
        EXPECT_THAT(findings.lines(), testing::Contains(ContainsRegex(finding)));
    }
}
