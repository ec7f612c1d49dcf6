#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/event_loop.h"

// The browser's remote debugging protocol over its pipe
// (platform/browser_process.h): JSON messages ended by a zero byte, read
// as the event loop finds them. Each call sends one command and runs the
// loop until its answer comes, the pipe ends or the time is up. Texts go in
// and come out as engine text (Windows-1252 where it can hold them; see
// platform/system_name.h); the protocol's are UTF-8.

namespace platform {

// One target of the browser (a page, a frame's worker, ...).
struct DevToolsTarget {
    std::string id;
    std::string type; // "page" for the pages the user sees
    std::string url;
    std::string title;
};

class DevToolsClient {
public:
    // Reads `read_descriptor` through `loop` and writes `write_descriptor`
    // (a socket, as BrowserProcess gives: a write after the browser has
    // gone fails without SIGPIPE); the descriptors stay the caller's.
    DevToolsClient(EventLoop& loop, int write_descriptor, int read_descriptor);
    DevToolsClient(const DevToolsClient&) = delete;
    DevToolsClient& operator=(const DevToolsClient&) = delete;
    ~DevToolsClient();

    // The browser's targets ("Target.getTargets"), in its order.
    std::optional<std::vector<DevToolsTarget>> GetTargets(std::chrono::milliseconds timeout);
    // Makes the target load `url` ("Page.navigate"); true when the browser
    // took it.
    bool Navigate(const std::string& target_id, const std::string& url,
                  std::chrono::milliseconds timeout);
    // The text value of `expression` evaluated in the target's page
    // ("Runtime.evaluate"), as the protocol's UTF-8 bytes (page content is
    // kept as the browser has it); nullopt when it failed or is not a text.
    std::optional<std::string> EvaluateText(const std::string& target_id,
                                            const std::string& expression,
                                            std::chrono::milliseconds timeout);
    // True once the browser's end of the pipe is gone.
    bool Closed() const;

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

} // namespace platform
