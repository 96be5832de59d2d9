/*
 * Loads the data table and checks that what its rows name exists: text keys, pictures and weapon
 * models. One template handles every row type, with compile-time branches for the few types that
 * have extra fields or derived file names.
 */
#include "check_content/table_checks.h"

#include "foundation/account/item_info.h"
#include "foundation/table/data_table_helper.h"
#include "foundation/table/table_index.h"
#include "platform/render/mesh.h"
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

// Each list's row type must offer Name, Desc, Image and source, since these are used without a
// type test. Fields of a single type must stay behind `if constexpr`, or the other instantiations
// would not compile.
template <class Row>
void CheckAssets(const Row& row, Findings& findings) {
    const auto checkKey = [&](const std::string& key) {
        // An empty key passes here; whether it may be empty is decided below by kIsShown.
        if (!key.empty() && !services::strings().Find(kRowTexts, key)) {
            findings.Add(row.source, fmt::format("\"{}\" is not a key of {}", key, kRowTexts));
        }
    };
    checkKey(row.Name);
    checkKey(row.Desc);
    if constexpr (std::same_as<Row, StageCurseEntity>) checkKey(row.BatMessage);

    const auto checkFile = [&](const AssetKind& kind, const std::string& address) {
        if (content::Locate(kind, address)) return;
        findings.Add(row.source, fmt::format("{}/ has no \"{}\"", kind.folder, address));
    };
    if (!row.Image.empty()) checkFile(Sprite::kKind, row.Image);
    if constexpr (std::same_as<Row, MonsterEntity>)
        checkFile(Sprite::kKind, "Texture/MonsterImage/" + EnumName(row.MonType));
    if constexpr (std::same_as<Row, EquipEntity>) {
        // The model's address is built from RenderID, so a weapon with RenderID 12 needs
        // "weapons/weapon_12".
        if (IsWeapon(row.Equiptype)) checkFile(Mesh::kKind, fmt::format("weapons/weapon_{}", row.RenderID));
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
    // The table must be loaded first, as both checks read it through LoadedTable().
    DataTableHelper::Init();
    CheckTableRules(LoadedTable(), findings);
    CheckTableAssets(LoadedTable(), findings);
}

}  // namespace check
