#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/ui_string.h"

namespace svl {

class Window;

// The context that stands for a help file's index.
constexpr std::int32_t kHelpIndex = -1;

// The programs' help: each help file of the programs ("LVWIN.HLP",
// "LEXCONV.HLP"; case not compared) and context maps, through one table, to an HTML page in
// the documentation directory, which the viewer of platform/viewer_process.h
// shows.
class Help {
public:
    // The directory of the pages: "doc" in the program's directory unless
    // set.
    static void SetDocumentationDirectory(const std::string& directory);
    static std::string GetDocumentationDirectory();
    // The page's full name (engine text); empty when the table has none.
    static std::string PagePath(const String& file, std::int32_t context);
    // Shows the page of the context. False, after an error box over
    // `parent` saying that the help was not shown (HelpNotShownText), when
    // the table has no page, the page does not exist or the viewer cannot
    // be started.
    static bool Start(Window* parent, const String& file, std::int32_t context);
};

// The text of the box shown when a page cannot be shown.
String HelpNotShownText(const std::string& page);

} // namespace svl
