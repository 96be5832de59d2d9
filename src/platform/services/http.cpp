#include "platform/services/http.h"

#include <list>

#include <curl/curl.h>

#include "platform/core/process_state.h"
#include "platform/scene/frame_loop.h"

namespace http {
namespace {

constexpr long kStalledBytesPerSecond = 256;
constexpr long kMaxRedirects = 5;
constexpr long kBufferBytes = 512L * 1024;  // a frame reads only a few buffers, so this sets the top speed

struct Transfer {
    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        transfer.tooLarge = static_cast<int64_t>(transfer.body.size() + count) > transfer.maxBytes;
        if (transfer.tooLarge) return 0;
        transfer.body.append(bytes, count);
        transfer.operation.progress(static_cast<float>(transfer.body.size()) /
                                    static_cast<float>(std::max<int64_t>(transfer.maxBytes, 1)));
        return count;
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), &curl_easy_cleanup};
    std::string address;
    int64_t maxBytes = 0;
    bool tooLarge = false;
    std::string body;
    Operation<std::string> operation;
};

class Client : public Tracked {
public:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
    }

    ~Client() override {
        for (const Transfer& transfer : m_transfers) curl_multi_remove_handle(m_multi, transfer.handle.get());
        m_transfers.clear();
        curl_multi_cleanup(m_multi);
        curl_global_cleanup();
    }

    Operation<std::string> Begin(const std::string& address, const Limits& limits) {
        Transfer& transfer = m_transfers.emplace_back();
        transfer.address = address;
        transfer.maxBytes = limits.maxBytes;

        CURL* handle = transfer.handle.get();
        curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, address.starts_with("https:") ? "https" : "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // a timed-out name lookup must not hold up the frame
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.timeoutSeconds));
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.timeoutSeconds));
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, kStalledBytesPerSecond);
        curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, kBufferBytes);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
        curl_multi_add_handle(m_multi, handle);

        PumpNextFrame();
        return transfer.operation;
    }

private:
    void PumpNextFrame() {
        if (std::exchange(m_pumpPosted, true)) return;
        frame_loop::Post(Callback<>(Bind(this, &Client::Pump)));
    }

    void Pump() {
        m_pumpPosted = false;
        int count = 0;
        curl_multi_perform(m_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
            if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
        }
        if (!m_transfers.empty()) PumpNextFrame();
    }

    void Finish(CURL* handle, CURLcode outcome) {
        curl_multi_remove_handle(m_multi, handle);
        const auto found =
            std::ranges::find_if(m_transfers, [&](const Transfer& t) { return t.handle.get() == handle; });
        Transfer transfer = std::move(*found);
        m_transfers.erase(found);

        if (outcome == CURLE_OK) return transfer.operation.Succeed(std::move(transfer.body));
        const char* reason = transfer.tooLarge ? "larger than expected" : curl_easy_strerror(outcome);
        transfer.operation.Fail(fmt::format("{}: {}", transfer.address, reason));
    }

    CURLM* m_multi;
    std::list<Transfer> m_transfers;  // a list, because the library keeps their addresses
    bool m_pumpPosted = false;
};

}  // namespace

Operation<std::string> Get(const std::string& address, const Limits& limits) {
    return Global<Client>().Begin(address, limits);
}

}  // namespace http
