/*
 * Carries out the engine's interface by forwarding its operations to a server object over the bus.
 * Connecting turns a ProgID into a class identifier and that into an object path, checks what the
 * object offers and takes a server lock, which closing gives back. Server-wide operations use the
 * class path directly; session operations first look up their object path in the session table and
 * stop there when the number is not valid. Small helpers then reduce the reply to a text, a number
 * or the failure value. Once closing has dropped the transport, the operations fail without
 * reaching the bus.
 */
#include "office/mtapi_client.h"

#include <cctype>
#include <new>

#include "core/ansi_string.h"
#include "platform/registry_store.h"

namespace {

constexpr char kClassPathPrefix[] = "/org/varnemont/Tessaline/Class/";
constexpr char kClassFactoryInterface[] = "org.varnemont.Tessaline.ClassFactory1";
constexpr char kSessionInterface[] = "org.varnemont.Tessaline.Session1";
// Room added to the session table each time it grows.
constexpr std::size_t kSessionSlack = 5;

// The class object's path for a class identifier: its hex digits in lower
// case after the prefix.
std::string ClassPath(const std::string& classId) {
    std::string path = kClassPathPrefix;
    for (const char c : classId) {
        // Braces and hyphens are not hex digits and fall away, so "{00AB-CD}" adds "00abcd" to the
        // prefix. The casts matter because the character functions are undefined for negative char
        // values.
        if (std::isxdigit(static_cast<unsigned char>(c))) {
            path.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    return path;
}

// The class identifier registered for a ProgID; empty when there is none.
// A ProgID is one key name: one holding a '\' would name another key.
std::string ClassIdOf(const std::string& progId, const platform::RegistryStore& store) {
    std::string classId;
    // The name is tested before the read: an empty ProgID would otherwise ask for the key
    // "\CLSID".
    if (progId.empty() || progId.find('\\') != std::string::npos ||
        store.Read(platform::RegistryRoot::kClassesRoot, progId + "\\CLSID", "", classId) !=
            platform::RegistryStatus::kOk) {
        // A fresh empty string is returned, so the result does not depend on what a failed read
        // left in classId.
        return {};
    }
    return classId;
}

} // namespace

MTApiClient::MTApiClient(std::unique_ptr<MTApiTransport> transport, std::string classPath)
    : transport_(std::move(transport)), classPath_(std::move(classPath)) {}

MTApiClient::~MTApiClient() {
    // Has no effect after an explicit Close, which leaves no transport behind.
    Close();
}

std::unique_ptr<MTApiClient> MTApiClient::Connect(const CWideString& progId,
                                                  const MTApiClientSettings& settings) {
    platform::RegistryStore store;
    // The store is loaded before the bus is opened, so an unreadable store costs no connection.
    if (store.Load() != platform::RegistryStatus::kOk) {
        return nullptr;
    }
    std::string error;
    // The error text stays here; the caller learns of a failure only through the null result.
    std::unique_ptr<MTApiTransport> transport = OpenBusTransport(settings, error);
    if (!transport) {
        return nullptr;
    }
    return Connect(progId, store, std::move(transport));
}

std::unique_ptr<MTApiClient> MTApiClient::Connect(const CWideString& progId,
                                                  const platform::RegistryStore& store,
                                                  std::unique_ptr<MTApiTransport> transport) {
    const CAnsiString narrow(progId);
    const std::string classId = ClassIdOf(std::string(narrow.GetData(), narrow.GetLength()), store);
    // The transport is tested here too, because this overload can be called directly with a null
    // one.
    if (classId.empty() || !transport) {
        return nullptr;
    }
    const std::string path = ClassPath(classId);
    if (!ResolveMemberIds(*transport, path)) {
        return nullptr;
    }
    // The lock comes after the lookup and the member check, so their early returns have no lock to
    // give back. Close sends the matching call with false.
    const BusReply locked = transport->Call(path, kClassFactoryInterface, "LockServer", {true}, "");
    if (!locked.ok()) {
        return nullptr;
    }
    return std::unique_ptr<MTApiClient>(new (std::nothrow) MTApiClient(std::move(transport), path));
}

bool MTApiClient::ResolveMemberIds(MTApiTransport& transport, const std::string& path) {
    return OffersAllMembers(transport, path);
}

// The order matters: sessions are released first, then the lock, and the transport goes last
// because both steps call through it. Replies are ignored, so a server that no longer answers does
// not stop the closing. Free entries are passed over by CloseSession without a call.
void MTApiClient::Close() {
    if (!transport_) {
        return;
    }
    for (std::size_t i = 0; i < count_; ++i) {
        CloseSession(static_cast<std::int32_t>(i));
    }
    transport_->Call(classPath_, kClassFactoryInterface, "LockServer", {false}, "");
    transport_.reset();
}

// The range is tested before the entry is read. With count_ at 3 and entry 1 empty, 0 and 2 are
// valid while 1 and 3 give null. The pointer leads into the table itself, so it must not be used
// after FreeEntry, which may replace the array.
const std::string* MTApiClient::SessionPath(std::int32_t session) const {
    if (!transport_ || session < 0 || static_cast<std::size_t>(session) >= count_ ||
        sessions_[static_cast<std::size_t>(session)].empty()) {
        return nullptr;
    }
    return &sessions_[static_cast<std::size_t>(session)];
}

// The entry handed out is still empty and counts as free until the caller stores a path in it. A
// caller that fails afterwards therefore has nothing to undo, and the next call finds the same
// entry again.
std::int32_t MTApiClient::FreeEntry() {
    for (std::size_t i = 0; i < count_; ++i) {
        if (sessions_[i].empty()) {
            return static_cast<std::int32_t>(i);
        }
    }
    // Session numbers are 32-bit signed, so the table stops growing before an index could no
    // longer be expressed as one.
    if (count_ >= static_cast<std::size_t>(INT32_MAX)) {
        return -1;
    }
    if (count_ == capacity_) {
        // The first growth gives 0 + 1 + 5 = 6 entries, and when those are full the next gives 6 +
        // 1 + 5 = 12.
        const std::size_t capacity = count_ + 1 + kSessionSlack;
        std::unique_ptr<std::string[]> grown(new (std::nothrow) std::string[capacity]);
        if (!grown) {
            return -1;
        }
        for (std::size_t i = 0; i < count_; ++i) {
            grown[i] = std::move(sessions_[i]);
        }
        // The old array is replaced only after the new one exists and holds the paths, so a failed
        // allocation leaves the open sessions untouched.
        sessions_ = std::move(grown);
        capacity_ = capacity;
    }
    return static_cast<std::int32_t>(count_++);
}

std::int32_t MTApiClient::NewSession() {
    if (!transport_) {
        return -1;
    }
    // The entry is found before the server is asked; otherwise a table that cannot grow would
    // leave a new server object with no number to release it by.
    const std::int32_t entry = FreeEntry();
    if (entry < 0) {
        return -1;
    }
    const BusReply reply =
        transport_->Call(classPath_, kClassFactoryInterface, "CreateInstance", {}, "o");
    // The type is checked before std::get, which throws when the value holds another type.
    if (!reply.ok() || reply.results.empty() ||
        !std::holds_alternative<BusObjectPath>(reply.results.front())) {
        return -1;
    }
    const std::string& path = std::get<BusObjectPath>(reply.results.front()).path;
    // A stored empty path would mark the entry as free while the caller held its number, and "/"
    // stands for no object, so both count as failure.
    if (path.empty() || path == "/") {
        return -1;
    }
    sessions_[static_cast<std::size_t>(entry)] = path;
    return entry;
}

std::int32_t MTApiClient::Duplicate(std::int32_t session) {
    const std::string* path = SessionPath(session);
    if (path == nullptr) {
        return -1;
    }
    // This must be a copy: FreeEntry may grow the table and free the array that path points into.
    const std::string source = *path;
    const std::int32_t entry = FreeEntry();
    if (entry < 0) {
        return -1;
    }
    // Neither text nor number is asked for; the new object's path comes back in the result
    // regardless of those two flags.
    const MTApiCallResult result =
        Call(source, MTApiMember::kDuplicate, MTApiCallKind::kMethod, false, false);
    if (!result.called || result.objectPath.empty()) {
        return -1;
    }
    sessions_[static_cast<std::size_t>(entry)] = result.objectPath;
    return entry;
}

void MTApiClient::CloseSession(std::int32_t session) {
    const std::string* path = SessionPath(session);
    if (path == nullptr) {
        return;
    }
    // The call comes before the clearing because path points at the entry being cleared. The reply
    // is not looked at, so the number becomes free even when the server does not answer.
    transport_->Call(*path, kSessionInterface, "Release", {}, "");
    sessions_[static_cast<std::size_t>(session)].clear();
}

MTApiCallResult MTApiClient::Call(const std::string& path, MTApiMember member, MTApiCallKind kind,
                                  bool wantText, bool wantNumber,
                                  const std::vector<MTApiArgument>& arguments) {
    // The empty result has neither a text nor a number marked as present, which the helpers below
    // turn into their failure values.
    if (!transport_) {
        return {};
    }
    return InvokeMember(*transport_, path, member, kind, wantText, wantNumber, arguments);
}

CWideString MTApiClient::ServerText(MTApiMember member,
                                    const std::vector<MTApiArgument>& arguments) {
    // The kind records whether automation sees a method or a property read. Both select the same
    // bus form; only a property put can select another one.
    const MTApiCallKind kind =
        member == MTApiMember::kLangName ? MTApiCallKind::kMethod : MTApiCallKind::kPropertyGet;
    const MTApiCallResult result = Call(classPath_, member, kind, true, false, arguments);
    return result.hasText ? result.text : CWideString();
}

std::int32_t MTApiClient::ServerNumber(MTApiMember member,
                                       const std::vector<MTApiArgument>& arguments) {
    const MTApiCallKind kind =
        member == MTApiMember::kGuessLang ? MTApiCallKind::kMethod : MTApiCallKind::kPropertyGet;
    const MTApiCallResult result = Call(classPath_, member, kind, false, true, arguments);
    // A server's own -1 looks the same to the caller as a failed call.
    return result.hasNumber ? result.number : -1;
}

CWideString MTApiClient::SessionText(std::int32_t session, MTApiMember member, MTApiCallKind kind,
                                     const std::vector<MTApiArgument>& arguments) {
    const std::string* path = SessionPath(session);
    if (path == nullptr) {
        return CWideString();
    }
    const MTApiCallResult result = Call(*path, member, kind, true, false, arguments);
    return result.hasText ? result.text : CWideString();
}

// The failure value covers both an invalid number, where no call is made, and a call whose reply
// gives no number. IsAbbr and Error pass their own in place of -1.
std::int32_t MTApiClient::SessionNumber(std::int32_t session, MTApiMember member,
                                        MTApiCallKind kind,
                                        const std::vector<MTApiArgument>& arguments,
                                        std::int32_t failure) {
    const std::string* path = SessionPath(session);
    if (path == nullptr) {
        return failure;
    }
    const MTApiCallResult result = Call(*path, member, kind, false, true, arguments);
    return result.hasNumber ? result.number : failure;
}

// Nothing is reported back: an invalid number and a failed call both pass silently.
void MTApiClient::SessionPut(std::int32_t session, MTApiMember member, MTApiCallKind kind,
                             const std::vector<MTApiArgument>& arguments) {
    if (const std::string* path = SessionPath(session)) {
        Call(*path, member, kind, false, false, arguments);
    }
}

CWideString MTApiClient::Name(std::int32_t interfaceLangId) {
    return ServerText(MTApiMember::kName, {interfaceLangId});
}

CWideString MTApiClient::Copyright(std::int32_t interfaceLangId) {
    return ServerText(MTApiMember::kCopyright, {interfaceLangId});
}

CWideString MTApiClient::Version() {
    return ServerText(MTApiMember::kVersion, {});
}

std::int32_t MTApiClient::APILevel() {
    return ServerNumber(MTApiMember::kAPILevel, {});
}

std::int32_t MTApiClient::DirectionCount() {
    return ServerNumber(MTApiMember::kDirectionCount, {});
}

std::int32_t MTApiClient::SourceLang(std::int32_t direction) {
    return ServerNumber(MTApiMember::kSourceLang, {direction});
}

std::int32_t MTApiClient::TargetLang(std::int32_t direction) {
    return ServerNumber(MTApiMember::kTargetLang, {direction});
}

std::int32_t MTApiClient::Direction(std::int32_t sourceLangId, std::int32_t targetLangId) {
    return ServerNumber(MTApiMember::kDirection, {sourceLangId, targetLangId});
}

CWideString MTApiClient::LangName(std::int32_t langId, std::int32_t interfaceLangId) {
    return ServerText(MTApiMember::kLangName, {langId, interfaceLangId});
}

std::int32_t MTApiClient::GuessLang(const CWideString& text) {
    return ServerNumber(MTApiMember::kGuessLang, {text});
}

void MTApiClient::SetInterfaceLang(std::int32_t session, std::int32_t langId) {
    SessionPut(session, MTApiMember::kInterfaceLang, MTApiCallKind::kPropertyPut, {langId});
}

std::int32_t MTApiClient::GetInterfaceLang(std::int32_t session) {
    return SessionNumber(session, MTApiMember::kInterfaceLang, MTApiCallKind::kPropertyGet, {});
}

void MTApiClient::SetDirection(std::int32_t session, std::int32_t direction) {
    // A method rather than a property, but it has no result, so it goes the same way as the puts.
    // Its second, optional argument is left out and travels as an empty list.
    SessionPut(session, MTApiMember::kSetDirection, MTApiCallKind::kMethod, {direction});
}

std::int32_t MTApiClient::SessionSourceLang(std::int32_t session) {
    // The same member as in SourceLang, but asked of the session object and without a direction.
    return SessionNumber(session, MTApiMember::kSourceLang, MTApiCallKind::kPropertyGet, {});
}

std::int32_t MTApiClient::SessionTargetLang(std::int32_t session) {
    return SessionNumber(session, MTApiMember::kTargetLang, MTApiCallKind::kPropertyGet, {});
}

std::int32_t MTApiClient::OptionCount(std::int32_t session) {
    return SessionNumber(session, MTApiMember::kOptionCount, MTApiCallKind::kPropertyGet, {});
}

CWideString MTApiClient::OptionName(std::int32_t session, std::int32_t option) {
    return SessionText(session, MTApiMember::kOptionName, MTApiCallKind::kPropertyGet, {option});
}

std::int32_t MTApiClient::OptionValueCount(std::int32_t session, std::int32_t option) {
    // The same member as in OptionCount: without an argument it counts the options, with an option
    // number it counts that option's values. OptionName and OptionValueName share a member in the
    // same way, told apart by the second argument.
    return SessionNumber(session, MTApiMember::kOptionCount, MTApiCallKind::kPropertyGet, {option});
}

CWideString MTApiClient::OptionValueName(std::int32_t session, std::int32_t option,
                                         std::int32_t value) {
    return SessionText(session, MTApiMember::kOptionName, MTApiCallKind::kPropertyGet,
                       {option, value});
}

CWideString MTApiClient::GetOptionValueName(std::int32_t session, std::int32_t option) {
    // Option 0 is sent as -1 and option 2 as -3, so for numbers from 0 up a request for the name
    // cannot be confused with GetOptionValue, which sends the number unchanged.
    return SessionText(session, MTApiMember::kOption, MTApiCallKind::kPropertyGet, {~option});
}

std::int32_t MTApiClient::GetOptionValue(std::int32_t session, std::int32_t option) {
    return SessionNumber(session, MTApiMember::kOption, MTApiCallKind::kPropertyGet, {option});
}

void MTApiClient::SetOptionValueName(std::int32_t session, std::int32_t option,
                                     const CWideString& valueName) {
    // SetOptionValue uses the same put; the type of the second argument, text or number, tells the
    // server which is meant.
    SessionPut(session, MTApiMember::kOption, MTApiCallKind::kPropertyPut, {option, valueName});
}

void MTApiClient::SetOptionValue(std::int32_t session, std::int32_t option, std::int32_t value) {
    SessionPut(session, MTApiMember::kOption, MTApiCallKind::kPropertyPut, {option, value});
}

CWideString MTApiClient::Translate(std::int32_t session, const CWideString& text) {
    return SessionText(session, MTApiMember::kTranslate, MTApiCallKind::kMethod, {text});
}

std::int32_t MTApiClient::IsAbbr(std::int32_t session, const CWideString& text) {
    const std::int32_t answer =
        SessionNumber(session, MTApiMember::kIsAbbr, MTApiCallKind::kMethod, {text}, 0);
    // A boolean true arrives as -1, following automation's convention, and is brought to 1 here.
    return answer != 0 ? 1 : 0;
}

std::int32_t MTApiClient::Error(std::int32_t session) {
    // The failure value is 1, so a session that cannot be reached does not answer 0.
    return SessionNumber(session, MTApiMember::kError, MTApiCallKind::kPropertyGet, {}, 1);
}

std::int32_t MTApiClient::TransDocStart(std::int32_t session, const CWideString& sourceFile,
                                        const CWideString& targetFile) {
    return SessionNumber(session, MTApiMember::kTransDocStart, MTApiCallKind::kMethod,
                         {sourceFile, targetFile});
}

std::int32_t MTApiClient::TransDocContinue(std::int32_t session) {
    return SessionNumber(session, MTApiMember::kTransDocContinue, MTApiCallKind::kMethod, {});
}

std::int32_t MTApiClient::TransDocAbort(std::int32_t session) {
    return SessionNumber(session, MTApiMember::kTransDocAbort, MTApiCallKind::kMethod, {});
}

std::int32_t MTApiClient::Command(std::int32_t session, std::int32_t command,
                                  std::vector<std::uint8_t>& stream) {
    const std::string* path = SessionPath(session);
    if (path == nullptr) {
        return -1;
    }
    // This call bypasses the member table and uses the session interface directly. The transport
    // needs no test of its own, since SessionPath gives null without one.
    const BusReply reply =
        transport_->Call(*path, kSessionInterface, "Command", {command, stream}, "iay");
    // Both results are checked for count and type before the stream is touched, which keeps the
    // request intact on failure.
    if (!reply.ok() || reply.results.size() != 2 ||
        !std::holds_alternative<std::int32_t>(reply.results[0]) ||
        !std::holds_alternative<std::vector<std::uint8_t>>(reply.results[1])) {
        return -1;
    }
    // The whole vector is replaced, so its length becomes that of the server's answer, shorter or
    // longer than the request.
    stream = std::get<std::vector<std::uint8_t>>(reply.results[1]);
    return std::get<std::int32_t>(reply.results[0]);
}
