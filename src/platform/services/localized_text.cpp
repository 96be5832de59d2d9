/*
 * Keeps a label's text in step with its key and the selected language. Waking, setting a key and a
 * language change all lead to `Refresh`, which looks the key up and writes the result to the
 * neighbouring `Text`.
 */
#include "platform/services/localized_text.h"

#include "platform/services/services.h"
#include "platform/ui/text.h"

void LocalizedText::Describe(Schema<LocalizedText>& schema) {
    schema.Optional("key", &LocalizedText::m_key);
    schema.Optional("table", &LocalizedText::m_table);
}

void LocalizedText::key(std::string value) {
    m_key = std::move(value);
    Refresh();
}

void LocalizedText::Validate() const {
    if (!GetComponent<Text>()) Reject("there is no Text beside it");
    if (!m_key.empty() && !Find()) Reject(fmt::format("there is no text with the key \"{}\"", m_key));
}

const std::string* LocalizedText::Find() const {
    Localization& strings = services::strings();
    return strings.Find(m_table.empty() ? strings.defaultTable() : m_table, m_key);
}

void LocalizedText::Refresh() {
    // Clearing the key leaves the last text showing. The subscription stays, but then ends here.
    if (m_key.empty()) return;
    // Most labels have no key, so only those that do join the event.
    if (!std::exchange(m_follows, true)) {
        services::strings().languageChanged.Subscribe(Bind(this, &LocalizedText::Refresh));
    }
    // A key that is not found is shown itself, in place of a text.
    const std::string* text = Find();
    GetComponent<Text>()->text(text ? *text : m_key);
}
