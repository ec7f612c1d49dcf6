/*
 * Finds the language a page declares by walking the tags at its beginning. SavedPageLanguage reads
 * the start of a file and hands it to DeclaredPageLanguage, which goes from one '<' to the next
 * and lets CHtmlTag parse each tag. A language on the HTML tag is returned at once, while one from
 * a META tag is held until the walk ends.
 */
#include "web/core/page_language.h"

#include <cctype>
#include <memory>

#include "core/buffered_file.h"
#include "core/file_area.h"
#include "platform/user_language.h"
#include "web/ascii_text.h"
#include "web/html_tag.h"

namespace {

// An attribute's value without its quotes (double or single).
std::string Unquoted(const CDynString& value) {
    std::string text = TrimBlanks(StdText(value));
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
        text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    return TrimBlanks(text);
}

// The language of a language tag or of the first of a list of them
// ("en-US", "de, en"): its primary subtag.
std::int32_t LanguageOfTag(const std::string& value) {
    std::string code;
    for (const char c : TrimBlanks(value)) {
        // The first character that is not a letter ends the code: "en-US" gives "en". The cast is
        // needed because isalpha is undefined for negative values.
        if (!std::isalpha(static_cast<unsigned char>(c)))
            break;
        code.push_back(c);
    }
    return platform::LangIdOfLanguageCode(code);
}

// The end of the tag that opens at `start` ('<'): the first '>' outside
// double quotes; npos when the text ends first.
std::size_t TagEnd(const std::string& text, std::size_t start) {
    bool quoted = false;
    for (std::size_t at = start + 1; at < text.size(); ++at) {
        if (text[at] == '"')
            quoted = !quoted;
        else if (text[at] == '>' && !quoted)
            return at;
    }
    return std::string::npos;
}

} // namespace

std::int32_t DeclaredPageLanguage(const std::string& head) {
    std::int32_t meta_language = 0;
    bool meta_seen = false;
    std::size_t at = head.find('<');
    while (at != std::string::npos) {
        // Comments are tested before tags, so that a tag or quote inside one is not taken for part
        // of the page.
        if (head.compare(at, 4, "<!--") == 0) {
            const std::size_t end = head.find("-->", at + 4);
            if (end == std::string::npos)
                break;
            at = head.find('<', end + 3);
            continue;
        }
        const std::size_t end = TagEnd(head, at);
        // A tag cut off by the end of the text stops the walk, but a META language found earlier
        // still counts.
        if (end == std::string::npos)
            break;
        CHtmlTag tag;
        if (tag.Parse(CDynString(head.substr(at, end - at + 1).c_str())) == CHtmlTag::kNoError) {
            const std::string name = StdText(tag.GetName());
            if (EqualsIgnoringCase(name, "BODY"))
                break;
            if (EqualsIgnoringCase(name, "HTML")) {
                // "lang" is asked first and so wins over "xml:lang". Whichever is present decides,
                // even if its language is not known and the result is 0.
                for (const char* attribute : {"lang", "xml:lang"}) {
                    if (tag.HasAttribute(attribute))
                        return LanguageOfTag(Unquoted(tag.GetAttribute(attribute)));
                }
            } else if (!meta_seen && EqualsIgnoringCase(name, "META") &&
                       EqualsIgnoringCase(Unquoted(tag.GetAttribute("HTTP-EQUIV")),
                                          "Content-Language")) {
                // The first such META tag decides, even when its content gives 0.
                meta_seen = true;
                meta_language = LanguageOfTag(Unquoted(tag.GetAttribute("CONTENT")));
            }
        }
        at = head.find('<', end + 1);
    }
    return meta_language;
}

std::int32_t SavedPageLanguage(const CDynString& path) {
    const std::unique_ptr<CBufferedFile> file = OpenBufferedRead(AREA_HOME, path, 'b');
    if (file == nullptr || file->GetError() != 0)
        return 0;
    std::string head(kPageLanguageScanBytes, '\0');
    const std::uint32_t count = file->Read(head.data(), static_cast<std::uint32_t>(head.size()));
    // Cuts off the zero bytes that a file shorter than the buffer leaves unfilled.
    head.resize(count);
    return DeclaredPageLanguage(head);
}
