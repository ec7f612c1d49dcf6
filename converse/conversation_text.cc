/*
 * Cuts typed text into sentences one call at a time, the caller's position carrying the state
 * between calls, and formats the numbered log.
 */
#include "converse/conversation_text.h"

#include "core/char_tables.h"

namespace {

constexpr std::string_view kDelimiters = ".:;!?";

} // namespace

std::string SplitNextSentence(std::string_view text, std::size_t& position,
                              const IsAbbreviation& is_abbreviation) {
    const std::size_t start = position;
    if (start >= text.size())
        return std::string();
    for (std::size_t at = start; at < text.size(); ++at) {
        if (kDelimiters.find(text[at]) == std::string_view::npos)
            continue;
        if (text[at] == '.' && at + 1 < text.size() && text[at + 1] == ' ') {
            // Finds the word that the period closes. In "Ask Dr. Who" the period is at 6 and the
            // blank at 3, so the word is "Dr.", looked up as "DR.". At 0 there is nothing before,
            // and at - 1 would wrap around.
            const std::size_t blank = at == 0 ? std::string_view::npos : text.rfind(' ', at - 1);
            const std::size_t word_start = blank == std::string_view::npos ? 0 : blank + 1;
            std::string word(text.substr(word_start, at + 1 - word_start));
            for (char& character : word)
                character = static_cast<char>(UpperCaseOf(static_cast<unsigned char>(character)));
            // An empty function is allowed; no period is then taken for an abbreviation's.
            if (is_abbreviation && is_abbreviation(word))
                continue;
        }
        position = at + 1;
        return std::string(text.substr(start, position - start));
    }
    position = text.size();
    return std::string(text.substr(start));
}

// Only the blank character is removed; tabs and line breaks stay. The result points into the
// caller's text and must not outlive it.
std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::string_view();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void AppendExchange(std::string& log, int number, std::string_view text,
                    std::string_view translation) {
    if (number != 1)
        log += "\r\n\r\n";
    const std::string prefix = std::to_string(number) + ": ";
    log += prefix;
    log += text;
    log += "\r\n";
    log += prefix;
    log += translation;
}
