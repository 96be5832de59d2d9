/*
 * Carries out requests with the Emscripten fetch API. Begin files a Transfer under a number and
 * sends that number along as the fetch's user data, so that the static callbacks can find the
 * entry again through the current Client. Finish takes the entry out and posts its outcome to the
 * frame loop. Succeeded and Failed also close the fetch, whether or not an entry was found.
 */
#include <emscripten/fetch.h>

#include <cstring>
#include <map>

#include "platform/core/process_state.h"
#include "platform/scene/frame_loop.h"
#include "platform/services/http.h"

// The browser's own fetch does the transfers. Its callbacks come between frames, so the operations finish early in
// the next frame, as the desktop's do.
namespace http {
namespace {

// Stays in the map until Finish. The fetch knows only its number, never its address in memory.
struct Transfer {
    std::string address;
    int64_t maxBytes = 0;
    bool tooLarge = false;
    Operation<std::string> operation;
};

class Client : public Tracked {
public:
    Client() { current = this; }
    ~Client() override { current = nullptr; }

    Operation<std::string> Begin(const std::string& address, const Limits& limits) {
        const uintptr_t id = ++m_lastId;
        Transfer& transfer = m_transfers[id];
        transfer.address = address;
        transfer.maxBytes = limits.maxBytes;
        // Finish erases the entry and leaves `transfer` dangling, so the caller's operation is
        // copied out beforehand. Copies share one outcome.
        const Operation<std::string> operation = transfer.operation;
        if (!address.starts_with("http:") && !address.starts_with("https:")) {
            Finish(id, false, fmt::format("{}: a page can fetch only http and https addresses", Printable(address)));
            return operation;
        }

        emscripten_fetch_attr_t attributes;
        emscripten_fetch_attr_init(&attributes);
        std::strcpy(attributes.requestMethod, "GET");
        // Makes the whole body available in `data` when onsuccess is called.
        attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        // Milliseconds: a limit of 30 seconds becomes 30000.
        attributes.timeoutMSecs = static_cast<unsigned long>(limits.timeoutSeconds) * 1000;
        attributes.userData = reinterpret_cast<void*>(id);
        attributes.onsuccess = &Client::Succeeded;
        attributes.onerror = &Client::Failed;
        attributes.onprogress = &Client::Progressed;
        emscripten_fetch(&attributes, address.c_str());
        return operation;
    }

private:
    /// Null once the game that began it has gone.
    static Transfer* Of(emscripten_fetch_t* fetch) {
        if (!current) return nullptr;
        auto& transfers = current->m_transfers;
        const auto found = transfers.find(reinterpret_cast<uintptr_t>(fetch->userData));
        return found == transfers.end() ? nullptr : &found->second;
    }

    // A body larger than asked for is refused once it is all there: a fetch cannot be stopped from its own callback.
    static void Progressed(emscripten_fetch_t* fetch) {
        Transfer* transfer = Of(fetch);
        if (!transfer) return;
        const auto received = static_cast<int64_t>(fetch->dataOffset + fetch->numBytes);
        // totalBytes is 0 when the server does not announce a length; then only the bytes received
        // can exceed the limit. With a limit of 1000, 250 bytes received of 4000 already set the
        // flag, while the progress reads 0.25.
        transfer->tooLarge =
            received > transfer->maxBytes || static_cast<int64_t>(fetch->totalBytes) > transfer->maxBytes;
        transfer->operation.progress(static_cast<float>(std::min(received, transfer->maxBytes)) /
                                     static_cast<float>(std::max<int64_t>(transfer->maxBytes, 1)));
    }

    static void Succeeded(emscripten_fetch_t* fetch) {
        if (Transfer* transfer = Of(fetch)) {
            // The size is checked again here because the flag depends on a progress event having
            // come.
            if (transfer->tooLarge || static_cast<int64_t>(fetch->numBytes) > transfer->maxBytes) {
                current->Finish(Id(fetch), false,
                                fmt::format("{}: larger than expected", Printable(transfer->address)));
            } else {
                // The body is copied into a string, since closing the fetch below frees its data.
                current->Finish(Id(fetch), true, std::string(fetch->data, fetch->numBytes));
            }
        }
        // Outside the condition, so that the fetch is released even when nobody waits for it any
        // more.
        emscripten_fetch_close(fetch);
    }

    static void Failed(emscripten_fetch_t* fetch) {
        if (Transfer* transfer = Of(fetch)) {
            // A status of 0 means that no HTTP response arrived at all.
            const std::string reason = fetch->status != 0
                                           ? fmt::format("the server answers {} {}", fetch->status, fetch->statusText)
                                           : std::string("no answer (offline, refused, or timed out)");
            current->Finish(Id(fetch), false, fmt::format("{}: {}", Printable(transfer->address), reason));
        }
        emscripten_fetch_close(fetch);
    }

    static uintptr_t Id(emscripten_fetch_t* fetch) { return reinterpret_cast<uintptr_t>(fetch->userData); }

    /// The outcome is the body, or the reason for a failure.
    void Finish(uintptr_t id, bool succeeded, std::string outcome) {
        const Operation<std::string> operation = m_transfers.at(id).operation;
        m_transfers.erase(id);
        // Captures values and not the Client, so the posted call does not depend on the map or on
        // `this`.
        frame_loop::Post([operation, succeeded, outcome = std::move(outcome)] {
            if (succeeded) {
                operation.Succeed(outcome);
            } else {
                operation.Fail(outcome);
            }
        });
    }

    // The way from the static callbacks to the object; the constructor sets it and the destructor
    // clears it.
    static inline Client* current = nullptr;

    uintptr_t m_lastId = 0;
    std::map<uintptr_t, Transfer> m_transfers;
};

}  // namespace

Operation<std::string> Get(const std::string& address, const Limits& limits) {
    return Global<Client>().Begin(address, limits);
}

}  // namespace http
