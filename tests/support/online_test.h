#pragma once

#include <chrono>

#include "platform/core/files.h"
#include "platform/services/manifest.h"
#include "platform/services/services.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

/// A game that can be pointed at a server of its own.
class OnlineTest : public GameTest {
protected:
    /// Starts the game again with this settings.yaml.
    void Configure(std::string_view settings) {
        files::Write(dataFolder() / "settings.yaml", settings);
        Restart();
    }

    void ConfigureDownloads(int timeoutSeconds = 30) {
        Configure(fmt::format("{{downloadManifest: '{}', networkTimeout: {}}}", server.Address("live/manifest.json"),
                              timeoutSeconds));
    }

    /// Serves the files, by path, and a manifest that gives them the label "Sound". Returns the manifest.
    std::string Publish(const std::map<std::string, std::string>& bodies) {
        std::vector<std::string> entries;
        for (const auto& [path, body] : bodies) {
            entries.push_back(fmt::format(R"({{"path": "{}", "size": {}, "sha256": "{}", "labels": ["Sound"]}})", path,
                                          body.size(), Sha256(body)));
            server.Serve("live/" + path, body);
        }
        const std::string manifest = fmt::format(R"({{"files": [{}]}})", fmt::join(entries, ","));
        server.Serve("live/manifest.json", manifest);
        return manifest;
    }

    /// Like `StepUntil`, but by the wall clock, which is what a server goes by.
    [[nodiscard]] static bool WaitFor(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        return true;
    }

    template <class T>
    static Operation<T> Finished(Operation<T> operation) {
        EXPECT_TRUE(WaitFor([&] { return operation.IsDone(); }));
        return operation;
    }

    LoopbackServer server;
};
