#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A real HTTP server on a free port of this machine, for as long as it exists. An unknown path is answered with 404.
class LoopbackServer {
public:
    enum class Fault {
        None,
        CutOff,  // hangs up half way through the body
        Stall,   // sends half of the body, and then nothing
        Slow,    // sends the body at 300 bytes a second, until the client hangs up
    };

    LoopbackServer();
    ~LoopbackServer();

    /// `path` as it is requested, without the leading slash.
    void Serve(const std::string& path, std::string body, Fault fault = Fault::None);
    std::string Address(const std::string& path) const;
    /// Refuses connections from now on.
    void Stop();

private:
    struct Page {
        std::string body;
        Fault fault;
    };

    void Answer(int connection);

    int m_socket;
    int m_port = 0;
    std::mutex m_mutex;
    std::map<std::string, Page> m_pages;
    std::vector<int> m_stalled;
    std::thread m_thread;
};
