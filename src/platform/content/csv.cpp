/*
 * Reads comma-separated text in one pass, taking pieces off the front of a view and counting lines
 * for error messages. ParseCsv reads the header, checks that its names are distinct, then reads
 * the rows and checks that each has as many cells as the header. The parser only views the text,
 * but the cells it returns are copies.
 */
#include "platform/content/csv.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/files.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class CsvParser {
public:
    CsvParser(std::string_view text, std::string_view fileName) : m_rest(text), m_where(fileName, 1) {
        Take(kByteOrderMark);
    }

    // Call this before each Row: it skips empty lines, which Row would otherwise read as a row
    // with one empty cell.
    bool HasRow() {
        while (TakeLineEnd()) continue;
        return !m_rest.empty();
    }

    CsvRow Row() {
        CsvRow row{{}, m_where};
        do {
            // A cell is read after every comma, so "a,,b" has three cells and "a," has two, the
            // last one empty.
            row.cells.push_back(Take("\"") ? QuotedCell() : PlainCell());
        } while (Take(","));
        if (!TakeLineEnd() && !m_rest.empty()) {
            throw ContentError(m_where, "a quotation mark may only enclose a whole cell, and is doubled inside it");
        }
        return row;
    }

private:
    bool Take(std::string_view prefix) {
        if (!m_rest.starts_with(prefix)) return false;
        m_rest.remove_prefix(prefix.size());
        return true;
    }

    bool TakeLineEnd() {
        // The pair is tried first, or one Windows line end would count as two lines.
        if (!Take("\r\n") && !Take("\n") && !Take("\r")) return false;
        ++m_where.line;
        return true;
    }

    std::string_view TakeUpTo(std::string_view stops) {
        const std::string_view taken = m_rest.substr(0, m_rest.find_first_of(stops));
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    std::string PlainCell() { return std::string(TakeUpTo(",\"\r\n")); }

    std::string QuotedCell() {
        const SourceLocation opened = m_where;
        std::string cell;
        while (true) {
            cell += TakeUpTo("\"\r\n");
            // A line end inside quotes belongs to the cell. It becomes a plain newline whichever
            // kind it was, and still advances the line count.
            if (TakeLineEnd()) {
                // The doubled mark must be tried before the single one: "a""b" in quotes would
                // otherwise end after the a.
                cell += '\n';
            } else if (Take("\"\"")) {
                cell += '"';
            } else if (Take("\"")) {
                return cell;
            } else {
                throw ContentError(opened, "a quoted cell is never closed");
            }
        }
    }

    std::string_view m_rest;
    SourceLocation m_where;
};

}  // namespace

size_t CsvTable::Column(std::string_view name) const {
    const auto found = std::find(header.cells.begin(), header.cells.end(), name);
    if (found == header.cells.end()) throw ContentError(header.source, fmt::format("no column \"{}\"", name));
    return found - header.cells.begin();
}

Node CsvTable::ToNode(const CsvRow& row) const {
    std::vector<Node::Entry> entries;
    for (size_t i = 0; i < row.cells.size(); ++i) {
        // Indexing the header by cell position relies on the check in ParseCsv that rows and
        // header are equally long.
        if (!row.cells[i].empty()) entries.emplace_back(header.cells[i], Node::Scalar(row.cells[i], row.source));
    }
    return Node::Map(std::move(entries), row.source);
}

namespace content {

CsvTable ParseCsv(std::string_view text, std::string_view fileName) {
    CsvParser parser(text, fileName);
    if (!parser.HasRow()) throw ContentError(fileName, "the header is missing");

    CsvTable table{parser.Row(), {}};
    const std::vector<std::string>& columns = table.header.cells;
    for (size_t i = 0; i < columns.size(); ++i) {
        // Column gives the first match, so a repeated name yields a smaller position. In
        // "id,name,id" the cell at 2 is found at 0.
        if (table.Column(columns[i]) != i) {
            throw ContentError(table.header.source, fmt::format("two columns are named \"{}\"", columns[i]));
        }
    }
    while (parser.HasRow()) {
        const CsvRow& row = table.rows.emplace_back(parser.Row());
        if (row.cells.size() != columns.size()) {
            throw ContentError(row.source, fmt::format("{} cells under {} columns", row.cells.size(), columns.size()));
        }
    }
    return table;
}

CsvTable ReadCsv(const AssetFile& file) {
    return ParseCsv(files::Read(file.path), file.name);
}

}  // namespace content
