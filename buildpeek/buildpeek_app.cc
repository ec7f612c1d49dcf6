/*
 * Turns the command line into two switches and acts on them: either the automation class is
 * registered and the run ends, or the version window is shown until its modal loop returns.
 * Registration comes before the toolkit is started, so it needs no display. For an automation
 * start a proxy is tied to the dialog before the window opens.
 */
#include "buildpeek/buildpeek_app.h"

#include <cstdio>
#include <memory>

#include "buildpeek/buildpeek_automation.h"
#include "buildpeek/buildpeek_dlg.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/ui/toolkit_start.h"
#include "platform/user_language.h"

namespace buildpeek {
namespace {

// Only A to Z are folded, whatever the locale, and both words must end together: "Installer" stops
// at i = 7 of 9 letters and does not match "Install".
bool SameWord(const std::string& word, const char* wanted) {
    std::size_t i = 0;
    for (; i < word.size() && wanted[i] != '\0'; ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(word[i]) != lower(wanted[i]))
            return false;
    }
    return i == word.size() && wanted[i] == '\0';
}

} // namespace

Switches ParseSwitches(const std::vector<std::string>& arguments) {
    Switches switches;
    for (const std::string& argument : arguments) {
        if (argument.size() < 2 || (argument[0] != '/' && argument[0] != '-'))
            continue;
        // Only one mark is taken off, so "--install" becomes "-install" and is ignored.
        const std::string word = argument.substr(1);
        if (SameWord(word, "Automation") || SameWord(word, "Embedding"))
            switches.automation = true;
        else if (SameWord(word, "Install"))
            switches.install = true;
    }
    return switches;
}

int RunBuildpeek(const std::vector<std::string>& arguments, const std::string& directory,
                 const std::string& program) {
    const Switches switches = ParseSwitches(arguments);
    if (switches.install) {
        if (RegisterBuildpeekClass(program))
            return 0;
        std::fprintf(stderr, "buildpeek: the registration could not be written\n");
        return 1;
    }
    mfc::CWinApp application("Buildpeek");
    if (!application.EnsureToolkit()) {
        std::fprintf(stderr, "buildpeek: %s\n", svl::kNoDisplayText);
        return svl::kNoDisplayStatus;
    }
    CBuildpeekDlg dialog(directory, platform::UserInterfaceLanguage());
    // Declared after the dialog, so it is destroyed first and detaches from a dialog that still
    // lives.
    std::unique_ptr<CBuildpeekDlgAutoProxy> proxy;
    if (switches.automation) {
        proxy = std::make_unique<CBuildpeekDlgAutoProxy>(dialog);
        if (!proxy->IsOnBus())
            std::fprintf(stderr, "buildpeek: %s\n", proxy->BusError().c_str());
    }
    dialog.DoModal();
    return 0;
}

} // namespace buildpeek
