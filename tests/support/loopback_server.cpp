/*
 * Answers HTTP requests on a thread of its own, one connection after another. `Serve` fills the
 * page table under a mutex while `Answer` copies a page out of it, so pages can change while the
 * server runs. Stopping shuts the listening socket down, which ends the accept loop and lets the
 * thread be joined.
 */
#include "support/loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

LoopbackServer::LoopbackServer() : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Makes HTTP clients that honour this variable connect directly, even where a proxy is set.
    setenv("no_proxy", "127.0.0.1", 1);

    // The port stays 0, so the system picks a free one, which `getsockname` then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    sockaddr* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(m_socket, general, size) != 0 || listen(m_socket, SOMAXCONN) != 0 ||
        getsockname(m_socket, general, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] {
        for (int connection = 0; (connection = accept(m_socket, nullptr, nullptr)) >= 0;) Answer(connection);
    });
}

LoopbackServer::~LoopbackServer() {
    // Joins the thread first, so nothing else touches `m_stalled` or the socket below.
    Stop();
    close(m_socket);
    for (const int connection : m_stalled) close(connection);
}

void LoopbackServer::Stop() {
    shutdown(m_socket, SHUT_RDWR);
    // The check lets the destructor call this again after a test has done so.
    if (m_thread.joinable()) m_thread.join();
}

void LoopbackServer::Serve(const std::string& path, std::string body, Fault fault) {
    const std::lock_guard lock(m_mutex);
    m_pages[path] = {std::move(body), fault};
}

std::string LoopbackServer::Address(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}/{}", m_port, path);
}

void LoopbackServer::Answer(int connection) {
    std::string request;
    // Reads up to the blank line that ends the headers, or until the client hangs up.
    for (char c = 0; !request.ends_with("\r\n\r\n") && read(connection, &c, 1) == 1;) request += c;
    // "GET /live/a.ogg HTTP/1.1" gives "live/a.ogg", the form in which `Serve` stores its keys.
    const size_t begin = request.find('/') + 1;
    const std::string path = request.substr(begin, request.find(' ', begin) - begin);

    std::unique_lock lock(m_mutex);
    const bool found = m_pages.contains(path);
    // A copy, so that the lock is not held while a slow page is being sent.
    const Page page = found ? m_pages.at(path) : Page{"not found", Fault::None};
    lock.unlock();

    // The length header gives the full size even when half is sent: a body of 10 bytes cut off
    // after 5 still announces 10, so the client can tell that some is missing.
    const bool whole = page.fault == Fault::None || page.fault == Fault::Slow;
    const std::string response = fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                             found ? "200 OK" : "404 Not Found", page.body.size(),
                                             page.body.substr(0, page.body.size() / (whole ? 1 : 2)));
    if (page.fault == Fault::Slow) {
        constexpr size_t kBytesATenth = 30;
        for (size_t sent = 0; sent < response.size(); sent += kBytesATenth) {
            const std::string_view part = std::string_view(response).substr(sent, kBytesATenth);
            // `MSG_NOSIGNAL` turns a client that has hung up into an error here, where SIGPIPE
            // would end the test program.
            if (send(connection, part.data(), part.size(), MSG_NOSIGNAL) < 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    if (page.fault != Fault::Slow) send(connection, response.data(), response.size(), MSG_NOSIGNAL);
    if (page.fault == Fault::Stall) {
        // Left open until the destructor, so the client sees silence and not a closed connection.
        m_stalled.push_back(connection);
    } else {
        close(connection);
    }
}
