/*
 * Turns string-table files into texts per language, looks them up in the selected language, and
 * fills placeholders in the results. Tables are read on demand through `Table` and kept for the
 * life of the object; `Initialize` only reads them all ahead of time. The position in the language
 * list ties everything together: it orders the texts of each entry, and `Select` changes which
 * position `Find` reads.
 */
#include "platform/services/localization.h"

#include "platform/content/csv.h"
#include "platform/core/codec.h"
#include "platform/core/log.h"
#include "platform/scene/frame_loop.h"
#include "platform/ui/font.h"

namespace {

/// Calls `replace(name, written)` for each placeholder, and returns the text with the results in their places.
template <class Replace>
std::string Substitute(std::string_view pattern, Replace replace) {
    // Pairs each closing brace with the nearest opening brace before it. In "{{name}" the first
    // brace is therefore copied as plain text, and only "name" is looked up. A closing brace with
    // no partner is copied too, as is whatever follows the last one.
    std::string text;
    for (size_t close = 0; (close = pattern.find('}')) != std::string_view::npos; pattern.remove_prefix(close + 1)) {
        const size_t open = pattern.rfind('{', close);
        if (open == std::string_view::npos) {
            text += pattern.substr(0, close + 1);
            continue;
        }
        text += pattern.substr(0, open);
        text += replace(pattern.substr(open + 1, close - open - 1), pattern.substr(open, close - open + 1));
    }
    return text += pattern;
}

}  // namespace

std::string FormatNamed(std::string_view pattern, const TextValues& values) {
    return Substitute(pattern, [&](std::string_view name, std::string_view written) {
        const auto found = values.find(name);
        return found == values.end() ? written : std::string_view(found->second);
    });
}

std::vector<std::string> Placeholders(std::string_view pattern) {
    std::set<std::string> names;
    // Runs the substitution only for its calls to the lambda; the text it builds is dropped. The
    // set sorts the names and removes repeats.
    Substitute(pattern, [&](std::string_view name, std::string_view written) {
        names.emplace(name);
        return written;
    });
    return {names.begin(), names.end()};
}

StringTable::StringTable(const AssetFile& file, const std::vector<std::string>& languages) {
    const CsvTable csv = content::ReadCsv(file);
    const size_t keyColumn = csv.Column("key");
    for (const CsvRow& row : csv.rows) {
        const std::string& key = row.cells[keyColumn];
        Entry entry{.source = row.source};
        for (const std::string& language : languages) {
            // Appending in the order of `languages` is what lets `Find` index the texts by
            // language position. An empty cell counts as a missing text, so a table that loads has
            // a text for each key in each language.
            if (entry.texts.emplace_back(row.cells[csv.Column(language)]).empty()) {
                throw ContentError(row.source, fmt::format("{} has no text for \"{}\"", key, language));
            }
        }
        if (const auto [first, isNew] = m_entries.emplace(key, std::move(entry)); !isNew) {
            throw ContentError(row.source, fmt::format("{} is on line {} already", key, first->second.source.line));
        }
    }
}

Localization::Localization()
    : m_languages(content::Project().Require("languages").As<std::vector<std::string>>()),
      m_defaultTable(content::Project().Require("defaultStringTable").text()) {}

// The operation is kept, so later calls share the first one's result, even a failure. Tables read
// before a failure stay cached.
Operation<bool> Localization::Initialize() {
    if (m_initialization) return *m_initialization;
    // The posted function uses `m_initialization`, which is filled only by the last line of this
    // method. That works because the function runs in a later frame, not inside `Post`.
    frame_loop::Post([this] {
        try {
            for (const std::string& name : content::Addresses(StringTable::kKind)) Table(name);
        } catch (const std::runtime_error& error) {
            Log::Error("{}", error.what());
            return m_initialization->Fail(error.what());
        }
        m_initialization->Succeed(true);
    });
    return m_initialization.emplace();
}

int Localization::IndexOf(std::string_view code) const {
    const auto found = std::ranges::find(m_languages, code);
    return found == m_languages.end() ? 0 : static_cast<int>(found - m_languages.begin());
}

void Localization::Select(int index) {
    if (index < 0 || index >= std::ssize(m_languages)) {
        throw std::out_of_range(fmt::format("There is no language at position {}", index));
    }
    ui::SetTextLanguage(m_languages[index]);
    // The new index is stored before the event fires, so a handler that calls `Find` gets the new
    // language. Selecting the current language again fires nothing.
    if (std::exchange(m_selected, index) != index) languageChanged();
}

// The pointer leads into a cached table. Tables are not removed and map nodes do not move, so it
// outlasts the loading of further tables, but it keeps showing the old language after `Select`.
const std::string* Localization::Find(std::string_view table, std::string_view key) {
    const StringTable::Entries& entries = Table(table).entries();
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second.texts[m_selected];
}

const StringTable& Localization::Table(std::string_view name) {
    if (const auto found = m_tables.find(name); found != m_tables.end()) return found->second;
    // The table is built before it is inserted, so one that throws leaves nothing in the cache and
    // is read again at the next request.
    return m_tables.emplace(name, StringTable(content::Require(StringTable::kKind, name), m_languages)).first->second;
}
