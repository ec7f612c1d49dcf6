// pv32e: the web-page translator, a strip of buttons beside the browser
// that translates the page it shows.
#include <cstdio>

#include "platform/ui/toolkit_start.h"
#include "web/program/translator_app.h"

int main() {
    // Without a display the toolkit would abort with a text about
    // reinstalling: the program says what is missing instead.
    if (!svl::HasDisplay()) {
        std::fprintf(stderr, "pv32e: %s\n", svl::kNoDisplayText);
        return svl::kNoDisplayStatus;
    }
    CTranslatorApp application(ProgramPaths::Installed());
    return application.InitInstance();
}
