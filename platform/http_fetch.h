#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/event_loop.h"

// Fetching one web address over libcurl, driven by an EventLoop: the
// transfer's sockets and timers are watched by the loop of the calling
// thread, and its pieces reach the caller there.
//
// Every fetch is held to what a page address may ask: http and https only,
// for the address and for every redirect (at most kMaxRedirects); TLS
// certificates and host names verified; a size cap and connect and total
// time-outs. An HTTP status of 400 or more is a failure.

namespace platform {

struct HttpFetchLimits {
    static constexpr long kMaxRedirects = 5;
    std::int64_t max_bytes = 16 * 1024 * 1024;
    std::chrono::milliseconds connect_timeout{30'000};
    std::chrono::milliseconds total_timeout{300'000};
};

enum class HttpFetchResult {
    kDone,       // the whole body came with a status below 400
    kHttpStatus, // the server answered a status of 400 or more
    kTooLarge,   // the body grew beyond the size cap
    kRefused,    // not http or https (the address or a redirect), or too many redirects
    kTimedOut,   // the connect or the total time-out passed
    kStopped,    // the piece call-back asked to stop
    kFailed,     // any other failure (name, connection, TLS, ...)
};

// A short English text for a result.
const char* HttpFetchResultText(HttpFetchResult result);

// The standard reason phrase of an HTTP status ("Not Found" for 404); empty
// for a status that has none.
const char* HttpStatusText(long status);

class HttpFetch {
public:
    struct Handlers {
        // A piece of the body, in order; false stops the transfer.
        std::function<bool(const char* bytes, std::size_t count)> piece;
        // Once, when the transfer ended; `status` is the last HTTP status, 0
        // when none came. The fetch may be started again from here, not
        // destroyed.
        std::function<void(HttpFetchResult result, long status)> done;
    };

    HttpFetch(EventLoop& loop, HttpFetchLimits limits);
    HttpFetch(const HttpFetch&) = delete;
    HttpFetch& operator=(const HttpFetch&) = delete;
    // Stops a transfer under way, without calling `done`.
    ~HttpFetch();

    // Starts fetching `address`; the handlers are called from the loop.
    // False, and no handler is called, when a transfer is under way or the
    // transfer cannot be set up.
    bool Start(const std::string& address, Handlers handlers);
    // True from Start until `done` is called.
    bool Active() const;
    // Ends a transfer under way at once, without calling `done`; nothing
    // when none is. REQUIRES: not called from the handlers (a piece
    // call-back stops the transfer by answering false).
    void Stop();
    // The network's own words (libcurl's) for why the last transfer failed:
    // the name that could not be resolved, the connection refused, the
    // time-out; empty after a success, for a refused status (see
    // HttpStatusText) and before any transfer ended.
    const std::string& FailureReason() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
};

} // namespace platform
