/*
 * Holds one client and one session at a time and keeps their opening and closing in order. A
 * connection goes from directory to client to session, and only a complete one replaces what is
 * held. The services are functions, so the same steps run whatever supplies the directory and the
 * client.
 */
#include "converse/conversation_translator.h"

#include "converse/conversation_strings.h"
#include "office/translator_directory.h"
#include "platform/ui/mfc/message_box.h"
#include "platform/ui/mfc/wait_cursor.h"
#include "platform/ui/mfc/win32_codes.h"

ConversationServices ConversationServices::Installed() {
    return {[] { return TranslatorDirectory::Create(); },
            [](TranslatorDirectory& directory, std::int32_t server) {
                return std::unique_ptr<MTDocApi>(directory.ConnectServer(server));
            }};
}

// A directory is given back through Release, not delete.
void DirectoryRelease::operator()(TranslatorDirectory* directory) const {
    directory->Release();
}

ConversationTranslator::ConversationTranslator(ConversationServices services)
    : services_(std::move(services)) {}

ConversationTranslator::~ConversationTranslator() {
    Close();
}

DirectoryHandle ConversationTranslator::OpenDirectory() const {
    DirectoryHandle directory(services_.open_directory());
    if (directory != nullptr) {
        directory->SetInterfaceLanguage(kInterfaceLanguage);
        directory->SetSourceLanguage(0);
        directory->SetTargetLanguage(0);
        directory->SetMinimumAPILevel(2);
    }
    return directory;
}

// The new client and session are made in local variables first, so a failure leaves the current
// conversation connected.
bool ConversationTranslator::Connect(TranslatorDirectory& directory, std::int32_t server,
                                     mfc::CWnd* owner) {
    std::unique_ptr<MTDocApi> client = services_.connect(directory, server);
    if (client == nullptr) {
        ShowConversationMessage(owner, kNoServerString, mfc::MB_OK | mfc::MB_ICONEXCLAMATION);
        return false;
    }
    const std::int32_t session = client->NewSession();
    if (session == -1) {
        // The client is not yet a member, so Close() would not reach it; it is closed here before
        // it is destroyed.
        client->Close();
        ShowConversationMessage(owner, kNoSessionString, mfc::MB_OK | mfc::MB_ICONEXCLAMATION);
        return false;
    }
    // Must come before the two assignments, as it closes whatever client_ and session_ hold at
    // that moment.
    Close();
    client_ = std::move(client);
    session_ = session;
    client_->SetInterfaceLang(session_, kInterfaceLanguage);
    return true;
}

bool ConversationTranslator::ConnectSingle(mfc::CWnd* owner) {
    const mfc::CWaitCursor wait;
    const DirectoryHandle directory = OpenDirectory();
    if (directory == nullptr || !Connect(*directory, 0, owner))
        return false;
    // Set only after success, so the record number keeps its earlier value when the connection
    // fails.
    server_record = 0;
    return true;
}

// The session is closed through its client, so it goes first. Resetting both members makes a
// second call harmless; server_record and list_row keep their values.
void ConversationTranslator::Close() {
    if (client_ == nullptr)
        return;
    if (session_ != -1)
        client_->CloseSession(session_);
    client_->Close();
    client_.reset();
    session_ = -1;
}

int ShowConversationMessage(mfc::CWnd* owner, int id, std::uint32_t type) {
    return mfc::MessageBox(owner, ConversationString(id), ConversationString(kCaptionString), type);
}
