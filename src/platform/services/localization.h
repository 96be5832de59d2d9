#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/content/catalogue.h"
#include "platform/core/callback.h"
#include "platform/scene/operation.h"

/// The texts of one file of content/strings: a key and a column for each language.
class StringTable {
public:
    static constexpr AssetKind kKind{"strings", ".csv"};

    struct Entry {
        std::vector<std::string> texts;  // in the order of the languages
        SourceLocation source;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    /// Throws a `ContentError` for a malformed file, a missing language and a key that is there twice.
    StringTable(const AssetFile& file, const std::vector<std::string>& languages);

    const Entries& entries() const { return m_entries; }

private:
    Entries m_entries;
};

/// The string tables and the selected language. A table is read when it is first needed.
class Localization {
public:
    Localization();

    /// Reads every table. Finishes in the next frame the first time, and is finished already afterwards.
    Operation<bool> Initialize();

    /// Language codes, as the project file lists them.
    const std::vector<std::string>& languages() const { return m_languages; }
    /// The position of a language code, or 0 for a language that the game does not have.
    int IndexOf(std::string_view code) const;
    int selected() const { return m_selected; }
    /// Throws `std::out_of_range` for a position outside the list.
    void Select(int index);

    /// The text in the selected language; null when the table has no such key.
    const std::string* Find(std::string_view table, std::string_view key);
    const StringTable& Table(std::string_view name);
    /// The table that content means when it names none.
    const std::string& defaultTable() const { return m_defaultTable; }

    Event<> languageChanged;

private:
    std::vector<std::string> m_languages;
    std::string m_defaultTable;
    std::map<std::string, StringTable, std::less<>> m_tables;
    std::optional<Operation<bool>> m_initialization;
    int m_selected = 0;
};

/// Values for the placeholders of a text, by name.
using TextValues = std::map<std::string, std::string, std::less<>>;

/// Replaces each "{name}". A placeholder without a value stays as it is written, so no text can make this fail.
std::string FormatNamed(std::string_view pattern, const TextValues& values);

/// Replaces "{0}", "{1}", ... by the arguments.
template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... arguments) {
    TextValues values;
    (values.emplace(std::to_string(values.size()), fmt::format("{}", arguments)), ...);
    return FormatNamed(pattern, values);
}

/// The names of a text's placeholders, sorted, each once.
std::vector<std::string> Placeholders(std::string_view pattern);
