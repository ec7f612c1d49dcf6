#include "platform/ui/help.h"

#include <array>
#include <cctype>

#include "platform/file_system.h"
#include "platform/ui/message_box.h"
#include "platform/viewer_process.h"

namespace svl {
namespace {

struct HelpPage {
    const char* file;
    std::int32_t context;
    const char* page;
};

// Every help context of the programs and the page that holds it.
constexpr std::array<HelpPage, 5> kHelpPages = {{
    {"LVWIN.HLP", kHelpIndex, "lvwin-index.html"},
    {"LVWIN.HLP", 1, "lvwin-language-pair.html"},
    {"LVWIN.HLP", 2, "lvwin-open-project.html"},
    {"LEXCONV.HLP", 1, "lexconv-import.html"},
    {"LEXCONV.HLP", 2, "lexconv-export.html"},
}};

std::string& DocumentationDirectory() {
    static std::string directory;
    return directory;
}

bool SameFileName(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return i == a.size() && b[i] == '\0';
}

} // namespace

void Help::SetDocumentationDirectory(const std::string& directory) {
    DocumentationDirectory() = directory;
}

std::string Help::GetDocumentationDirectory() {
    if (!DocumentationDirectory().empty()) {
        return DocumentationDirectory();
    }
    const std::string program = platform::ModuleFileName();
    return program.substr(0, program.find_last_of('/') + 1) + "doc";
}

std::string Help::PagePath(const String& file, std::int32_t context) {
    for (const HelpPage& page : kHelpPages) {
        if (page.context == context && SameFileName(file.Bytes(), page.file)) {
            return GetDocumentationDirectory() + "/" + page.page;
        }
    }
    return std::string();
}

bool Help::Start(Window* parent, const String& file, std::int32_t context) {
    const std::string page = PagePath(file, context);
    if (!page.empty() && platform::IsRegularFile(page) &&
        platform::SpawnViewer(page) == platform::ViewerStatus::kStarted) {
        return true;
    }
    ErrorBox(parent, kWbOk, HelpNotShownText(page.empty() ? file.Bytes() : page)).Execute();
    return false;
}

String HelpNotShownText(const std::string& page) {
    return String("No se ha podido mostrar la ayuda (" + page + ").");
}

} // namespace svl
