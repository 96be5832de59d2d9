#include "check_content/table_checks.h"

#include "foundation/table/data_table_helper.h"
#include "foundation/table/table_index.h"
#include "platform/services/services.h"
#include "platform/ui/sprite.h"

namespace check {
namespace {

constexpr std::string_view kRowTexts = "UILocalization";

/// Lists that no screen shows leave their names and icons empty.
template <class Row, class... Shown>
constexpr bool kIsOneOf = (std::same_as<Row, Shown> || ...);
template <class Row>
constexpr bool kIsShown = kIsOneOf<Row, EquipEntity, MakeMaterialEntity, QuestEntity, AishaBuffEntity, StageCurseEntity,
                                   ItemPassiveEntity, PassiveEntity, ItemlibraryEntity, SkillActiveEntity, SkinEntity,
                                   StatusShopEntity, InAppStoreEntity, ItemDungeonEntity, SpecialSkillEntity>;

template <class Row>
void CheckAssets(const Row& row, Findings& findings) {
    const auto checkKey = [&](const std::string& key) {
        if (!key.empty() && !services::strings().Find(kRowTexts, key)) {
            findings.Add(row.source, fmt::format("\"{}\" is not a key of {}", key, kRowTexts));
        }
    };
    checkKey(row.Name);
    checkKey(row.Desc);
    if constexpr (std::same_as<Row, StageCurseEntity>) checkKey(row.BatMessage);

    // A monster's portrait is found by the name of its type, not by its row.
    if (!std::same_as<Row, MonsterEntity> && !row.Image.empty() && !content::Locate(Sprite::kKind, row.Image)) {
        findings.Add(row.source, fmt::format("there is no picture \"{}\"", row.Image));
    }
    if (kIsShown<Row> && (row.Name.empty() || row.Image.empty())) findings.Add(row.source, "needs a Name and an Image");
}

}  // namespace

void CheckTableAssets(const TableIndex& table, Findings& findings) {
    DataTable::ForEachList(table.data, [&](std::string_view, const auto& rows) {
        for (const auto& row : rows) CheckAssets(row, findings);
    });
}

void CheckTables(Findings& findings) {
    DataTableHelper::Init();
    CheckTableRules(LoadedTable(), findings);
    CheckTableAssets(LoadedTable(), findings);
}

}  // namespace check
