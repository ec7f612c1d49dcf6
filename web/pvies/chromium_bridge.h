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
    // that shows it; else, for http and https, the page fetched. A
    // "file://" address is copied only when a page of ours shows it and its
    // DOM cannot be had, and only a regular file below the size cap; other
    // addresses are refused. The DOM and the copy are written before it
    // returns, with begin and end. A fetch only starts (begin) and goes on
    // while the program calls ProcessEvents: progress per piece with the
    // bytes so far, then end, once the whole page is in `target` or the
    // fetch failed (no target file is left then). 0 when the page was
    // written or its fetch started, 1 when not; one save at a time.
    int SaveFile(const char* address, const char* target);
    // Serves what is ready of a fetch under way (and of the browser's
    // pipe) without waiting. 0.
    int ProcessEvents();
    // Stops the fetch under way: no notification of it comes any more and
    // its target is deleted. Nothing once its end has come. 0.
    int CancelSave();
    // Why the last save failed, in words; empty when it did not.
    const std::string& SaveError() const { return save_error_; }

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
    // Starts fetching `address` into `target`; false, with the reason in
    // save_error_, when it cannot start.
    bool StartFetch(const std::string& address, const std::string& target);
    // A piece of the fetch; false stops it.
    bool TakePiece(const char* bytes, std::size_t count);
    // The end of the fetch: the page written, or the reason it failed.
    void FinishFetch(platform::HttpFetchResult result, long status);
    // Ends a fetch under way without a word to the program; its target goes.
    void DropFetch();
    // Sends a notification of the fetch to the program.
    void Tell(BridgeNotification notification, std::intptr_t parameter);

    CBrowserLink& link_;
    platform::EventLoop loop_;
    platform::BrowserProcess browser_;
    std::unique_ptr<platform::DevToolsClient> client_;
    std::map<std::string, std::uint32_t> windows_;
    std::uint32_t last_window_ = 0;

    // The fetch of the save under way, or of the last one.
    std::unique_ptr<platform::HttpFetch> fetch_;
    std::chrono::milliseconds fetch_timeout_{0};
    std::string fetch_target_;
    std::string fetch_body_;
    // Set while a notification of the fetch is with the program, which may
    // cancel the save from there (the fetch then stops at its next piece,
    // or at the next save) or run an event loop (ProcessEvents then waits).
    bool notifying_ = false;
    bool cancel_requested_ = false;
    std::string save_error_;
};
