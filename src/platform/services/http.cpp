/*
 * Fetches the body at an address through libcurl's multi interface, without blocking the caller.
 * Get hands the request to the Client, which sets up one easy handle for each Transfer, adds it to
 * the multi handle and posts Pump to the frame loop. Pump lets the library do whatever work is
 * ready, turns finished handles into succeeded or failed operations, and posts itself again while
 * transfers remain. The body grows in Transfer::Receive, which the library calls back. If the
 * library did not load, the Client has no multi handle, and a request fails at once.
 */
#include "platform/services/http.h"

#include "platform/core/loaded_library.h"

#include <list>

#include <curl/curl.h>

#include "platform/core/process_state.h"
#include "platform/scene/frame_loop.h"

namespace http {
namespace {

// The library averages the speed, and aborts a transfer that stays below this for the whole
// timeout.
constexpr long kStalledBytesPerSecond = 256;
constexpr long kMaxRedirects = 5;
constexpr long kBufferBytes = 512L * 1024;  // a frame reads only a few buffers, so this sets the top speed

/// The network library, loaded at the first transfer rather than linked. Linked, it and the thirty libraries that it
/// needs would be loaded at every start, and every name of the graphics driver, which is loaded later, would be looked
/// up through all of them. A game with no address configured never loads it.
class Curl {
public:
    static const Curl& Get() {
        static const Curl curl;  // never unloaded, as the library asks
        return curl;
    }

    /// Why the library cannot be used; empty when it can.
    const std::string& error() const { return m_library.error(); }

    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_global_cleanup) global_cleanup = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;

private:
    // This body runs after all members are initialized, so m_library is ready although it is
    // declared last, and the null initializers cannot overwrite what is found here.
    Curl() {
        m_library.Find(global_init, "curl_global_init");
        m_library.Find(global_cleanup, "curl_global_cleanup");
        m_library.Find(easy_init, "curl_easy_init");
        m_library.Find(easy_cleanup, "curl_easy_cleanup");
        m_library.Find(easy_setopt, "curl_easy_setopt");
        m_library.Find(easy_strerror, "curl_easy_strerror");
        m_library.Find(multi_init, "curl_multi_init");
        m_library.Find(multi_cleanup, "curl_multi_cleanup");
        m_library.Find(multi_add_handle, "curl_multi_add_handle");
        m_library.Find(multi_remove_handle, "curl_multi_remove_handle");
        m_library.Find(multi_perform, "curl_multi_perform");
        m_library.Find(multi_info_read, "curl_multi_info_read");
    }

    LoadedLibrary m_library{"libcurl.so.4", "the network library"};
};

struct Transfer {
    // The library passes a size of one, so `count` is the length in bytes. Returning less than
    // that makes it abort with a write error. With maxBytes 1000 and 900 bytes held, a piece of
    // 100 is taken, while one of 101 is refused before anything is appended.
    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        transfer.tooLarge = static_cast<int64_t>(transfer.body.size() + count) > transfer.maxBytes;
        if (transfer.tooLarge) return 0;
        transfer.body.append(bytes, count);
        // Measured against the limit, not the real length: 250 bytes of at most 1000 give 0.25.
        // The lower bound of 1 avoids a division by zero.
        transfer.operation.progress(static_cast<float>(transfer.body.size()) /
                                    static_cast<float>(std::max<int64_t>(transfer.maxBytes, 1)));
        return count;
    }

    // Destroying a Transfer frees its easy handle, which must have left the multi handle by then.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{Curl::Get().easy_init(), Curl::Get().easy_cleanup};
    std::string address;
    int64_t maxBytes = 0;
    bool tooLarge = false;
    std::string body;
    Operation<std::string> operation;
};

class Client : public Tracked {
public:
    Client() {
        if (!curl.error().empty()) return;
        curl.global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl.multi_init();
    }

    ~Client() override {
        if (!m_multi) return;
        // The order matters: the handles leave the multi handle, clearing the list frees them, and
        // only then may the multi handle and the library's global state go.
        for (const Transfer& transfer : m_transfers) curl.multi_remove_handle(m_multi, transfer.handle.get());
        m_transfers.clear();
        curl.multi_cleanup(m_multi);
        curl.global_cleanup();
    }

    Operation<std::string> Begin(const std::string& address, const Limits& limits) {
        if (!m_multi) {
            // This operation has already failed when the caller gets it; no frame passes in
            // between.
            Operation<std::string> failed;
            failed.Fail(fmt::format("{}: {}", Printable(address), curl.error()));
            return failed;
        }
        Transfer& transfer = m_transfers.emplace_back();
        transfer.address = address;
        transfer.maxBytes = limits.maxBytes;

        CURL* handle = transfer.handle.get();
        curl.easy_setopt(handle, CURLOPT_URL, address.c_str());
        curl.easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // What starts encrypted stays encrypted: an https address may not be redirected to http.
        // No redirect may lead to a local file.
        curl.easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, address.starts_with("https:") ? "https" : "http,https");
        curl.easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl.easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Without this, the error page of a 404 would count as a successful body.
        curl.easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
        curl.easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl.easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // a timed-out name lookup must not hold up the frame
        curl.easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.timeoutSeconds));
        // A server that sends slowly, but never quite stalls, is given up too.
        curl.easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(limits.timeoutSeconds));
        curl.easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.timeoutSeconds));
        curl.easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, kStalledBytesPerSecond);
        curl.easy_setopt(handle, CURLOPT_BUFFERSIZE, kBufferBytes);
        curl.easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // The library keeps this pointer, so the Transfer must not move until its handle is
        // removed.
        curl.easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
        curl.multi_add_handle(m_multi, handle);

        PumpNextFrame();
        return transfer.operation;
    }

private:
    void PumpNextFrame() {
        // However many transfers begin in a frame, one Pump is posted for them all.
        if (std::exchange(m_pumpPosted, true)) return;
        frame_loop::Post(Callback<>(Bind(this, &Client::Pump)));
    }

    void Pump() {
        // Cleared first, or the PumpNextFrame below would post nothing and the transfers would
        // stop advancing.
        m_pumpPosted = false;
        int count = 0;
        curl.multi_perform(m_multi, &count);
        while (const CURLMsg* message = curl.multi_info_read(m_multi, &count)) {
            // Finish removes the handle, which invalidates `message`, so it gets copies of the two
            // values that it needs.
            if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
        }
        if (!m_transfers.empty()) PumpNextFrame();
    }

    void Finish(CURL* handle, CURLcode outcome) {
        curl.multi_remove_handle(m_multi, handle);
        const auto found =
            std::ranges::find_if(m_transfers, [&](const Transfer& t) { return t.handle.get() == handle; });
        // Moved out and erased before the outcome is told, so that whatever this sets off finds
        // the list without it. The move is allowed because the library no longer holds the old
        // address.
        Transfer transfer = std::move(*found);
        m_transfers.erase(found);

        if (outcome == CURLE_OK) return transfer.operation.Succeed(std::move(transfer.body));
        // An oversized body reaches this point as a mere write error, so the flag supplies the
        // real reason.
        const char* reason = transfer.tooLarge ? "larger than expected" : curl.easy_strerror(outcome);
        transfer.operation.Fail(fmt::format("{}: {}", Printable(transfer.address), reason));
    }

    const Curl& curl = Curl::Get();
    CURLM* m_multi = nullptr;
    std::list<Transfer> m_transfers;  // a list, because the library keeps their addresses
    bool m_pumpPosted = false;
};

}  // namespace

Operation<std::string> Get(const std::string& address, const Limits& limits) {
    return Global<Client>().Begin(address, limits);
}

}  // namespace http
