#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dbus/bus_connection.h"
#include "web/bridge/browser_link.h"
#include "web/bridge/dde_arguments.h"
#include "web/pvnns/dde_object.h"

// The Navigator-role bridge: a client of a browser that owns the bus name
// org.varnemont.WwwTopics.NETSCAPE and answers the "WWW_" topics there
// (Request(s topic, s item) -> ay reply), and a server of its own,
// Poke(s topic, s data) and Request(s topic, s item) -> ay at its
// CDDEObject's path, to which the browser reports the progress of a save.
//
// Only the connection that owns the browser name at the time of a call is
// served; an end is taken only while a save the bridge asked for is under
// way. The server's calls are served on the program's thread, when its
// event loop finds the bridge's descriptor readable and calls
// ProcessEvents; the notifications are sent from there, never from inside
// another export.
class CNavigatorBridge {
public:
    static constexpr const char* kBrowserName = "org.varnemont.WwwTopics.NETSCAPE";
    static constexpr const char* kBrowserPath = "/org/varnemont/WwwTopics/NETSCAPE";
    static constexpr const char* kInterface = "org.varnemont.WwwTopics";
    static constexpr std::chrono::milliseconds kRequestTimeout{60'000};
    // The longest topic, item and reply taken from a peer.
    static constexpr std::size_t kMaxTopicBytes = 256;
    static constexpr std::size_t kMaxItemBytes = 64 * 1024;
    static constexpr std::size_t kMaxReplyBytes = 1024 * 1024;

    explicit CNavigatorBridge(CBrowserLink& link) : link_(link) {}
    ~CNavigatorBridge();

    // Joins the session bus and serves the bridge's topics. Without a bus
    // it reports the failure through the message hook, still answers 0, and
    // every later request finds no browser.
    int Initialize();
    int Uninitialize();
    int IsRunning();
    int ListWindows(std::uint32_t* windows, std::int32_t* count);
    int GetUrl(char* address, std::int32_t address_size, char* title, std::int32_t title_size,
               std::uint32_t window);
    int ShowFile(const char* path_or_address, std::uint32_t window);
    int SaveFile(const char* address, const char* target);
    int SetNotifyTarget(const WBNotifyTarget* target);
    // The descriptor the program's event loop watches for reading; -1
    // without a bus.
    int EventDescriptor();
    // Serves what the browser sent: its requests and pokes, and the
    // notifications they bring. 0.
    int ProcessEvents();
    // Forgets the save under way: its notifications not yet sent, and any
    // the browser brings later, go nowhere. 0.
    int CancelSave();

private:
    // The browser's reply bytes to `item` on `topic`; nullopt when there is
    // no browser, no answer in time or an answer above the size bound.
    std::optional<std::string> ClientRequest(const char* topic, const std::string& item);
    std::optional<std::vector<DdeValue>> ClientRequest(const char* topic,
                                                       const std::string& item_format,
                                                       const std::vector<DdeValue>& item,
                                                       const std::string& reply_format);

    BusReply ServeRequest(const BusCall& call);
    BusReply ServePoke(const BusCall& call);
    // False, with the refusal in `reply`, for a caller that does not own
    // the browser name now or a call above the size bounds.
    bool Admit(const BusCall& call, BusReply& reply);
    // Queues a notification of the save under way; nothing when none is.
    void NotifySave(BridgeNotification notification, std::intptr_t parameter, bool ends);

    CBrowserLink& link_;
    std::unique_ptr<BusConnection> bus_;
    std::unique_ptr<CDDEObject> dde_object_;
    bool save_under_way_ = false;
    // Notifications wait here until the bus's dispatch has ended, so that
    // the target never runs inside it (it may show a box, whose event loop
    // comes back to ProcessEvents, or call the bridge).
    std::deque<std::pair<BridgeNotification, std::intptr_t>> pending_;
    bool delivering_ = false;
};
