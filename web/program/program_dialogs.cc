/*
 * Collects pointers to the templates that other functions return by reference; the vector owns
 * none.
 */
#include "web/program/program_dialogs.h"

std::vector<const mfc::DialogTemplate*> ProgramDialogTemplates() {
    return {&TranslatorTemplate(),     &AboutTemplate(),        &CacheOptionsTemplate(),
            &BrowserOptionsTemplate(), &SaveProgressTemplate(), &SelectWindowTemplate()};
}
