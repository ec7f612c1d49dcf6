/*
 * Gives the window programs their start-up steps, which work on the one resource manager that
 * svl::GetResMgr returns. LoadProgramResources comes first, because the other two fetch their
 * strings from the table it loads.
 */
#include "workbench/shell/program_start.h"

#include "core/message_hook.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resource.h"
#include "workbench/shell/edition_language.h"
#include "workbench/shell/message_box.h"
#include "workbench/shell/translation_session.h"

bool LoadProgramResources(const std::string& directory) {
    std::string error;
    if (!svl::GetResMgr().Load(directory + "/LVWIN.RES",
                               StringTableLanguage(svl::GetSystemLanguage()), error)) {
        // The reader's own text serves here, since the string table did not load.
        ReportMessage(error.c_str());
        return false;
    }
    return true;
}

void ShowStartupError(std::uint16_t text) {
    svl::ErrorBox(nullptr, kErrorBox, svl::GetResMgr().GetString(text)).Execute();
}

void SetEditionLanguage(TranslationSession& session) {
    const svl::String letter = svl::GetResMgr().GetString(kEditionLetterString);
    session.SetInterfaceLang(InterfaceLanguageOfEdition(letter.Bytes()));
}
