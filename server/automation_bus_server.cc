/*
 * Publishes class objects and sessions on the bus and tracks which peer holds what. CreateInstance
 * on a class object yields a session stored by path in sessions_, while peers_ counts each peer's
 * sessions and locks. An explicit release, a peer's departure and the destructor all end sessions
 * through ReleaseSession, which keeps the map, the bus and the counts in step.
 */
#include "server/automation_bus_server.h"

#include <cctype>

#include "server/automation_bus_names.h"

namespace {

// Keeps only the hex digits, in lower case, so "{0A-1F}" gives the prefix plus "0a1f"; spellings
// that differ in case, braces or dashes share one path.
std::string ClassPath(const std::string& classId) {
    std::string path = kClassPathPrefix;
    for (const char c : classId) {
        if (std::isxdigit(static_cast<unsigned char>(c))) {
            path.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    return path;
}

BusReply Results(std::vector<BusValue> values) {
    return BusReply{std::move(values), {}, {}};
}

} // namespace

AutomationBusServer::AutomationBusServer(BusConnection& bus, MTDocApi& engine,
                                         ServerLockCount& locks, AutomationBusLimits limits)
    : bus_(bus), engine_(engine), locks_(locks), limits_(std::move(limits)) {
    bus_.WatchPeersLeaving([this](const std::string& peer) { PeerLeft(peer); });
}

AutomationBusServer::~AutomationBusServer() {
    // Serving stops first so that calls don't run into the teardown. The sessions go while
    // classes_ is still filled, because an AutomationSession gives its lock back through the class
    // object that made it.
    bus_.StopServing();
    bus_.WatchPeersLeaving({});
    while (!sessions_.empty()) {
        ReleaseSession(sessions_.begin()->first);
    }
    for (const auto& [path, object] : classes_) {
        bus_.RemoveObject(path);
    }
}

bool AutomationBusServer::RegisterClass(const std::string& classId, std::int32_t direction,
                                        std::string& error) {
    const std::string path = ClassPath(classId);
    std::unique_ptr<ServerClassObject> object = CreateServerClassObject(engine_, locks_, direction);
    if (!object) {
        error = "no memory for the class object " + classId;
        return false;
    }
    // The handlers keep this reference, which stays good when the unique_ptr moves into classes_:
    // the pointer moves, the object doesn't.
    ServerClassObject& classObject = *object;
    std::vector<BusMethod> methods = MemberMethods(path, false);
    methods.push_back(BusMethod{kClassFactoryInterface, "CreateInstance", "", "o",
                                [this, &classObject](const BusCall& call) {
                                    // Checked before CreateInstance, so a refused client costs no
                                    // engine session.
                                    BusReply room = CheckSessionRoom(call.sender);
                                    if (!room.ok()) {
                                        return room;
                                    }
                                    return NewSessionObject(classObject.CreateInstance(),
                                                            call.sender);
                                }});
    methods.push_back(BusMethod{
        kClassFactoryInterface, "LockServer", "b", "", [this, &classObject](const BusCall& call) {
            LockServer(classObject, std::get<bool>(call.arguments[0]), call.sender);
            return Results({});
        }});
    // Stored before it is published, so that a call arriving at once finds its entry in Target.
    classes_.emplace(path, std::move(object));
    if (!bus_.AddObject(path, std::move(methods), error)) {
        classes_.erase(path);
        return false;
    }
    return true;
}

// Both limits must leave room. With maxSessionsPerClient at 2, a peer holding 1 session passes
// this test and one holding 2 is refused; a peer without a record counts as 0.
BusReply AutomationBusServer::CheckSessionRoom(const std::string& peer) const {
    const auto found = peers_.find(peer);
    const std::int32_t own = found == peers_.end() ? 0 : found->second.sessions;
    if (own >= limits_.maxSessionsPerClient ||
        sessions_.size() >= static_cast<std::size_t>(limits_.maxSessions)) {
        return BusReply::Error(kOutOfMemoryError, "no more sessions for this client");
    }
    return Results({});
}

BusReply AutomationBusServer::NewSessionObject(std::unique_ptr<AutomationSession> session,
                                               const std::string& peer) {
    if (!session) {
        return BusReply::Error(kOutOfMemoryError, "no engine session can be made");
    }
    // The number goes up even if publishing fails below, so a path isn't given out twice and a
    // stale one can't reach a later session.
    const std::string path = kSessionPathPrefix + std::to_string(nextSession_++);
    std::vector<BusMethod> methods = MemberMethods(path, true);
    methods.push_back(
        BusMethod{kSessionInterface, "Release", "", "",
                  [this, path](const BusCall& call) { return Release(path, call.sender); }});
    methods.push_back(BusMethod{kSessionInterface, "Command", "iay", "iay",
                                [this, path](const BusCall& call) { return Command(path, call); }});
    sessions_.emplace(path, SessionEntry{std::move(session), peer, 0});
    std::string error;
    if (!bus_.AddObject(path, std::move(methods), error)) {
        sessions_.erase(path);
        return BusReply::Error(kOutOfMemoryError, error);
    }
    // Counted only once published: the failure branch above drops the entry and has no count to
    // take back.
    ++peers_[peer].sessions;
    return Results({BusObjectPath{path}});
}

// Sets refusal only when it returns null. Class objects are open to every peer; a session is
// handed to its owner alone.
AutomationMembers* AutomationBusServer::Target(const std::string& path, const std::string& peer,
                                               bool isSession, BusReply& refusal) {
    if (!isSession) {
        const auto found = classes_.find(path);
        if (found != classes_.end()) {
            return found->second.get();
        }
    } else {
        const auto found = sessions_.find(path);
        if (found != sessions_.end()) {
            if (found->second.owner != peer) {
                refusal =
                    BusReply::Error(kAccessDeniedError, "the session belongs to another client");
                return nullptr;
            }
            return found->second.session.get();
        }
    }
    refusal = BusReply::Error(kUnknownObjectError, "no such object " + path);
    return nullptr;
}

BusReply AutomationBusServer::Release(const std::string& path, const std::string& peer) {
    BusReply refusal;
    if (Target(path, peer, true, refusal) == nullptr) {
        return refusal;
    }
    ReleaseSession(path);
    return Results({});
}

void AutomationBusServer::ReleaseSession(const std::string& path) {
    const auto found = sessions_.find(path);
    if (found == sessions_.end()) {
        return;
    }
    const std::string owner = found->second.owner;
    bus_.RemoveObject(path);
    const auto peer = peers_.find(owner);
    // The record goes once nothing is left: 1 session and 0 locks erases it, 1 session and 2 locks
    // keeps it for the locks.
    if (peer != peers_.end() && --peer->second.sessions == 0 && peer->second.locks == 0) {
        peers_.erase(peer);
    }
    // Comes last because it destroys the AutomationSession and also the map key, which the
    // destructor's loop passes in as path.
    sessions_.erase(found);
}

void AutomationBusServer::LockServer(ServerClassObject& object, bool lock,
                                     const std::string& peer) {
    if (lock) {
        ++peers_[peer].locks;
        object.LockServer(true);
        return;
    }
    const auto found = peers_.find(peer);
    if (found == peers_.end() || found->second.locks == 0) {
        return;
    }
    if (--found->second.locks == 0 && found->second.sessions == 0) {
        peers_.erase(found);
    }
    object.LockServer(false);
}

void AutomationBusServer::PeerLeft(const std::string& peer) {
    // Paths are gathered first because ReleaseSession erases from sessions_, which would break the
    // loop's iterator.
    std::vector<std::string> owned;
    for (const auto& [path, entry] : sessions_) {
        if (entry.owner == peer) {
            owned.push_back(path);
        }
    }
    for (const std::string& path : owned) {
        ReleaseSession(path);
    }
    // Looked up only now: releasing the last session of a peer without locks has already erased
    // its record.
    const auto found = peers_.find(peer);
    if (found == peers_.end()) {
        return;
    }
    const std::int32_t locks = found->second.locks;
    peers_.erase(found);
    for (std::int32_t i = 0; i < locks; ++i) {
        // The record doesn't say which class object took a lock, so each goes back to the shared
        // count directly.
        locks_.Unlock();
    }
}
