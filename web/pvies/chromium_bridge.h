#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/browser_process.h"
#include "platform/devtools/devtools_client.h"
#include "platform/event_loop.h"
#include "platform/http_fetch.h"
#include "web/bridge/browser_link.h"

// The kind-0 bridge: Chromium started as our own child, visible, with a
// profile of the suite's own ($XDG_DATA_HOME/varnemont/browser-profile), and
// driven over its remote debugging pipe, so no port is opened. Its page
// targets are the windows; their ids are numbers of the bridge that stay
// with a target for the bridge's life.
//
// Settings (the registry store, HKEY_CURRENT_USER, key
// "Software\Varnemont\Pagevox\1.5"): "BrowserCommand", the browser, an
// absolute path or a bare name looked up in PATH (default "chromium", the
// program of Debian's package "chromium"); "FetchTimeout", the total time
// of a page fetch in milliseconds (default 120,000).
class CChromiumBridge {
public:
    static constexpr const char* kDefaultBrowser = "chromium";
    static constexpr const char* kSettingsKey = "Software\\Varnemont\\Pagevox\\1.5";
    static constexpr std::chrono::milliseconds kCallTimeout{20'000};

    explicit CChromiumBridge(CBrowserLink& link) : link_(link) {}

    // Starts the browser; 1 with last error 301 when the setting names no
    // program (or, without the setting, none is found in PATH) or it cannot
    // be run.
    int Initialize();
    // Ends the browser.
    int Uninitialize();
    // 0 while the browser lives, 1 when not.
    int IsRunning();
    // The page targets, the first kMaxBridgeWindows of them.
    int ListWindows(std::uint32_t* windows, std::int32_t* count);
    // The address and title of the window's page (the first page when the
    // window is not known).
    int GetUrl(char* address, std::int32_t address_size, char* title, std::int32_t title_size,
               std::uint32_t window);
    // Makes the window's page (or the first page) load an address, or the
    // "file://" address of a path.
    int ShowFile(const char* path_or_address, std::uint32_t window);
    // Writes the page at `address` to `target`: the DOM of a page target
    // that shows it; else, for http and https, the page fetched (begin,
    // progress per piece, end). A "file://" address is copied only when a
    // page of ours shows it and its DOM cannot be had, and only a regular
    // file below the size cap; other addresses are refused. A failure after
    // begin still sends end, with no target file left. 0 when the page was
    // written, 1 when not.
    int SaveFile(const char* address, const char* target);

private:
    struct Page {
        std::uint32_t window;
        platform::DevToolsTarget target;
    };

    std::vector<Page> Pages();
    std::uint32_t WindowOf(const std::string& target_id);
    // The page of `window`, or the first page; false when there is none.
    bool FindPage(std::uint32_t window, Page& page);
    bool SaveDom(const std::string& address, const std::string& target);
    bool CopyLocalFile(const std::string& address, const std::string& target);
    bool Fetch(const std::string& address, const std::string& target);

    CBrowserLink& link_;
    platform::EventLoop loop_;
    platform::BrowserProcess browser_;
    std::unique_ptr<platform::DevToolsClient> client_;
    std::map<std::string, std::uint32_t> windows_;
    std::uint32_t last_window_ = 0;
};
