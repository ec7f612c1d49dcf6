#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/interface/mt_api.h"

class TranslatorDirectory;
namespace mfc {
class CWnd;
}

// Where the program finds translators and how it connects to one: the
// installed ones of the user's settings store and the session bus, or a
// test's.
struct ConversationServices {
    // A new translator directory (released by its user).
    std::function<TranslatorDirectory*()> open_directory;
    // A client connected to the record `server` of the directory; null
    // when none can be had.
    std::function<std::unique_ptr<MTDocApi>(TranslatorDirectory&, std::int32_t server)> connect;

    static ConversationServices Installed();
};

// A translator directory that releases itself.
struct DirectoryRelease {
    void operator()(TranslatorDirectory* directory) const;
};
using DirectoryHandle = std::unique_ptr<TranslatorDirectory, DirectoryRelease>;

// The translator the conversation talks to: the record of the directory
// it is connected to, the pair row last chosen, the client and its
// session. Start-up and the pair dialogs fill it; a failure flag tells
// start-up that no translator could be had.
class ConversationTranslator {
public:
    explicit ConversationTranslator(ConversationServices services);
    ConversationTranslator(const ConversationTranslator&) = delete;
    ConversationTranslator& operator=(const ConversationTranslator&) = delete;
    // Closes the session and the client.
    ~ConversationTranslator();

    // A directory with the program's interface language, no language
    // filters and the minimum API level 2; null when none can be made.
    DirectoryHandle OpenDirectory() const;
    // Connects to the record `server` and opens a session, which takes
    // the place of the one held (closed with its client); message 112 (no
    // client) or 111 (no session) over `owner` and false when it fails.
    bool Connect(TranslatorDirectory& directory, std::int32_t server, mfc::CWnd* owner);
    // Connects to the only record, with the wait cursor.
    bool ConnectSingle(mfc::CWnd* owner);
    // Closes the session and the client.
    void Close();

    MTDocApi* Client() const { return client_.get(); }
    std::int32_t Session() const { return session_; }

    std::int32_t server_record = -1;
    std::int32_t list_row = -1;
    bool failed = false;

private:
    ConversationServices services_;
    std::unique_ptr<MTDocApi> client_;
    std::int32_t session_ = -1;
};

// Shows string `id` in a box over `owner` with the caption string 113;
// answers the box's answer.
int ShowConversationMessage(mfc::CWnd* owner, int id, std::uint32_t type);
