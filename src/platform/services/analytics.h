/*
 * Offers events with or without one integer parameter, and leads both forms to the one private
 * method that an implementation overrides.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Events that are sent and forgotten. Sending never fails.
class Analytics {
public:
    static constexpr std::string_view kLogin = "login";
    static constexpr std::string_view kLevelUp = "level_up";

    struct Parameter {
        // Only borrowed: an implementation that keeps the event after `Send` returns must copy the
        // text.
        std::string_view name;
        int64_t value;
    };

    virtual ~Analytics() = default;

    void LogEvent(std::string_view name) { Send(name, std::nullopt); }
    void LogEvent(std::string_view name, std::string_view parameter, int64_t value) {
        Send(name, Parameter{parameter, value});
    }

private:
    virtual void Send(std::string_view name, std::optional<Parameter> parameter) = 0;
};
