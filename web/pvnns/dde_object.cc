/*
 * Gives each bridge object its own numbered server name and keeps one conversation for each
 * browser connection that calls it.
 */
#include "web/pvnns/dde_object.h"

#include <algorithm>
#include <atomic>

namespace {

// Atomic, so objects made on two threads still get different numbers.
std::atomic<int> object_counter{0};

} // namespace

CDDEObject::CDDEObject() : server_name_(kServerPrefix + std::to_string(++object_counter)) {}

void CDDEObject::Connect(const std::string& peer) {
    const auto same = [&](const CDDEConversation& c) { return c.Peer() == peer; };
    if (std::none_of(conversations_.begin(), conversations_.end(), same)) {
        conversations_.emplace_back(peer);
    }
}

void CDDEObject::Disconnect(const std::string& peer) {
    std::erase_if(conversations_, [&](const CDDEConversation& c) { return c.Peer() == peer; });
}
