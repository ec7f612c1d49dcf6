/*
 * Picks the current help file and opens it by number or keyword; the Use methods only store a name
 * that the Show methods read later, so a file has to be chosen first.
 */
#include "core/file_area.h"
#include "core/language_table.h"
#include "platform/ui/help.h"
#include "workbench/app/main_window.h"
#include "workbench/app/workbench_application.h"

void WorkbenchApplication::UseHowToHelp() {
    // This name carries no file area path, unlike the two below.
    help_file_ = "WINHELP.HLP";
}

void WorkbenchApplication::UseMainHelp() {
    help_file_ = svl::String((GetFileArea0() + "LVWIN.HLP").GetStr());
}

void WorkbenchApplication::UseGrammarHelp(std::int32_t language) {
    help_file_ = svl::String((GetFileArea0() + GetLanguageAbbrev(language) + "GRAM.HLP").GetStr());
}

bool WorkbenchApplication::ShowHelp(std::int32_t helpId) {
    return svl::Help::Start(main_window_.get(), help_file_, helpId);
}

bool WorkbenchApplication::ShowHelpKeyword(const svl::String& keyword) {
    return svl::Help::StartKeyword(main_window_.get(), help_file_, keyword);
}
