/*
 * Walks each string table that the content lists and reports texts with characters the fonts
 * cannot draw, or with placeholders that differ between languages. Glyph lookup depends on a
 * shared text language, so the check switches it before testing each text and puts it back
 * afterwards.
 */
#include "check_content/checks.h"
#include "platform/services/services.h"
#include "platform/ui/font.h"
#include "platform/ui/markup.h"

namespace check {
namespace {

/// The characters of the text that a face of the language's fonts lacks, as "光 (U+5149)".
std::string Lacking(std::string_view text) {
    std::string lacking;
    for (const ui::MarkedCharacter& character : ui::ParseMarkup(text)) {
        if (character.code == U'\n') continue;
        for (const FontFace face : {FontFace::Body, FontFace::Bold, FontFace::Heading}) {
            if (!ui::FindGlyph(face, character.code).missing) continue;
            const std::string name =
                fmt::format("{} (U+{:04X})", character.bytes, static_cast<uint32_t>(character.code));
            // A character can recur in the text or be missing from more than one face, so it is
            // added only if its entry is not there yet.
            if (lacking.find(name) == std::string::npos) lacking += (lacking.empty() ? "" : ", ") + name;
        }
    }
    return lacking;
}

}  // namespace

void CheckStrings(Findings& findings) {
    Localization& strings = services::strings();
    for (const std::string& table : content::Addresses(StringTable::kKind)) {
        // Reading a table rejects a missing language and a key that is there twice.
        findings.Try([&] {
            for (const auto& [key, entry] : strings.Table(table).entries()) {
                for (size_t language = 0; language < entry.texts.size(); ++language) {
                    ui::SetTextLanguage(strings.languages()[language]);
                    if (const std::string lacking = Lacking(entry.texts[language]); !lacking.empty()) {
                        findings.Add(entry.source, fmt::format("{} in \"{}\" has characters that the fonts lack: {}",
                                                               key, strings.languages()[language], lacking));
                    }
                    // The first language is the reference, so its own text is never compared. Both
                    // findings are independent: one text can lack glyphs and also differ in
                    // placeholders.
                    if (language == 0 || Placeholders(entry.texts[language]) == Placeholders(entry.texts.front()))
                        continue;
                    findings.Add(entry.source, fmt::format("{} has other placeholders in \"{}\" than in \"{}\"", key,
                                                           strings.languages()[language], strings.languages().front()));
                }
            }
        });
    }
    // The language is global state, and the loop leaves it at the last one tested.
    ui::SetTextLanguage(strings.languages().front());
}

}  // namespace check
