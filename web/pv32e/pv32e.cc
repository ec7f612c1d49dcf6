// pv32e: the web-page translator, a strip of buttons beside the browser
// that translates the page it shows.
#include "web/program/translator_app.h"

int main() {
    CTranslatorApp application(ProgramPaths::Installed());
    return application.InitInstance();
}
