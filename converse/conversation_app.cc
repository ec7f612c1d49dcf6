/*
 * Picks a way to connect from what the translator directory offers, and opens the conversation
 * window only once a client is held. One ConversationTranslator, local to the run, passes from the
 * start-up switch or the pair dialog to the window, which borrows it and the phrase book by
 * reference.
 */
#include "converse/conversation_app.h"

#include "converse/conversation_dialog.h"
#include "converse/conversation_strings.h"
#include "converse/pair_dialog.h"
#include "converse/phrase_book.h"
#include "converse/start_mode.h"
#include "core/file_area.h"
#include "platform/ui/mfc/help_table.h"
#include "platform/ui/toolkit_language.h"

ConversationApp::ConversationApp(std::string program_directory, ConversationServices services)
    : CWinApp(ConversationString(kCaptionString)), program_directory_(std::move(program_directory)),
      services_(std::move(services)) {
    const std::string help_file = program_directory_ + kHelpFile;
    SetHelpFilePath(help_file);
    // Ties the contents context to its HTML page under the same path given to SetHelpFilePath, so
    // both must be built from one string.
    mfc::SetHelpPage(help_file, kHelpContents, program_directory_ + "help/converse/index.html");
}

int ConversationApp::InitInstance() {
    EnsureToolkit();
    svl::SetToolkitLanguage("es");
    ConversationTranslator translator(services_);
    StartMode mode = StartMode::kNone;
    // The directory is released when this statement ends; ConnectSingle opens its own. A null one
    // leaves kNone, which ends in the no-server message.
    if (const DirectoryHandle directory = translator.OpenDirectory(); directory != nullptr)
        mode = ChooseStartMode(*directory);
    switch (mode) {
    case StartMode::kNone:
        ShowConversationMessage(nullptr, kNoServerString, mfc::MB_OK | mfc::MB_ICONEXCLAMATION);
        translator.failed = true;
        break;
    case StartMode::kSingle:
        translator.failed = !translator.ConnectSingle(nullptr);
        break;
    case StartMode::kPairs:
    case StartMode::kServerPairs: {
        ConversationPairDialog pairs(translator, mode == StartMode::kServerPairs);
        if (pairs.DoModal() != mfc::IDOK)
            translator.failed = true;
        break;
    }
    }
    if (translator.failed || translator.Client() == nullptr)
        return 1;
    const PhraseBook phrase_book(AREA_AS_GIVEN,
                                 CDynString((program_directory_ + "phrases.dat").c_str()));
    ConversationDialog window(translator, mode, phrase_book);
    window.DoModal();
    // The translator's destructor calls Close again, which then finds no client and does nothing.
    translator.Close();
    return 0;
}
