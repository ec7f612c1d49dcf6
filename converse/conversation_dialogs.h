#pragma once

#include <vector>

#include "platform/ui/mfc/dialog.h"

// The conversation program's dialogs as its resources describe them.
const mfc::DialogTemplate& ConversationTemplate();
const mfc::DialogTemplate& PairTemplate();
const mfc::DialogTemplate& ServerPairTemplate();
const mfc::DialogTemplate& WaitTemplate();
const mfc::DialogTemplate& AboutTemplate();
std::vector<const mfc::DialogTemplate*> ConversationDialogTemplates();

// The places of the controls that the conversation window makes in code,
// in dialog units: the log box and the input box.
struct DialogPlace {
    int x;
    int y;
    int width;
    int height;
};
constexpr DialogPlace kLogPlace{7, 7, 286, 124};
constexpr DialogPlace kInputPlace{7, 138, 286, 14};
constexpr DialogPlace kMenuPlace{270, 160, 23, 14};
