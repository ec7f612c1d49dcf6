#pragma once

#include <string>
#include <vector>

// One browser connection that is talking to the bridge's server: the
// browser's unique bus name.
class CDDEConversation {
public:
    explicit CDDEConversation(std::string peer) : peer_(std::move(peer)) {}

    const std::string& Peer() const { return peer_; }

private:
    std::string peer_;
};

// The bridge's identity on the "WWW_" topics: its server name "NSTEST"
// followed by a library-wide counter, counted up before each object is made
// (the first is NSTEST1), the object path it serves the topics at, and the
// conversations of browsers that called it.
class CDDEObject {
public:
    static constexpr const char* kServerPrefix = "NSTEST";
    static constexpr const char* kPathPrefix = "/org/varnemont/WwwTopics/";

    CDDEObject();

    const std::string& ServerName() const { return server_name_; }
    std::string ObjectPath() const { return kPathPrefix + server_name_; }

    // A browser's first call opens its conversation; later ones find it.
    void Connect(const std::string& peer);
    // The browser left the bus: its conversation ends.
    void Disconnect(const std::string& peer);
    const std::vector<CDDEConversation>& Conversations() const { return conversations_; }

private:
    std::string server_name_;
    std::vector<CDDEConversation> conversations_;
};
