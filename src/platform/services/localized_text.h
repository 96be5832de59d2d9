#pragma once

#include <string>

#include "platform/scene/component.h"

/// Fills the `Text` beside it from a string table, and follows the language. An empty key leaves the text alone.
class LocalizedText : public SystemComponent {
public:
    static void Describe(Schema<LocalizedText>& schema);

    const std::string& key() const { return m_key; }
    void key(std::string value);

    void Validate() const override;

private:
    void Awake() override { Refresh(); }

    const std::string* Find() const;
    void Refresh();

    std::string m_key;
    std::string m_table;  // empty: the default table
    bool m_follows = false;
};
