#pragma once

#include <string>

/// What the operating system knows and does for the application.
class Device {
public:
    virtual ~Device() = default;

    virtual std::string applicationVersion() const = 0;
    /// A lower-case language code such as "ja".
    virtual std::string systemLanguage() const = 0;
    /// Opens a web page in the player's browser. An empty address does nothing.
    virtual void OpenPage(const std::string& address) = 0;
};
