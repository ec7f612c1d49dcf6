/*
 * Keeps one process-wide map from help file name and context number to a documentation page, with
 * an optional viewer beside it. SetHelpPage and ShowHelp build their keys through the same
 * FileKey, so differing directories and ASCII case still meet; the page found goes to the viewer,
 * or to the help window when the viewer is empty.
 */
#include "platform/ui/mfc/help_table.h"

#include <map>
#include <utility>

#include "platform/ui/help_window.h"

namespace mfc {
namespace {

struct HelpTable {
    std::map<std::pair<std::string, std::uint32_t>, std::string> pages;
    HelpViewer viewer;
};

HelpTable& Table() {
    static HelpTable table;
    return table;
}

// The file name of `path` in upper case: help files are named as the
// programs wrote them ("PVHELPS.HLP"), with either separator.
std::string FileKey(const std::string& path) {
    // Cuts after the last separator or drive colon: "C:\HELP\pv.hlp" becomes "PV.HLP".
    const std::size_t slash = path.find_last_of("/\\:");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (char& character : name) {
        if (character >= 'a' && character <= 'z')
            character = static_cast<char>(character - 'a' + 'A');
    }
    return name;
}

} // namespace

void SetHelpPage(const std::string& help_file, std::uint32_t context, const std::string& page) {
    // A second page for the same file and context replaces the first.
    Table().pages[{FileKey(help_file), context}] = page;
}

void SetHelpViewer(HelpViewer viewer) {
    Table().viewer = std::move(viewer);
}

bool ShowHelp(const std::string& help_file, std::uint32_t context) {
    const auto found = Table().pages.find({FileKey(help_file), context});
    if (found == Table().pages.end())
        return false;
    return Table().viewer ? Table().viewer(found->second) : svl::ShowHelpWindow(found->second);
}

} // namespace mfc
