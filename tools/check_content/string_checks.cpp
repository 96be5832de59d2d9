#include "check_content/checks.h"
#include "platform/services/services.h"

namespace check {

void CheckStrings(Findings& findings) {
    Localization& strings = services::strings();
    for (const std::string& table : content::Addresses(StringTable::kKind)) {
        // Reading a table rejects a missing language and a key that is there twice.
        findings.Try([&] {
            for (const auto& [key, entry] : strings.Table(table).entries()) {
                for (size_t language = 1; language < entry.texts.size(); ++language) {
                    if (Placeholders(entry.texts[language]) == Placeholders(entry.texts.front())) continue;
                    findings.Add(entry.source, fmt::format("{} has other placeholders in \"{}\" than in \"{}\"", key,
                                                           strings.languages()[language], strings.languages().front()));
                }
            }
        });
    }
}

}  // namespace check
