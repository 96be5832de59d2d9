#pragma once

#include "platform/services/device.h"

class DesktopDevice final : public Device {
public:
    /// The language of the user's locale settings; "en" when they name none.
    static std::string LanguageFromEnvironment();

    DesktopDevice(std::string version, std::string language);

    std::string applicationVersion() const override { return m_version; }
    std::string systemLanguage() const override { return m_language; }
    void OpenPage(const std::string& address) override;

private:
    std::string m_version;
    std::string m_language;
};
