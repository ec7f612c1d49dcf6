/*
 * Fetches one http or https address at a time through libcurl's multi-socket interface, without
 * blocking the event loop. Start prepares the shared Transfer and hands an easy handle to the
 * multi handle; libcurl then says through OnSocket and OnTimer what to wait for, and the loop
 * reports back to it through Act. Body bytes arrive in OnData, which can end the transfer and
 * notes why in stopped_by. Act notices the end and calls Finish, which settles the result, takes
 * the transfer down and calls `done` last, so that a new Start can be made from there.
 */
#include "platform/http_fetch.h"

#include <curl/curl.h>

#include <optional>
#include <set>
#include <string>

namespace platform {

namespace {

void InitializeCurlOnce() {
    // The initialization of a function-local static runs once per process, even when several
    // threads make their first fetch together.
    static const bool initialized = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialized;
}

HttpFetchResult ResultOfCode(CURLcode code, long status) {
    switch (code) {
    case CURLE_OK:
        // CURLE_OK only says that the exchange itself went through. A 404 with an empty body can
        // end this way without OnData having seen it, so the status is checked here too.
        return status >= 400 ? HttpFetchResult::kHttpStatus : HttpFetchResult::kDone;
    case CURLE_HTTP_RETURNED_ERROR:
        return HttpFetchResult::kHttpStatus;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_TOO_MANY_REDIRECTS:
        return HttpFetchResult::kRefused;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpFetchResult::kTimedOut;
    case CURLE_FILESIZE_EXCEEDED:
        return HttpFetchResult::kTooLarge;
    default:
        return HttpFetchResult::kFailed;
    }
}

} // namespace

const char* HttpFetchResultText(HttpFetchResult result) {
    // There is no default case, so a compiler can warn when an enumerator is added without a text;
    // kFailed leaves the switch for the general text below.
    switch (result) {
    case HttpFetchResult::kDone:
        return "done";
    case HttpFetchResult::kHttpStatus:
        return "the server answered with an error status";
    case HttpFetchResult::kTooLarge:
        return "the page is larger than allowed";
    case HttpFetchResult::kRefused:
        return "the address or a redirect is not http or https";
    case HttpFetchResult::kTimedOut:
        return "the server did not answer in time";
    case HttpFetchResult::kStopped:
        return "stopped";
    case HttpFetchResult::kFailed:
        break;
    }
    return "the page could not be fetched";
}

const char* HttpStatusText(long status) {
    switch (status) {
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 402:
        return "Payment Required";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 406:
        return "Not Acceptable";
    case 407:
        return "Proxy Authentication Required";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 410:
        return "Gone";
    case 411:
        return "Length Required";
    case 412:
        return "Precondition Failed";
    case 413:
        return "Content Too Large";
    case 414:
        return "URI Too Long";
    case 415:
        return "Unsupported Media Type";
    case 416:
        return "Range Not Satisfiable";
    case 417:
        return "Expectation Failed";
    case 421:
        return "Misdirected Request";
    case 422:
        return "Unprocessable Content";
    case 425:
        return "Too Early";
    case 426:
        return "Upgrade Required";
    case 428:
        return "Precondition Required";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 451:
        return "Unavailable For Legal Reasons";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    case 505:
        return "HTTP Version Not Supported";
    case 511:
        return "Network Authentication Required";
    // The answer is never null: a status not listed, such as 0 or 418, gives an empty string.
    default:
        return "";
    }
}

// The state of one HttpFetch, reused from fetch to fetch. libcurl and the loop's call-backs hold
// its plain address, so it must stay in place while a transfer runs; the unique_ptr in HttpFetch
// sees to that.
struct HttpFetch::Transfer {
    Transfer(EventLoop& event_loop, HttpFetchLimits fetch_limits)
        : loop(event_loop), limits(fetch_limits) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The easy handle has to leave the multi handle before that one is cleaned up.
        EndEasy();
        if (multi != nullptr) {
            curl_multi_cleanup(multi);
        }
    }

    // Removes the transfer of one address: its handle, its watches, its timer.
    void EndEasy() {
        if (easy != nullptr) {
            // libcurl wants the handle removed before it is cleaned up. The removal may still call
            // OnSocket or OnTimer, so the sockets and the timer are cleared only after it.
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            easy = nullptr;
        }
        // Whatever libcurl has not asked to remove is unwatched here, since the watch call-backs
        // point at this Transfer.
        for (const int socket : sockets) {
            loop.Unwatch(socket);
        }
        sockets.clear();
        if (timer != 0) {
            loop.CancelTimer(timer);
            timer = 0;
        }
    }

    // The status of the latest response, 0 before any has come. It is read from the easy handle,
    // so it is lost once EndEasy has run.
    long Status() const {
        long status = 0;
        if (easy != nullptr) {
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        }
        return status;
    }

    void Act(curl_socket_t socket, int mask) {
        int running = 0;
        // OnData, OnSocket and OnTimer may all run inside this call; the end of the transfer is
        // only learned from the messages read afterwards.
        curl_multi_socket_action(multi, socket, mask, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
                Finish(message->data.result);
                // Finish has released the easy handle the message belonged to, and `done` may have
                // started another fetch, so nothing more is read here.
                return;
            }
        }
    }

    void Finish(CURLcode code) {
        // Must come before EndEasy, which frees the handle the status is read from.
        const long status = Status();
        // When OnData answers 0, libcurl reports a write error, which ResultOfCode would turn into
        // kFailed; stopped_by keeps the real cause. A 404 with a body thus ends as kHttpStatus.
        const HttpFetchResult result = stopped_by ? *stopped_by : ResultOfCode(code, status);
        // What stopped the transfer on our side is known by its result;
        // libcurl would only say that the writing failed.
        if (!stopped_by && code != CURLE_OK && result != HttpFetchResult::kHttpStatus) {
            failure_reason = error_text[0] != '\0' ? error_text : curl_easy_strerror(code);
        }
        EndEasy();
        active = false;
        // The handlers are moved out and `active` is cleared before the call, because `done` may
        // call Start, which stores new handlers in this same object.
        Handlers finished = std::move(handlers);
        handlers = {};
        if (finished.done) {
            finished.done(result, status);
        }
    }

    // libcurl's write call-back. Answering anything but the length it was given makes libcurl end
    // the transfer, so each refusal sets stopped_by and returns 0.
    static std::size_t OnData(char* bytes, std::size_t size, std::size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const std::size_t length = size * count;
        // An error page is no page: its body is never handed on.
        if (transfer->Status() >= 400) {
            transfer->stopped_by = HttpFetchResult::kHttpStatus;
            return 0;
        }
        transfer->received += static_cast<std::int64_t>(length);
        // A body of exactly max_bytes passes. With the default cap of 16,777,216, a piece of 300
        // bytes after 16,777,000 makes 17,300 - no: 16,777,300, which is over, and that piece is
        // not handed on, though earlier ones were.
        if (transfer->received > transfer->limits.max_bytes) {
            transfer->stopped_by = HttpFetchResult::kTooLarge;
            return 0;
        }
        // Without a piece handler the body is still counted against the cap, then dropped.
        if (transfer->handlers.piece && !transfer->handlers.piece(bytes, length)) {
            transfer->stopped_by = HttpFetchResult::kStopped;
            return 0;
        }
        return length;
    }

    // libcurl calls this whenever its interest in a socket changes, so the same socket can come
    // again with other events; the set holds it once.
    static int OnSocket(CURL*, curl_socket_t socket, int what, void* user, void*) {
        auto* transfer = static_cast<Transfer*>(user);
        if (what == CURL_POLL_REMOVE) {
            transfer->loop.Unwatch(socket);
            transfer->sockets.erase(socket);
            return 0;
        }
        unsigned events = 0;
        if (what == CURL_POLL_IN || what == CURL_POLL_INOUT) {
            events |= EventLoop::kReadable;
        }
        if (what == CURL_POLL_OUT || what == CURL_POLL_INOUT) {
            events |= EventLoop::kWritable;
        }
        transfer->sockets.insert(socket);
        transfer->loop.Watch(socket, events, [transfer](int descriptor, unsigned happened) {
            int mask = 0;
            if ((happened & EventLoop::kReadable) != 0) {
                mask |= CURL_CSELECT_IN;
            }
            if ((happened & EventLoop::kWritable) != 0) {
                mask |= CURL_CSELECT_OUT;
            }
            // A hang-up is passed on as an error condition, so that libcurl examines the socket
            // and decides itself how the transfer ends.
            if ((happened & EventLoop::kHangUp) != 0) {
                mask |= CURL_CSELECT_ERR;
            }
            transfer->Act(descriptor, mask);
        });
        return 0;
    }

    // libcurl keeps a single time-out per multi handle: each call replaces the earlier one, and -1
    // only removes it.
    static int OnTimer(CURLM*, long timeout_ms, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        if (transfer->timer != 0) {
            transfer->loop.CancelTimer(transfer->timer);
            transfer->timer = 0;
        }
        if (timeout_ms >= 0) {
            // Even a time-out of 0 goes through the loop, because libcurl must not be re-entered
            // with curl_multi_socket_action from its own call-back.
            transfer->timer =
                transfer->loop.AddTimer(std::chrono::milliseconds(timeout_ms), [transfer] {
                    // The timer has fired, so its number is forgotten before Act; otherwise
                    // OnTimer or EndEasy would cancel a timer that is already spent.
                    transfer->timer = 0;
                    transfer->Act(CURL_SOCKET_TIMEOUT, 0);
                });
        }
        return 0;
    }

    bool Begin(const std::string& address) {
        // The multi handle is made at the first fetch and kept until the destructor, so later
        // fetches can reuse its open connections.
        if (multi == nullptr) {
            multi = curl_multi_init();
            if (multi == nullptr) {
                return false;
            }
            curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &Transfer::OnSocket);
            curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, this);
            curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, &Transfer::OnTimer);
            curl_multi_setopt(multi, CURLMOPT_TIMERDATA, this);
        }
        easy = curl_easy_init();
        if (easy == nullptr) {
            return false;
        }
        // The chain stops at the first option libcurl rejects, and the fetch is then not started,
        // so none runs without its protocol, certificate or size limits. MAXFILESIZE acts on a
        // size the server announces, while OnData counts the bytes that really come. libcurl
        // copies the address but writes straight into error_text, which must therefore outlive the
        // handle.
        const bool set =
            curl_easy_setopt(easy, CURLOPT_URL, address.c_str()) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, HttpFetchLimits::kMaxRedirects) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                             static_cast<curl_off_t>(limits.max_bytes)) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                             static_cast<long>(limits.connect_timeout.count())) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                             static_cast<long>(limits.total_timeout.count())) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
            // The loopback host is never reached through a proxy.
            curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1") == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnData) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, this) == CURLE_OK &&
            curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error_text) == CURLE_OK;
        if (!set || curl_multi_add_handle(multi, easy) != CURLM_OK) {
            // The handle never joined the multi handle, so it is cleaned up directly rather than
            // through EndEasy.
            curl_easy_cleanup(easy);
            easy = nullptr;
            return false;
        }
        return true;
    }

    EventLoop& loop;
    HttpFetchLimits limits;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    Handlers handlers;
    std::int64_t received = 0;
    // Set only by OnData and read by Finish; empty when the end came from libcurl itself.
    std::optional<HttpFetchResult> stopped_by;
    // libcurl's words for a failure, written by it while the transfer runs.
    char error_text[CURL_ERROR_SIZE] = {};
    std::string failure_reason;
    bool active = false;
    // 0 stands for no timer pending.
    std::uint64_t timer = 0;
    std::set<int> sockets;
};

HttpFetch::HttpFetch(EventLoop& loop, HttpFetchLimits limits)
    : transfer_(std::make_unique<Transfer>(loop, limits)) {
    // Transfer's constructor makes no libcurl handle, so this still comes before the first one,
    // which Begin makes.
    InitializeCurlOnce();
}

// Defined here, where Transfer is a complete type, as the unique_ptr needs to delete it.
HttpFetch::~HttpFetch() = default;

bool HttpFetch::Start(const std::string& address, Handlers handlers) {
    // Checked before anything is reset, so a refused Start leaves the running transfer and its
    // handlers untouched.
    if (transfer_->active) {
        return false;
    }
    transfer_->received = 0;
    transfer_->stopped_by.reset();
    transfer_->error_text[0] = '\0';
    transfer_->failure_reason.clear();
    transfer_->handlers = std::move(handlers);
    if (!transfer_->Begin(address)) {
        transfer_->handlers = {};
        return false;
    }
    // Set only after Begin: adding the handle merely asks for a timer, so no handler can have run
    // yet.
    transfer_->active = true;
    return true;
}

bool HttpFetch::Active() const {
    return transfer_->active;
}

void HttpFetch::Stop() {
    if (!transfer_->active) {
        return;
    }
    transfer_->EndEasy();
    transfer_->active = false;
    // Dropping the handlers also releases whatever they captured.
    transfer_->handlers = {};
}

const std::string& HttpFetch::FailureReason() const {
    // The reference is to the Transfer's own string, which the next Start clears; copy it to keep
    // it longer.
    return transfer_->failure_reason;
}

} // namespace platform
