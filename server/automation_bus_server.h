#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/interface/mt_api.h"
#include "platform/dbus/bus_connection.h"
#include "server/automation_bus_limits.h"
#include "server/automation_session.h"
#include "server/server_class_object.h"
#include "server/server_lock_count.h"

// The class objects and sessions on the session bus; the interfaces are
// those of "server/mtapisrv.xml". A class object of class identifier
// "{096146a7-a2a7-...}" lives at
// "/org/varnemont/Tessaline/Class/096146a7a2a7..." (hex digits only) and
// offers org.varnemont.Tessaline.ClassFactory1 and MTApi1; a session lives
// at "/org/varnemont/Tessaline/Session/<n>" and offers MTApi1 and Session1.
//
// Each session belongs to the peer that made it: calls from another peer
// answer AccessDenied, calls on a released session UnknownObject. Sessions
// and LockServer(true) are counted per peer: a LockServer(false) without a
// lock of the same peer changes nothing, and a peer that leaves the bus has
// its sessions released and its locks dropped. A session's generic
// command (Session1.Command) reaches only engine sessions of its caller's
// own sessions.
class AutomationBusServer {
public:
    // The bus, engine and lock count outlive the server. Serving is the
    // bus connection's: objects are made here, calls answered on the
    // connection's serving thread.
    AutomationBusServer(BusConnection& bus, MTDocApi& engine, ServerLockCount& locks,
                        AutomationBusLimits limits);
    AutomationBusServer(const AutomationBusServer&) = delete;
    AutomationBusServer& operator=(const AutomationBusServer&) = delete;
    // Stops the connection's serving, then releases the remaining sessions.
    ~AutomationBusServer();

    // Offers the class object of `direction` under `classId`; false, with
    // the reason, when it cannot be made.
    bool RegisterClass(const std::string& classId, std::int32_t direction, std::string& error);

private:
    struct SessionEntry {
        std::unique_ptr<AutomationSession> session;
        std::string owner;
        std::int32_t refusedDocumentError = 0;
    };
    struct Peer {
        std::int32_t sessions = 0;
        std::int32_t locks = 0;
    };

    std::vector<BusMethod> MemberMethods(const std::string& path, bool isSession);
    BusReply NewSessionObject(std::unique_ptr<AutomationSession> session, const std::string& peer);
    BusReply CheckSessionRoom(const std::string& peer) const;
    BusReply Release(const std::string& path, const std::string& peer);
    // The generic command on the session at `path`: the request may name
    // only engine sessions of the caller's own sessions.
    BusReply Command(const std::string& path, const BusCall& call);
    void ReleaseSession(const std::string& path);
    void LockServer(ServerClassObject& object, bool lock, const std::string& peer);
    void PeerLeft(const std::string& peer);
    // The members a call on `path` reaches, or the refusal to send.
    AutomationMembers* Target(const std::string& path, const std::string& peer, bool isSession,
                              BusReply& refusal);

    BusConnection& bus_;
    MTDocApi& engine_;
    ServerLockCount& locks_;
    AutomationBusLimits limits_;
    std::map<std::string, std::unique_ptr<ServerClassObject>> classes_;
    std::map<std::string, SessionEntry> sessions_;
    std::map<std::string, Peer> peers_;
    std::int64_t nextSession_ = 1;
};
