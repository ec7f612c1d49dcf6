/*
 * Builds the table of message texts and page addresses once, in the constructor, and answers
 * lookups by number. For a product page, PageStringId first turns role and language into a number,
 * which Get then turns into the address. Two helpers stand apart from the table: one copies text
 * into a caller's fixed buffer, the other composes the message for an unreachable server.
 */
#include "web/core/web_core_strings.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/file_system.h"
#include "web/file_uri.h"

namespace {

constexpr std::uint32_t kGerman = 7;
constexpr std::uint32_t kSpanish = 10;
constexpr std::uint32_t kFrench = 12;

// The documentation page of each address string.
struct PageString {
    int id;
    const char* page;
};

constexpr PageString kPages[] = {
    {5, "about-en.html"},      {6, "about-es.html"},      {7, "about-de.html"},
    {8, "about-fr.html"},      {13, "resources-en.html"}, {14, "resources-es.html"},
    {15, "resources-fr.html"}, {16, "resources-de.html"}, {17, "varnemont-en.html"},
    {18, "varnemont-es.html"}, {19, "varnemont-fr.html"}, {20, "varnemont-de.html"},
    {21, "index.html"},        {22, "index.html"},        {23, "index.html"},
    {24, "index.html"},
};

} // namespace

const char kNoDisplayMessage[] = "Pagevox: no display to show its windows on";

CWebCoreStrings::CWebCoreStrings(const CDynString& documentation_directory) {
    strings_[kStrCacheFileFailed] = "Imposible crear archivo de destino caché.";
    strings_[kStrErrorCaption] = "Error en Pagevox";
    strings_[kStrStartFailed] =
        "Error de servidor de traducción.  Imposible iniciar la traducción.";
    strings_[kStrRunFailed] =
        "El servidor de traducción ha indicado un error durante la traducción";
    strings_[kStrHelpFile] = "PVHELPS.HLP";
    CDynString directory = documentation_directory;
    // The length is tested first because an empty text has no last character. With or without a
    // final slash, the directory gives the same addresses.
    if (directory.GetLength() > 0 && directory.CharAt(directory.GetLength() - 1) != '/')
        directory.AppendChar('/');
    for (const PageString& page : kPages) {
        strings_[page.id] =
            directory.GetLength() == 0 ? CDynString() : FileUriFromPath(directory + page.page);
    }
}

CDynString CWebCoreStrings::Get(int id) const {
    const auto found = strings_.find(id);
    return found == strings_.end() ? CDynString() : found->second;
}

int CWebCoreStrings::PageStringId(PageRole role, std::uint32_t lang_id) {
    // The bits above the low 10 hold the regional variant: 0x0C0A and 0x080A both give 10,
    // Spanish.
    const std::uint32_t primary = lang_id & 0x3FF;
    // English, German, Spanish, French in each block.
    struct Block {
        int english, german, spanish, french;
    };
    // The numbers are written out because the blocks differ in order: German comes before French
    // in the about block (7, 8) but after it in the other two (16 after 15, 20 after 19).
    Block block{};
    switch (role) {
    case PageRole::kAbout:
        block = {5, 7, 6, 8};
        break;
    case PageRole::kResources:
        block = {13, 16, 14, 15};
        break;
    case PageRole::kMaker:
        block = {17, 20, 18, 19};
        break;
    case PageRole::kHome:
        return 21;
    }
    switch (primary) {
    case kGerman:
        return block.german;
    case kSpanish:
        return block.spanish;
    case kFrench:
        return block.french;
    default:
        return block.english;
    }
}

void CopyToCallerBuffer(const CDynString& text, char* buffer, std::int32_t length) {
    if (buffer == nullptr || length < 1)
        return;
    // The check above keeps length - 1 from wrapping below zero. A length of 5 cuts "Pagevox" to
    // "Page" and leaves the fifth byte for the zero.
    const std::size_t count =
        std::min<std::size_t>(text.GetLength(), static_cast<std::size_t>(length) - 1);
    std::memcpy(buffer, text.GetStr(), count);
    buffer[count] = '\0';
}

CDynString ServerNotFoundText(const CDynString& program_directory) {
    std::string server = "lexsrv";
    const std::string beside = std::string(program_directory.GetStr()) + "/lexsrv";
    if (platform::IsRegularFile(beside))
        server = beside;
    // The accented letters are single Latin-1 bytes. A hex escape takes in every hex digit that
    // follows, so text beginning with a digit or a to f right after one needs a split literal.
    const std::string text =
        "MTAPI Server not found\n\nEl servidor de traducci\xF3n no est\xE1 en marcha. "
        "Reg\xEDstrelo una vez con \xAB" +
        server +
        " /install\xBB y se pondr\xE1 en marcha cuando haga falta; o p\xF3ngalo en marcha con "
        "\xAB" +
        server + "\xBB.";
    return CDynString(text.c_str());
}
