#pragma once

#include "check_content/checks.h"

struct TableIndex;

namespace check {

/// What the game's code assumes of the data table's rows.
void CheckTableRules(const TableIndex& table, Findings& findings);
/// Every row's text keys, pictures and weapon model exist.
void CheckTableAssets(const TableIndex& table, Findings& findings);

/// Loads the data table, which components may then consult in `Validate`, and runs both checks.
void CheckTables(Findings& findings);

}  // namespace check
