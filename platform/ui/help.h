#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/ui_string.h"

namespace svl {

class Window;

// The context that stands for a help file's index.
constexpr std::int32_t kHelpIndex = -1;

// The programs' help. A help file is named by its file name (a directory
// before it is ignored, case is not compared) and maps to a book of HTML
// pages in the help directory: "LVWIN.HLP" to "lvwin/", "WINHELP.HLP" (how
// to use help) to "winhelp/", a grammar "<abbreviation>GRAM.HLP" ("spanGRAM.HLP")
// to "<abbreviation>/"; a context or a keyword maps through one table to a
// page of its book ("index.html" for the index). The pages of the help
// language live in the book's folder of that language ("lvwin/en/"), the
// Spanish ones in the book's folder itself; a page not written in the help
// language is shown in Spanish. "LEXCONV.HLP" keeps its pages in the help
// directory itself ("lexconv-import.html", "lexconv-export.html").
// "LEXEDIT.HLP", the dictionary editor's, maps to "lexedit/".
class Help {
public:
    // Shows a page: true when it was started.
    using Launcher = std::function<bool(const std::string& page)>;

    // The directory of the books: "help" in the program's directory unless
    // set.
    static void SetDocumentationDirectory(const std::string& directory);
    static std::string GetDocumentationDirectory();
    // The language of the pages ("en"; empty or "es" for Spanish).
    static void SetLanguage(const std::string& language);
    // How pages are shown: in the help window (help_window.h), or by the
    // viewer the user's setting of platform/viewer_process.h names, started
    // with the page as its one argument and no shell, unless set (an empty
    // launcher restores it).
    static void SetLauncher(Launcher launcher);

    // The page's full name (engine text); empty when the table has none.
    static std::string PagePath(const String& file, std::int32_t context);
    // The page of a keyword: the page whose table entry names it, else the
    // book's index; empty when the file has no book.
    static std::string KeywordPagePath(const String& file, const String& keyword);
    // Shows the page of the context (of the keyword). False, after an
    // error box over `parent` saying that the help was not shown
    // (HelpNotShownText), when the table has no page, the page does not
    // exist or cannot be read, or the viewer chosen cannot be started; the
    // box names that viewer when it is missing (HelpViewerMissingText).
    static bool Start(Window* parent, const String& file, std::int32_t context);
    static bool StartKeyword(Window* parent, const String& file, const String& keyword);
};

// The text of the box shown when a page cannot be shown.
String HelpNotShownText(const std::string& page);
// The text of the box shown when the viewer program `viewer` is missing.
String HelpViewerMissingText(const std::string& page, const std::string& viewer);

} // namespace svl
