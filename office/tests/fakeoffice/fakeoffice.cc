// fakeoffice: the test office host on the session bus (never installed). It
// owns org.varnemont.test.OfficeHost and answers the member numbers of the
// mail program (274 item window, 8450 current item, 37120 body) and of the
// word processor (5 selection; 100, 65535, 120, 121 on it) over a text
// model, as office/bridges/office_host_bus.h describes. The tests steer it:
//
//   Configure(s body, b itemWindow, i failingMember)   failingMember 0: none
//   Body() -> s      the item's body
//   Log() -> s       the selection calls so far, "member(arguments)" joined by blanks
//
// It serves until SIGTERM.

#include <cstdio>
#include <string>

#include "office/bridges/office_host_bus.h"
#include "platform/dbus/bus_connection.h"

namespace {

// Numbers that stand for the objects on the bus. Application and Invoke hand them out, and the
// caller sends them back as the first argument of Invoke. None of them is 0, because Invoke
// answers 0 for an item window that isn't there.
constexpr std::int32_t kMailApplication = 1;
constexpr std::int32_t kItemWindow = 2;
constexpr std::int32_t kItem = 3;
constexpr std::int32_t kWordApplication = 10;
constexpr std::int32_t kSelection = 11;

// The third argument of Invoke. A member answers only to its own kind of call: 37120 on the item
// reads the body with 1 and replaces it with 2.
constexpr std::int32_t kMethod = 0;
constexpr std::int32_t kGet = 1;
constexpr std::int32_t kPut = 2;

// The state behind all the handlers. main holds the one instance; Configure replaces the first
// three fields and empties the log.
struct OfficeModel {
    std::u16string body = u"Hola";
    bool itemWindow = true;
    std::int32_t failingMember = 0;
    std::string log;
};

// Invoke answers with the signature "iis": a kind, an object number and a text. All three are
// filled even when the kind (0 nothing, 1 object, 2 text) makes no use of them.
BusReply Nothing() {
    return BusReply{{std::int32_t{0}, std::int32_t{0}, std::u16string()}, {}, {}};
}

BusReply Object(std::int32_t object) {
    return BusReply{{std::int32_t{1}, object, std::u16string()}, {}, {}};
}

BusReply Text(const std::u16string& text) {
    return BusReply{{std::int32_t{2}, std::int32_t{0}, text}, {}, {}};
}

BusReply Failure(const std::string& why) {
    return BusReply::Error("org.varnemont.test.OfficeHost.Failed", why);
}

// Numbers stand bare and texts in quotes, so 5 and '5' differ in the log. A variant of another
// type shows as "?".
std::string ArgumentText(const BusVariant& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return std::to_string(*number);
    if (const auto* text = std::get_if<std::u16string>(&value))
        return "'" + office::Windows1252OfBusText(*text) + "'";
    return "?";
}

// Member 100 without arguments followed by 120 with 1 and "a" gives "100 120(1,'a')". A call
// without arguments gets no brackets.
void LogCall(OfficeModel& model, std::int32_t member, const std::vector<BusVariant>& arguments) {
    if (!model.log.empty())
        model.log += ' ';
    model.log += std::to_string(member);
    if (arguments.empty())
        return;
    model.log += '(';
    for (std::size_t i = 0; i < arguments.size(); ++i)
        model.log += (i == 0 ? "" : ",") + ArgumentText(arguments[i]);
    model.log += ')';
}

// Selection calls are logged before the failing member is looked at, so a call that was made to
// fail still shows in the log. Calls on the other objects are not logged.
BusReply Invoke(OfficeModel& model, std::int32_t object, std::int32_t member, std::int32_t call,
                const std::vector<BusVariant>& arguments) {
    if (object == kSelection) {
        LogCall(model, member, arguments);
        if (member == model.failingMember)
            return Failure("member failed");
        if (call == kMethod &&
            (member == 100 || member == 120 || member == 121 || member == 0xFFFF))
            return Nothing();
        return Failure("unknown member");
    }
    // The comparison takes the member number alone, not the object or the kind of call: with 37120
    // failing, both reading and writing the body fail.
    if (member == model.failingMember)
        return Failure("member failed");
    // With no item window the call still succeeds and answers object 0, which is a different case
    // from a failing member 274.
    if (object == kMailApplication && member == 274 && call == kMethod)
        return Object(model.itemWindow ? kItemWindow : 0);
    if (object == kItemWindow && member == 8450 && call == kGet)
        return Object(kItem);
    if (object == kItem && member == 37120 && call == kGet)
        return Text(model.body);
    // The type is checked before std::get, which would throw on another one. A put with two
    // arguments or with a number falls through to "unknown member" and leaves the body as it was.
    if (object == kItem && member == 37120 && call == kPut && arguments.size() == 1 &&
        std::holds_alternative<std::u16string>(arguments.front())) {
        model.body = std::get<std::u16string>(arguments.front());
        return Nothing();
    }
    if (object == kWordApplication && member == 5 && call == kGet)
        return Object(kSelection);
    return Failure("unknown member");
}

std::vector<BusMethod> Methods(OfficeModel& model) {
    const std::string interface = office::kOfficeHostInterface;
    return {
        {interface, "Application", "s", "i",
         [](const BusCall& call) {
             // std::get throws on a type mismatch, so the types read in these handlers have to
             // agree with the signature strings beside them.
             const std::u16string& progId = std::get<std::u16string>(call.arguments[0]);
             if (progId == u"Outlook.Application.8")
                 return BusReply{{kMailApplication}, {}, {}};
             if (progId == u"Word.Application.8")
                 return BusReply{{kWordApplication}, {}, {}};
             return Failure("not running");
         }},
        {interface, "Invoke", "iiiav", "iis",
         [&model](const BusCall& call) {
             return Invoke(model, std::get<std::int32_t>(call.arguments[0]),
                           std::get<std::int32_t>(call.arguments[1]),
                           std::get<std::int32_t>(call.arguments[2]),
                           std::get<std::vector<BusVariant>>(call.arguments[3]));
         }},
        {interface, "Configure", "sbi", "",
         [&model](const BusCall& call) {
             model.body = std::get<std::u16string>(call.arguments[0]);
             model.itemWindow = std::get<bool>(call.arguments[1]);
             model.failingMember = std::get<std::int32_t>(call.arguments[2]);
             model.log.clear();
             return BusReply{};
         }},
        {interface, "Body", "", "s",
         [&model](const BusCall&) {
             return BusReply{{model.body}, {}, {}};
         }},
        {interface, "Log", "", "s",
         [&model](const BusCall&) {
             // The log holds Windows-1252 text, as ArgumentText writes it, and is converted for
             // the bus only here.
             return BusReply{{office::BusTextOf(model.log)}, {}, {}};
         }},
    };
}

} // namespace

int main() {
    BusConnection::HoldStopSignals();
    std::string error;
    std::unique_ptr<BusConnection> bus = BusConnection::OpenSessionBus(error);
    OfficeModel model;
    // The steps stop at the first failure, whose text is in error. The object is added before the
    // name is requested, so a client that waits for the name finds the object already there.
    if (bus == nullptr || !bus->AddObject(office::kOfficeHostPath, Methods(model), error) ||
        !bus->RequestName(office::kOfficeHostBusName, error)) {
        std::fprintf(stderr, "fakeoffice: %s\n", error.c_str());
        return 1;
    }
    bus->ServeUntilSignal(std::chrono::milliseconds(500), [] {});
    return 0;
}
