/*
 * Carries the bridge's calls to the browser over the session bus and takes the browser's reports
 * on a save. Outgoing calls pack their arguments into one text item, send it through ClientRequest
 * and unpack the reply bytes; without a reply, callers get empty results, or 1 from SaveFile.
 * Incoming calls pass Admit first, and NotifySave then queues what they mean for the save while
 * save_under_way_ is set. ProcessEvents hands the queue to the link once the bus's dispatch is
 * over. Initialize has to come first, because ClientRequest sends nothing without a bus
 * connection.
 */
#include "web/pvnns/navigator_bridge.h"

#include <cstdlib>
#include <ctime>

#include "core/message_hook.h"
#include "platform/dbus/bus_text.h"
#include "platform/file_system.h"
#include "platform/temp_file.h"
#include "web/pvnns/www_topics.h"

namespace {

constexpr const char* kBusFailed = "Ha fallado la inicialización de DDE.  No es posible continuar.";
constexpr const char* kAccessDenied = "org.freedesktop.DBus.Error.AccessDenied";
constexpr const char* kLimitsExceeded = "org.freedesktop.DBus.Error.LimitsExceeded";
// The window a save goes to: all bits set, the browser's last active one.
constexpr std::uint32_t kLastActiveWindow = 0xFFFFFFFFu;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A value of another type reads as empty text, so Admit and the topic lookups need no type check
// of their own.
std::string Text(const BusValue& value) {
    const auto* text = std::get_if<std::u16string>(&value);
    return text == nullptr ? std::string() : Utf8FromUtf16(*text);
}

std::uint32_t Number(const std::vector<DdeValue>& values, std::size_t index) {
    const auto* number =
        index < values.size() ? std::get_if<std::uint32_t>(&values[index]) : nullptr;
    return number == nullptr ? 0 : *number;
}

std::string Text(const std::vector<DdeValue>& values, std::size_t index) {
    const auto* text = index < values.size() ? std::get_if<std::string>(&values[index]) : nullptr;
    return text == nullptr ? std::string() : *text;
}

std::uint32_t Now() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

// A new scratch file for a viewer, in $TMP or else /tmp; empty when none
// can be made (no fixed name is offered in its place).
std::string ViewerFile() {
    const char* directory = std::getenv("TMP");
    return platform::CreateUniqueFile(
        directory != nullptr && *directory != '\0' ? directory : "/tmp", "nstest", "");
}

} // namespace

// Uninitialize still uses link_, so the link must outlive this object. In bridge_exports.cc it
// does: Link() is finished before the bridge's constructor is, and statics are destroyed in
// reverse order.
CNavigatorBridge::~CNavigatorBridge() {
    Uninitialize();
}

int CNavigatorBridge::Initialize() {
    if (bus_ != nullptr) {
        return 0;
    }
    std::string error;
    std::unique_ptr<BusConnection> bus = BusConnection::OpenSessionBus(error);
    if (bus == nullptr) {
        ReportMessage(kBusFailed);
        return 0;
    }
    auto dde_object = std::make_unique<CDDEObject>();
    std::vector<BusMethod> methods = {
        {kInterface, "Request", "ss", "ay",
         [this](const BusCall& call) { return ServeRequest(call); }},
        {kInterface, "Poke", "ss", "", [this](const BusCall& call) { return ServePoke(call); }},
    };
    if (!bus->AddObject(dde_object->ObjectPath(), std::move(methods), error)) {
        ReportMessage(kBusFailed);
        return 0;
    }
    bus->WatchPeersLeaving([this](const std::string& peer) {
        if (dde_object_ != nullptr) {
            dde_object_->Disconnect(peer);
        }
    });
    // The members are set only after the steps that can fail, so a failed start leaves bus_ null
    // and a later Initialize tries again.
    dde_object_ = std::move(dde_object);
    link_.SetDdeObject(dde_object_.get());
    bus_ = std::move(bus);
    return 0;
}

int CNavigatorBridge::Uninitialize() {
    // The bus goes first, since its handlers capture this and use dde_object_. The link is given
    // null before the object it points to is destroyed. With nothing open these steps change
    // nothing, so the destructor may repeat them.
    bus_.reset();
    link_.SetDdeObject(nullptr);
    dde_object_.reset();
    save_under_way_ = false;
    pending_.clear();
    return 0;
}

int CNavigatorBridge::IsRunning() {
    std::uint32_t windows[kMaxBridgeWindows];
    std::int32_t count = kMaxBridgeWindows;
    ListWindows(windows, &count);
    // 0 means running: three windows give 0, while no window or no browser gives 1.
    return count != 0 ? 0 : 1;
}

int CNavigatorBridge::ListWindows(std::uint32_t* windows, std::int32_t* count) {
    if (count == nullptr) {
        return 0;
    }
    // The capacity is read before the count is zeroed, so each early return below leaves a count
    // of 0.
    const std::int32_t capacity = *count;
    *count = 0;
    if (windows == nullptr) {
        return 0;
    }
    const std::optional<std::string> reply =
        ClientRequest(WwwTopicName(kWwwListWindows),
                      BuildDdeArguments("CS", {std::string(WwwTopicName(kWwwListWindows))}));
    if (!reply) {
        return 0;
    }
    // A tail shorter than four bytes is ignored. With a capacity of 2, windows 5, 7 and 9 give 5
    // and 7.
    for (std::size_t at = 0; at + 4 <= reply->size() && *count < capacity; at += 4) {
        std::uint32_t window = 0;
        for (int byte = 3; byte >= 0; --byte) {
            // The words are little-endian, so the highest byte is taken first: 5, 0, 0, 0 gives 5.
            // The cast keeps a byte of 0x80 or more from being sign-extended into the higher bits.
            window = window << 8 | static_cast<unsigned char>((*reply)[at + byte]);
        }
        if (window == 0) {
            break;
        }
        windows[(*count)++] = window;
    }
    return 0;
}

int CNavigatorBridge::GetUrl(char* address, std::int32_t address_size, char* title,
                             std::int32_t title_size, std::uint32_t window) {
    const std::optional<std::vector<DdeValue>> reply =
        ClientRequest(WwwTopicName(kWwwGetWindowInfo), "DW", {window}, "QCS,QCS");
    // Without a reply the list is empty, so address and title are both copied as empty text.
    const std::vector<DdeValue> values = reply.value_or(std::vector<DdeValue>{});
    CopyBridgeText(Text(values, 0), address, address_size);
    CopyBridgeText(Text(values, 1), title, title_size);
    return 0;
}

int CNavigatorBridge::ShowFile(const char* path_or_address, std::uint32_t window) {
    const std::string text = path_or_address == nullptr ? std::string() : path_or_address;
    const bool is_file = !text.empty() && platform::IsRegularFile(text);
    // An existing file goes in the first field and anything else in the fourth. The reply is not
    // looked at, so the caller gets 0 even when no browser took the request.
    ClientRequest(
        WwwTopicName(kWwwShowFile), "QCS,QCS,DW,QCS",
        {is_file ? text : std::string(), std::string(), window, is_file ? std::string() : text},
        "DW");
    return 0;
}

int CNavigatorBridge::SaveFile(const char* address, const char* target) {
    if (address == nullptr || dde_object_ == nullptr) {
        return 1;
    }
    const std::string target_path = target == nullptr ? std::string() : target;
    // An empty DdeValue leaves nothing between the commas, while an empty string would be written
    // as a pair of quotes.
    const DdeValue target_field = target_path.empty() ? DdeValue{} : DdeValue{target_path};
    // Set before asking: the browser may report its progress before its
    // answer arrives (the reports wait for ProcessEvents).
    save_under_way_ = true;
    const std::optional<std::vector<DdeValue>> reply =
        ClientRequest(WwwTopicName(kWwwOpenUrl), "QCS,QCS,DW,DW,QCS,QCS,CS",
                      {std::string(address), target_field, kLastActiveWindow, std::uint32_t{0},
                       DdeValue{}, DdeValue{}, dde_object_->ServerName()},
                      "DW");
    if (reply && Number(*reply, 0) != 0) {
        return 0;
    }
    save_under_way_ = false;
    return 1;
}

int CNavigatorBridge::CancelSave() {
    save_under_way_ = false;
    pending_.clear();
    return 0;
}

int CNavigatorBridge::SetNotifyTarget(const WBNotifyTarget* target) {
    link_.SetNotifyTarget(target);
    return 0;
}

int CNavigatorBridge::EventDescriptor() {
    return bus_ == nullptr ? -1 : bus_->EventDescriptor();
}

int CNavigatorBridge::ProcessEvents() {
    if (bus_ != nullptr) {
        bus_->ProcessEvents();
    }
    // A target that runs an event loop brings this back here: the outer
    // call goes on delivering, in order.
    if (delivering_) {
        return 0;
    }
    delivering_ = true;
    // The queue is tested anew on each turn, so reports queued by a nested call go out here too.
    // Each entry is copied and removed before Notify, because the target may call CancelSave,
    // which clears the queue.
    while (!pending_.empty()) {
        const auto [notification, parameter] = pending_.front();
        pending_.pop_front();
        link_.Notify(notification, parameter);
    }
    delivering_ = false;
    return 0;
}

std::optional<std::string> CNavigatorBridge::ClientRequest(const char* topic,
                                                           const std::string& item) {
    if (bus_ == nullptr || item.empty()) {
        return std::nullopt;
    }
    const BusReply reply =
        bus_->Call(kBrowserName, kBrowserPath, kInterface, "Request",
                   {Utf16FromUtf8(topic), Utf16FromUtf8(item)}, "ay", kRequestTimeout);
    if (!reply.ok() || reply.results.size() != 1) {
        return std::nullopt;
    }
    const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&reply.results[0]);
    if (bytes == nullptr || bytes->size() > kMaxReplyBytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<DdeValue>>
CNavigatorBridge::ClientRequest(const char* topic, const std::string& item_format,
                                const std::vector<DdeValue>& item,
                                const std::string& reply_format) {
    const std::optional<std::string> reply =
        ClientRequest(topic, BuildDdeArguments(item_format, item));
    if (!reply) {
        return std::nullopt;
    }
    return ReadDdeReply(reply_format, *reply);
}

bool CNavigatorBridge::Admit(const BusCall& call, BusReply& reply) {
    // Sizes are counted in UTF-8 bytes: a topic of 256 passes, one of 257 is refused.
    if (call.arguments.size() != 2 || Text(call.arguments[0]).size() > kMaxTopicBytes ||
        Text(call.arguments[1]).size() > kMaxItemBytes) {
        reply = BusReply::Error(kLimitsExceeded, "the topic or its data is too long");
        return false;
    }
    // The owner is asked for on each call, because the name can pass to another connection. The
    // bus itself fills in the sender, so the two names can be compared directly.
    const BusReply owner =
        bus_->Call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                   "GetNameOwner", {Utf16FromUtf8(kBrowserName)}, "s");
    if (!owner.ok() || owner.results.size() != 1 || Text(owner.results[0]) != call.sender) {
        reply = BusReply::Error(kAccessDenied, "only the browser may call the bridge");
        return false;
    }
    if (dde_object_ != nullptr) {
        dde_object_->Connect(call.sender);
    }
    return true;
}

BusReply CNavigatorBridge::ServeRequest(const BusCall& call) {
    BusReply refusal;
    if (!Admit(call, refusal)) {
        return refusal;
    }
    const std::string item = Text(call.arguments[1]);
    std::string reply;
    switch (WwwTopicIndex(Text(call.arguments[0]))) {
    case kWwwAlert:
        reply = BuildDdeReply("DW", {std::uint32_t{0}});
        break;
    case kWwwBeginProgress: {
        // The time in seconds serves as the transaction number: the browser gets it as the answer,
        // and the target gets it as the parameter of the begin.
        const std::uint32_t transaction = Now();
        reply = BuildDdeReply("DW", {transaction});
        NotifySave(kBridgeBegin, transaction, false);
        break;
    }
    case kWwwMakingProgress:
        reply = BuildDdeReply("BL", {false});
        NotifySave(kBridgeProgress, 0, false);
        break;
    case kWwwOpenUrl:
        reply = BuildDdeReply("DW", {Now()});
        break;
    case kWwwQueryViewer:
        reply = BuildDdeReply("QCS", {ViewerFile()});
        break;
    // Other topics, known or not, get an empty byte array and not an error.
    default:
        break;
    }
    return BusReply{{Bytes(reply)}, {}, {}};
}

BusReply CNavigatorBridge::ServePoke(const BusCall& call) {
    BusReply refusal;
    if (!Admit(call, refusal)) {
        return refusal;
    }
    if (WwwTopicIndex(Text(call.arguments[0])) == kWwwEndProgress) {
        NotifySave(kBridgeEnd, 0, true);
    }
    return BusReply{};
}

void CNavigatorBridge::NotifySave(BridgeNotification notification, std::intptr_t parameter,
                                  bool ends) {
    // Of begin, end, end only the first two are queued: the first end clears the flag, and later
    // reports stop here.
    if (!save_under_way_) {
        return;
    }
    if (ends) {
        save_under_way_ = false;
    }
    pending_.emplace_back(notification, parameter);
}
