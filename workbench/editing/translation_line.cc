/*
 * Turns a TranslationLine into the one line of text an editor shows and back again, with small
 * checks for typed text beside it. Formatting strings the parts together; parsing cuts comments,
 * phrase source, inclusion and attributes out of the text in turn, and what is left is the
 * translation. Both directions share the delimiters "()", ':', "{}" and "[]", so a change on one
 * side needs its match on the other. Initials and time stamp are never written to the text, and
 * parsing leaves them as they were.
 */
#include "workbench/editing/translation_line.h"

#include <string>
#include <string_view>

namespace {

// Inclusion characters that would break the line's own brackets.
constexpr std::string_view kBracketCharacters = "(){}[]";
constexpr char kBracketStandIn = '~';

// Only ' ' counts as a blank, so tabs stay. A text of blanks alone returns early because substr
// would throw on npos as its start. For "  casa  " first is 2 and the last letter is at 5, which
// gives 5 - 2 + 1 = 4 characters.
std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::string();
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

CDynString Dyn(const std::string& text) {
    return CDynString(text.c_str());
}

} // namespace

// Attributes, inclusion, initials and time stamp do not count: a line with nothing but those set
// is still blank.
bool TranslationLine::IsBlank() const {
    return translation.GetLength() == 0 && comment.GetLength() == 0 &&
           phraseSource.GetLength() == 0;
}

// `display` is left out, so lines with equal parts but differently formatted text compare equal.
bool TranslationLine::operator==(const TranslationLine& other) const {
    return attributes.Equals(other.attributes) && translation == other.translation &&
           comment == other.comment && phraseSource == other.phraseSource &&
           inclusion == other.inclusion && initials == other.initials &&
           timeStamp == other.timeStamp;
}

CDynString TrimEntryBlanks(const CDynString& text) {
    return Dyn(Trimmed(text.View()));
}

CDynString FormatTranslationLine(TranslationLine& line, bool developer) {
    std::string text;
    if (line.phraseSource.GetLength() > 0) {
        text.append(line.phraseSource.View()).append(" : ");
    }
    text.append(line.translation.View());
    if (line.comment.GetLength() > 0) {
        text.append("  (").append(line.comment.View()).append(")");
    }
    if (developer && line.initials.GetLength() > 0 && line.inclusion != '\0') {
        if (kBracketCharacters.find(line.inclusion) != std::string_view::npos) {
            line.inclusion = kBracketStandIn;
        }
        text.append(" {").append(1, line.inclusion).append("}");
    }
    if (developer) {
        text.append(" [").append(line.attributes.ToString().View()).append("]");
    }
    return Dyn(text);
}

void ParseTranslationLine(const CDynString& source, TranslationLine& line, bool developer) {
    std::string comment;
    line.phraseSource = CDynString();
    std::string text = Trimmed(source.View());
    // Each pass erases one pair, so the search can start from the front again. "casa (a) roja (b)"
    // gives the comment "a b" and leaves "casa  roja ". A '(' without its ')' ends the loop and
    // stays in the text.
    for (std::size_t open = text.find('('); open != std::string::npos; open = text.find('(')) {
        const std::size_t close = text.find(')', open);
        if (close == std::string::npos) {
            break;
        }
        const std::string part = Trimmed(std::string_view(text).substr(open + 1, close - open - 1));
        comment.append(comment.empty() || part.empty() ? "" : " ").append(part);
        text.erase(open, close - open + 1);
    }
    line.comment = Dyn(comment);
    // Comments are gone by now, so a ':' inside parentheses does not split the line. "a : b : c"
    // gives the source "a" and leaves " b : c".
    if (const std::size_t colon = text.find(':'); colon != std::string::npos) {
        line.phraseSource = Dyn(Trimmed(std::string_view(text).substr(0, colon)));
        text.erase(0, colon + 1);
    }
    if (developer) {
        const std::size_t open = text.find('{');
        const std::size_t close = text.find('}', open == std::string::npos ? 0 : open);
        if (open != std::string::npos && close != std::string::npos) {
            // One character is taken, so "{abc}" sets 'a'. For "{}" the character read is the
            // closing brace; the inclusion then keeps its old value, but the braces still go.
            const char inclusion = text[open + 1];
            if (inclusion != '{' && inclusion != '}') {
                line.inclusion = inclusion;
            }
            text.erase(open, close - open + 1);
        }
        CAttrSpecList attributes;
        if (const std::size_t bracket = text.find('['); bracket != std::string::npos) {
            // Without a ']' the count is npos and the attributes run to the end of the text.
            // Either way everything from '[' on is dropped, so nothing after the attributes
            // reaches the translation.
            const std::size_t end = text.find(']', bracket);
            const std::size_t count =
                end == std::string::npos ? std::string::npos : end - bracket - 1;
            attributes.Parse(Dyn(Trimmed(std::string_view(text).substr(bracket + 1, count))));
            text.erase(bracket);
        }
        line.attributes = attributes;
    }
    line.translation = Dyn(Trimmed(text));
}

// Walks the text once with three states. A '*' is accepted only in a word, and after it only a
// separator, blank or '-', may follow: "rojo*-azul" passes, "rojo**" fails at the second '*', and
// a lone "*" fails at once. Ending right after an asterisk is fine, and so is an empty text.
bool CheckAsteriskPlacement(const CDynString& text) {
    enum class State { kAfterSeparator, kInWord, kAfterAsterisk };
    State state = State::kAfterSeparator;
    for (const char c : text.View()) {
        const bool separator = c == ' ' || c == '-';
        switch (state) {
        case State::kInWord:
            state = separator ? State::kAfterSeparator : c == '*' ? State::kAfterAsterisk : state;
            break;
        case State::kAfterAsterisk:
            if (!separator) {
                return false;
            }
            state = State::kAfterSeparator;
            break;
        case State::kAfterSeparator:
            if (c == '*') {
                return false;
            }
            state = separator ? state : State::kInWord;
            break;
        }
    }
    return true;
}

// An empty set or an empty text gives false.
bool ContainsAnyOf(const CDynString& set, const CDynString& text) {
    return text.View().find_first_of(set.View()) != std::string_view::npos;
}
