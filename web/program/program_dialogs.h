#pragma once

#include <vector>

#include "platform/ui/mfc/dialog.h"

// The templates of the web-page translator's dialogs, as the program's
// resources describe them.
const mfc::DialogTemplate& TranslatorTemplate();
const mfc::DialogTemplate& AboutTemplate();
const mfc::DialogTemplate& CacheOptionsTemplate();
const mfc::DialogTemplate& BrowserOptionsTemplate();
const mfc::DialogTemplate& SaveProgressTemplate();
const mfc::DialogTemplate& SelectWindowTemplate();

// Every one of them, the program's table of dialogs.
std::vector<const mfc::DialogTemplate*> ProgramDialogTemplates();
