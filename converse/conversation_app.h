#pragma once

#include <string>

#include "converse/conversation_translator.h"
#include "platform/ui/mfc/win_app.h"

// The conversation program: finds how the user picks a translator,
// connects (directly, or through a pair dialog), then runs the
// conversation window until it closes. With no translator, or none that
// answers, it says so and ends.
class ConversationApp : public mfc::CWinApp {
public:
    // `program_directory` ends in '/': the phrase book and the help pages
    // are found there.
    ConversationApp(std::string program_directory, ConversationServices services);

    // The program's run; answers its exit status (0, or 1 when no
    // translator could be had).
    int InitInstance();

private:
    std::string program_directory_;
    ConversationServices services_;
};
