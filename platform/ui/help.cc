/*
 * Finds the HTML page for a help file's name and a context or keyword, and shows it. The lookups
 * get the book from the file name, search one table and build a path from the documentation
 * directory and the language. Start and StartKeyword pass that path to Show, which picks the way
 * to display it and reports failures in an error box. Directory, language and launcher are
 * process-wide and read at each request, so a change applies from the next one.
 */
#include "platform/ui/help.h"

#include <array>
#include <cctype>
#include <limits>
#include <utility>

#include "platform/file_system.h"
#include "platform/ui/help_window.h"
#include "platform/ui/message_box.h"
#include "platform/viewer_process.h"

namespace svl {
namespace {

// The keyword must be in lower case, because KeywordPagePath lowers the wanted text before it
// compares; an empty keyword is never matched. Where two rows of a book would match, the earlier
// one wins.
struct HelpPage {
    const char* book;
    std::int32_t context;
    const char* keyword;
    const char* page;
};

// The book whose pages lie in the help directory itself.
constexpr const char* kFlatBook = "lexconv";

// A page reached by its keyword only.
constexpr std::int32_t kKeywordOnly = std::numeric_limits<std::int32_t>::min();

// Every help context of the programs, its keyword and the page that holds
// it, relative to its book.
constexpr std::array<HelpPage, 26> kHelpPages = {{
    {"lvwin", kHelpIndex, "", "index.html"},
    {"lvwin", 1, "pares de idiomas", "language-pair.html"},
    {"lvwin", 2, "abrir proyecto", "open-project.html"},
    {"lvwin", 3, "buscar", "find-replace.html"},
    {"lvwin", 4, "reemplazar", "find-replace.html"},
    {"lvwin", 6, "diccionario", "dictionary.html"},
    {"lvwin", 8, "editar entradas", "dictionary-editing.html"},
    {"lvwin", 13, "diccionarios del par", "options.html"},
    {"lvwin", 14, "nuevo diccionario", "options.html"},
    {"lvwin", 16, "opciones", "options.html"},
    {"lvwin", 17, "iniciales", "options.html"},
    {"lvwin", 20, "traducir documento", "translate-document.html"},
    {"lvwin", 25, "agregar conjunto de reglas", "rule-sets.html"},
    {"lvwin", 26, "abrir conjunto de reglas", "rule-sets.html"},
    {"lvwin", kKeywordOnly, "menus", "menus.html"},
    {"lvwin", kKeywordOnly, "archivos recientes", "recent-files.html"},
    {"lvwin", kKeywordOnly, "ventanas", "windows.html"},
    {"lvwin", kKeywordOnly, "conversacion", "conversation.html"},
    {"lvwin", kKeywordOnly, "impresora", "printer-setup.html"},
    {"winhelp", kHelpIndex, "", "index.html"},
    {kFlatBook, 1, "", "lexconv-import.html"},
    {kFlatBook, 2, "", "lexconv-export.html"},
    {"lexedit", kHelpIndex, "", "index.html"},
    {"lexedit", 1, "pares de idiomas", "index.html"},
    {"lexedit", 6, "diccionario", "dictionary.html"},
    {"lexedit", 8, "editar entradas", "dictionary-editing.html"},
}};

std::string& DocumentationDirectory() {
    static std::string directory;
    return directory;
}

// Empty or "es" means the pages directly in the book's directory; another value names a
// subdirectory of the book.
std::string& HelpLanguage() {
    static std::string language;
    return language;
}

Help::Launcher& CurrentLauncher() {
    static Help::Launcher launcher;
    return launcher;
}

std::string Upper(std::string text) {
    // The cast to unsigned char is needed: where char is signed, a letter above 0x7F would be
    // negative, which toupper does not allow.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The help file's book; false when the file has none.
bool BookOf(const String& file, std::string& book) {
    const std::string& path = file.Bytes();
    const std::size_t slash = path.find_last_of("/\\");
    // Both separators count, and case does not: "C:\HELP\lvwin.hlp" gives "LVWIN.HLP". A name
    // without a separator is taken whole.
    const std::string name = Upper(slash == std::string::npos ? path : path.substr(slash + 1));
    if (name == "LVWIN.HLP" || name == "WINHELP.HLP" || name == "LEXCONV.HLP" ||
        name == "LEXEDIT.HLP") {
        // Cuts the four characters of ".HLP", so "LVWIN.HLP" becomes "lvwin", as the table spells
        // it.
        book = Lower(name.substr(0, name.size() - 4));
        return true;
    }
    // A grammar: four letters of the language's abbreviation, "GRAM.HLP".
    if (name.size() == 12 && name.compare(4, 8, "GRAM.HLP") == 0) {
        // "ESPAGRAM.HLP" gives the book "espa"; "EN1XGRAM.HLP" is refused for its digit. On
        // refusal `book` is left unchanged.
        for (std::size_t i = 0; i < 4; ++i)
            if (!std::isalpha(static_cast<unsigned char>(name[i])))
                return false;
        book = Lower(name.substr(0, 4));
        return true;
    }
    return false;
}

// The page of the book in the help language when it is written, else the
// Spanish one.
std::string BookPage(const std::string& book, const std::string& page) {
    const std::string directory = Help::GetDocumentationDirectory();
    // This book has neither a directory of its own nor translated pages, so the language is not
    // looked at.
    if (book == kFlatBook)
        return directory + "/" + page;
    const std::string& language = HelpLanguage();
    if (!language.empty() && language != "es") {
        // For "options.html" of "lvwin" in "en" this tries lvwin/en/options.html, then falls back
        // to lvwin/options.html. The fallback is returned unchecked; Show tests whether it exists.
        const std::string translated = directory + "/" + book + "/" + language + "/" + page;
        if (platform::IsRegularFile(translated))
            return translated;
    }
    return directory + "/" + book + "/" + page;
}

// An empty `page` means that the lookup found none; the message then names the help file, passed
// as `named`, instead of a path.
bool Show(Window* parent, const std::string& page, const std::string& named) {
    if (page.empty() || !platform::IsRegularFile(page)) {
        ErrorBox(parent, kWbOk, HelpNotShownText(page.empty() ? named : page)).Execute();
        return false;
    }
    // A launcher that is set decides alone: if it answers false, neither the help window nor a
    // viewer is tried.
    if (const Help::Launcher& launcher = CurrentLauncher()) {
        if (launcher(page))
            return true;
        ErrorBox(parent, kWbOk, HelpNotShownText(page)).Execute();
        return false;
    }
    // The help window shows the pages whatever the desktop holds, unless
    // the user chose a viewer of their own.
    if (!platform::ViewerChosen()) {
        if (ShowHelpWindow(page))
            return true;
        ErrorBox(parent, kWbOk, HelpNotShownText(page)).Execute();
        return false;
    }
    switch (platform::SpawnViewer(page)) {
    case platform::ViewerStatus::kStarted:
        return true;
    case platform::ViewerStatus::kNoViewer:
        ErrorBox(parent, kWbOk, HelpViewerMissingText(page, platform::ViewerName())).Execute();
        return false;
    // Leaves the switch for the general message below; only a missing viewer has a text of its
    // own.
    case platform::ViewerStatus::kSpawnFailed:
        break;
    }
    ErrorBox(parent, kWbOk, HelpNotShownText(page)).Execute();
    return false;
}

} // namespace

void Help::SetDocumentationDirectory(const std::string& directory) {
    DocumentationDirectory() = directory;
}

std::string Help::GetDocumentationDirectory() {
    if (!DocumentationDirectory().empty())
        return DocumentationDirectory();
    const std::string program = platform::ModuleFileName();
    // "/opt/bin/lvwin" gives "/opt/bin/help". Without a slash, npos + 1 wraps to 0, the prefix is
    // empty and the result is the relative "help".
    return program.substr(0, program.find_last_of('/') + 1) + "help";
}

void Help::SetLanguage(const std::string& language) {
    HelpLanguage() = language;
}

void Help::SetLauncher(Launcher launcher) {
    CurrentLauncher() = std::move(launcher);
}

std::string Help::PagePath(const String& file, std::int32_t context) {
    std::string book;
    if (!BookOf(file, book))
        return std::string();
    // Keyword-only rows are skipped even if a caller passes their marker value as the context.
    for (const HelpPage& page : kHelpPages)
        if (page.page[0] != '\0' && page.context != kKeywordOnly && page.context == context &&
            book == page.book)
            return BookPage(book, page.page);
    // A grammar book has its index only.
    if (context == kHelpIndex && book != kFlatBook)
        return BookPage(book, "index.html");
    // For example "LEXCONV.HLP" with context 3, which has no row. Show turns the empty path into
    // an error box.
    return std::string();
}

std::string Help::KeywordPagePath(const String& file, const String& keyword) {
    std::string book;
    // The flat book is refused here because its rows carry no keywords and the index fallback
    // below does not apply to it.
    if (!BookOf(file, book) || book == kFlatBook)
        return std::string();
    const std::string wanted = Lower(keyword.Bytes());
    for (const HelpPage& page : kHelpPages)
        if (page.page[0] != '\0' && book == page.book && page.keyword[0] != '\0' &&
            wanted == page.keyword)
            return BookPage(book, page.page);
    // An unknown keyword opens the book's index instead of failing, whereas "Buscar" in "lvwin"
    // finds find-replace.html.
    return BookPage(book, "index.html");
}

bool Help::Start(Window* parent, const String& file, std::int32_t context) {
    return Show(parent, PagePath(file, context), file.Bytes());
}

bool Help::StartKeyword(Window* parent, const String& file, const String& keyword) {
    return Show(parent, KeywordPagePath(file, keyword), file.Bytes());
}

String HelpNotShownText(const std::string& page) {
    return String("No se ha podido mostrar la ayuda (" + page + ").");
}

// The package is named only for the default viewer; for another one the message gives just the
// program's name.
String HelpViewerMissingText(const std::string& page, const std::string& viewer) {
    // The desktop's viewer comes in a package of its own.
    const std::string package =
        viewer == platform::kDefaultViewer ? " (paquete xdg-utils)" : std::string();
    // \xE1 is the accented a in Windows-1252. The escape ends at the "l" because that is no hex
    // digit; a digit or a letter from a to f there would be read as part of it.
    return String("No se ha podido mostrar la ayuda (" + page + "): falta el programa \"" + viewer +
                  "\", que la muestra. Inst\xE1lelo" + package + ".");
}

} // namespace svl
