#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/catalogue.h"
#include "platform/core/node.h"

struct CsvRow {
    std::vector<std::string> cells;  // one for each column
    SourceLocation source;           // the line on which the row begins
};

/// Comma-separated values (RFC 4180) under a header of distinct column names.
struct CsvTable {
    /// The position of a column among each row's cells. Throws a `ContentError` when there is none of that name.
    size_t Column(std::string_view name) const;
    /// The row as a map from column name to text, without its empty cells.
    Node ToNode(const CsvRow& row) const;

    CsvRow header;
    std::vector<CsvRow> rows;
};

namespace content {

/// Takes either kind of line end, and skips a byte-order mark and empty lines. Throws a `ContentError`.
CsvTable ParseCsv(std::string_view text, std::string_view fileName);
CsvTable ReadCsv(const AssetFile& file);

}  // namespace content
