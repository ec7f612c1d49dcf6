/*
 * Ties the help file's name to an HTML page in the interface language, finding both from the
 * directory of the running program.
 */
#include "office/hoverly/utility_help.h"

#include "office/hoverly/utility_settings.h"
#include "platform/file_system.h"
#include "platform/ui/mfc/help_table.h"
#include "platform/ui/mfc/win_app.h"

namespace hoverly {
namespace {

std::string ProgramDirectory() {
    std::string directory = platform::ModuleFileName();
    // "/opt/hoverly/bin/hoverly" becomes "/opt/hoverly/bin/", slash kept. Without a slash, npos +
    // 1 wraps to 0 and the result is empty.
    directory.erase(directory.find_last_of('/') + 1);
    return directory;
}

} // namespace

std::string HelpPageName(std::int32_t language) {
    // The last letter of a dialog template's name tells the language, so the help follows the same
    // choice as the dialogs.
    switch (DialogTemplateName("", language).back()) {
    case 'S':
        return "hoverly-es.html";
    case 'G':
        return "hoverly-de.html";
    case 'F':
        return "hoverly-fr.html";
    case 'I':
        return "hoverly-it.html";
    case 'P':
        return "hoverly-pt.html";
    default:
        return "hoverly.html";
    }
}

void RegisterUtilityHelp(const std::string& helpFile, std::int32_t language) {
    mfc::CWinApp* application = mfc::AfxGetApp();
    if (application == nullptr)
        return;
    // The same path goes to both calls below, because the page is registered under the help file's
    // path.
    const std::string path = ProgramDirectory() + helpFile;
    application->SetHelpFilePath(path);
    mfc::SetHelpPage(path, kHelpContents,
                     ProgramDirectory() + "../share/doc/hoverly/" + HelpPageName(language));
}

} // namespace hoverly
