/*
 * Turns the text of a table source, handed over one line at a time, into the lists of a
 * CTableSource. AddLine splits a line into tokens; Statement, or ClassMember for an indented line,
 * checks them and appends to the source, and both share ParseParadigm, AddRule and AddMod. The
 * language statement must come first, and an indented line belongs to the class opened above it.
 * The first error is kept and makes each later AddLine and Finish fail. Finish is for the end,
 * after the last line. Two free functions work out ending flags and suffix lengths from the texts.
 */
#include "morphology/inflection/table_source.h"

#include <algorithm>
#include <utility>

#include "core/language_table.h"
#include "morphology/inflection/coded_string_format.h"
#include "rulelang/vocabulary/part_of_speech.h"

// One word of a line. Quoting is remembered because "-" and "0" are marks only when bare; in
// quotes they are plain text, which Is does not match.
struct CTableSourceParser::Token {
    std::string text;
    bool quoted = false;
    // A "[n]" prefix, allowed on slot texts only.
    bool has_flags = false;
    // Counts only together with has_flags, which keeps an explicit "[0]" apart from no prefix.
    std::uint8_t flags = 0;

    bool Is(const char* word) const { return !quoted && !has_flags && text == word; }
};

namespace {

using Token = CTableSourceParser::Token;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

constexpr const char* kMisplacedFlags =
    "a \"[flags]\" prefix stands only before an ending of a paradigm";

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Reads the decimal number `text` into `value`; false when it is not one or
// lies outside [low, high].
bool ParseNumber(const std::string& text, std::uint32_t low, std::uint32_t high,
                 std::uint32_t& value) {
    // Nine digits at most keep the value within 999999999, which fits 32 bits and cannot make
    // std::stoul throw. Signs and blanks fail the digit test, while leading zeros pass: "007" is
    // 7.
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    value = static_cast<std::uint32_t>(std::stoul(text));
    return value >= low && value <= high;
}

// Splits a line into tokens; false with `error` set on a malformed token.
bool Tokenize(const std::string& line, std::vector<Token>& tokens, std::string& error) {
    std::size_t pos = 0;
    while (true) {
        while (pos < line.size() && IsBlank(line[pos])) {
            ++pos;
        }
        // A "//" opens a comment here or right after a bare word; inside quotes it is text.
        if (pos >= line.size() || line.compare(pos, 2, "//") == 0) {
            return true;
        }
        Token token;
        if (line[pos] == '[') {
            const std::size_t close = line.find(']', pos);
            std::uint32_t flags = 0;
            // The prefix must touch its text: "[4]en" gives flags 4 and the text en, while "[4]
            // en" and a "[4]" that ends the line are refused. The length check also keeps the read
            // of line[pos] below within the line.
            if (close == std::string::npos ||
                !ParseNumber(line.substr(pos + 1, close - pos - 1), 0, 255, flags) ||
                close + 1 >= line.size() || IsBlank(line[close + 1])) {
                error = "expected \"[flags]text\" with flags from 0 to 255";
                return false;
            }
            token.has_flags = true;
            token.flags = static_cast<std::uint8_t>(flags);
            pos = close + 1;
        }
        if (line[pos] == '"') {
            token.quoted = true;
            ++pos;
            // Blanks are kept inside quotes, and "" makes a token with an empty text, which a
            // paradigm slot accepts as an ending.
            while (pos < line.size() && line[pos] != '"') {
                if (line[pos] == '\\') {
                    if (pos + 1 >= line.size() || (line[pos + 1] != '"' && line[pos + 1] != '\\')) {
                        error = "a backslash in quotes must stand before '\"' or '\\'";
                        return false;
                    }
                    ++pos;
                }
                token.text += line[pos++];
            }
            if (pos >= line.size()) {
                error = "quoted text without its closing '\"'";
                return false;
            }
            ++pos;
            // Without this check "a"b would pass as two tokens.
            if (pos < line.size() && !IsBlank(line[pos])) {
                error = "a blank must follow the closing '\"'";
                return false;
            }
        } else {
            // A quote or backslash inside a bare word is an ordinary character; a text with a
            // blank or "//" in it needs quotes.
            while (pos < line.size() && !IsBlank(line[pos]) && line.compare(pos, 2, "//") != 0) {
                token.text += line[pos++];
            }
        }
        tokens.push_back(std::move(token));
    }
}

// The four-letter tag of each of the 22 parts of speech that the tables
// have rows for.
bool PartOfSpeechOf(const Token& token, std::uint8_t& code) {
    // The loop index is both the code and the number of the header row, so a code given out here
    // is below kHeaderRowCount, and ApplyModelWords can use it to find the row.
    for (std::uint32_t i = 0; i < kHeaderRowCount; ++i) {
        if (!token.quoted && PosTagName(static_cast<std::int32_t>(i)) == token.text.c_str()) {
            code = static_cast<std::uint8_t>(i);
            return true;
        }
    }
    return false;
}

// A label list: items separated by '|', none of them empty.
bool HasEmptyItem(const std::string& list) {
    // "|a", "a|" and "a||b" each have an empty item; an empty list has no items and passes.
    return !list.empty() &&
           (list.front() == '|' || list.back() == '|' || list.find("||") != std::string::npos);
}

} // namespace

// Adds the value 4 to the default flags when both the ending and the stem rule contain a comma: a
// default of 1 with "a,b" and "x,y" gives 5, but with "a,b" and "xy" it stays 1. Bits set in the
// default are never removed.
std::uint8_t ComputedEndingFlags(std::uint8_t defaultFlags, const std::string& text,
                                 const std::string& stemRule) {
    constexpr std::uint8_t kTwoPartFlags = 4;
    const bool two_part =
        text.find(',') != std::string::npos && stemRule.find(',') != std::string::npos;
    return static_cast<std::uint8_t>(defaultFlags | (two_part ? kTwoPartFlags : 0));
}

// Counts the elements of a rule after its first ':', or of the whole rule without one. "x:-en"
// gives 2, and so does "-@ab", because '@' and the character after it are one element. After '!'
// each character counts by itself, so "!@ab" gives 3. A body that starts with none of '!', '-' and
// '=' gives 0.
std::uint8_t ComputedSuffixLength(const std::string& ruleText) {
    const std::size_t colon = ruleText.find(':');
    const std::string body = colon == std::string::npos ? ruleText : ruleText.substr(colon + 1);
    if (body.empty()) {
        return 0;
    }
    if (body[0] == '!') {
        return static_cast<std::uint8_t>(body.size() - 1);
    }
    if (body[0] != '-' && body[0] != '=') {
        return 0;
    }
    std::uint8_t elements = 0;
    // An '@' that ends the rule still counts as one element; the double step past the end only
    // stops the loop.
    for (std::size_t i = 1; i < body.size(); i += body[i] == '@' ? 2 : 1) {
        ++elements;
    }
    return elements;
}

// Returns false so that a check can end with "return Fail(...)". AddLine and Finish know a failure
// by error_ not being empty, so the message must never be empty.
bool CTableSourceParser::Fail(std::string message) {
    error_ = std::move(message);
    return false;
}

bool CTableSourceParser::AddLine(const std::string& line) {
    // After an error no further line is counted, so line_number_ stays at the line that failed.
    if (!error_.empty()) {
        return false;
    }
    ++line_number_;
    std::vector<Token> tokens;
    std::string error;
    if (!Tokenize(line, tokens, error)) {
        return Fail(error);
    }
    // Blank and comment lines are counted but reach no statement, so they do not end the class
    // above them.
    if (tokens.empty()) {
        return true;
    }
    // A token was found, so the line is not empty and line[0] exists.
    return Statement(tokens, IsBlank(line[0]));
}

bool CTableSourceParser::Finish() {
    if (!error_.empty()) {
        return false;
    }
    // A source made of blank lines and comments alone gets this far without an error.
    if (source_.language == 0) {
        return Fail("the source names no language (\"language <Stem>\")");
    }
    return true;
}

bool CTableSourceParser::Statement(const std::vector<Token>& tokens, bool indented) {
    const Token& keyword = tokens[0];
    const std::size_t count = tokens.size();
    if (source_.language == 0 && !keyword.Is("language")) {
        return Fail("the first statement must be \"language <Stem>\"");
    }
    if (indented) {
        if (current_class_ < 0) {
            return Fail("an indented line must follow a class");
        }
        return ClassMember(tokens);
    }
    // An unindented statement closes the open class, and only a class statement opens one again,
    // so an indented line after a "flags" line is refused.
    current_class_ = -1;
    // This helper and the next read tokens[1] and tokens[2], so each statement must check its
    // token count before calling them.
    auto part_of_speech = [this, &tokens](std::uint8_t& code) {
        return PartOfSpeechOf(tokens[1], code) ||
               Fail("unknown part of speech " + Quoted(tokens[1].text));
    };
    auto tag = [this, &tokens](std::uint8_t& value) {
        std::uint32_t number = 0;
        if (!ParseNumber(tokens[2].text, 1, 254, number)) {
            return Fail("tag " + Quoted(tokens[2].text) + " outside 1 to 254");
        }
        value = static_cast<std::uint8_t>(number);
        return true;
    };
    const bool slots = keyword.Is("paradigm");
    // A paradigm line is left to ParseParadigm, which allows flags on the slots but not before
    // them.
    if (!slots &&
        std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return t.has_flags; })) {
        return Fail(kMisplacedFlags);
    }

    if (keyword.Is("language")) {
        if (count != 2) {
            return Fail("expected \"language <Stem>\"");
        }
        if (source_.language != 0) {
            return Fail("the language is given twice");
        }
        for (const CLanguageInfo& info : LanguageTable()) {
            if (info.file_stem == tokens[1].text.c_str()) {
                source_.language = info.code;
                // ApplyModelWords puts errors that belong to no class line, such as a missing
                // fixed class, at this line.
                source_.language_line = line_number_;
                return true;
            }
        }
        return Fail("unknown language " + Quoted(tokens[1].text) +
                    " (English, Spanish, French, German, Italian, Portug)");
    }
    if (keyword.Is("labels")) {
        std::uint8_t code = 0;
        if (count != 3) {
            return Fail("expected \"labels <PoS> \\\"<list>\\\"\"");
        }
        if (!part_of_speech(code)) {
            return false;
        }
        const std::string& list = tokens[2].text;
        if (!source_.labels[code].empty()) {
            return Fail("labels of " + tokens[1].text + " given twice");
        }
        if (list.size() > kLongestLabelList) {
            return Fail("label list longer than 125 characters");
        }
        if (HasEmptyItem(list)) {
            return Fail("label list with an empty item");
        }
        source_.labels[code] = list;
        return true;
    }
    if (keyword.Is("flags")) {
        std::uint32_t flags = 0;
        if (count != 2 || !ParseNumber(tokens[1].text, 0, 255, flags)) {
            return Fail("expected \"flags <n>\" with n from 0 to 255");
        }
        // Zero is a valid value, so a separate mark has to tell whether the statement was given.
        if (source_.has_default_flags) {
            return Fail("the default flags are given twice");
        }
        source_.has_default_flags = true;
        source_.default_flags = static_cast<std::uint8_t>(flags);
        return true;
    }
    if (keyword.Is("paradigm")) {
        CSourceParadigm paradigm;
        // "0" and "-" cannot be names because the group lines of a class read them as marks.
        if (count < 2 || tokens[1].quoted || tokens[1].has_flags || tokens[1].text == "0" ||
            tokens[1].text == "-") {
            return Fail("expected \"paradigm <name> [< <parent>] stem <rule> : <6 slots>\"");
        }
        paradigm.name = tokens[1].text;
        const bool taken =
            std::any_of(source_.paradigms.begin(), source_.paradigms.end(),
                        [&paradigm](const CSourceParadigm& p) { return p.name == paradigm.name; });
        if (taken) {
            return Fail("paradigm " + Quoted(paradigm.name) + " defined twice");
        }
        if (!ParseParadigm(tokens, 2, paradigm)) {
            return false;
        }
        source_.paradigms.push_back(std::move(paradigm));
        return true;
    }
    if (keyword.Is("ending")) {
        CSourceEndingLine ending;
        std::uint32_t flags = 0;
        // Valid lines have four tokens, as in "ending en stem x", or six with "flags 4" added.
        const bool with_flags = count == 6 && tokens[4].Is("flags");
        if ((count != 4 && !with_flags) || !tokens[2].Is("stem") ||
            (with_flags && !ParseNumber(tokens[5].text, 0, 255, flags))) {
            return Fail("expected \"ending <text> stem <rule> [flags <n>]\"");
        }
        ending.ending.text = tokens[1].text;
        // Keeps an omitted flags part apart from an explicit "flags 0", as both leave the value 0.
        ending.ending.has_flags = with_flags;
        ending.ending.flags = static_cast<std::uint8_t>(flags);
        ending.stem_rule = tokens[3].text;
        ending.line = line_number_;
        if (ending.ending.text.size() > kLongestTableText ||
            ending.stem_rule.size() > kLongestTableText) {
            return Fail("text longer than 15 characters");
        }
        source_.endings.push_back(std::move(ending));
        return true;
    }
    if (keyword.Is("class")) {
        CSourceClass added;
        if (count != 4) {
            return Fail("expected \"class <PoS> <tag> <model>\"");
        }
        if (!part_of_speech(added.part_of_speech) || !tag(added.tag)) {
            return false;
        }
        for (const CSourceClass& other : source_.classes) {
            if (other.part_of_speech == added.part_of_speech && other.tag == added.tag) {
                return Fail("class " + tokens[1].text + " " + tokens[2].text + " defined twice");
            }
        }
        added.model = tokens[3].text;
        added.line = line_number_;
        source_.classes.push_back(std::move(added));
        // An index is kept rather than a pointer, because adding a class can move the others in
        // memory.
        current_class_ = static_cast<std::int32_t>(source_.classes.size() - 1);
        return true;
    }
    // A rule at this level names its class itself, and the parser does not check that the class is
    // defined. Under a class line, ClassMember takes the part of speech and tag from the class
    // instead.
    if (keyword.Is("rule")) {
        CSourceRule rule;
        if ((count != 4 && count != 6) || (count == 6 && !tokens[4].Is("len"))) {
            return Fail("expected \"rule <PoS> <tag> <text> [len <n>]\"");
        }
        if (!part_of_speech(rule.part_of_speech) || !tag(rule.tag)) {
            return false;
        }
        return AddRule(rule, tokens, 3);
    }
    if (keyword.Is("mod")) {
        CSourceMod mod;
        if (count != 5) {
            return Fail("expected \"mod <PoS> <tag> \\\"<label>\\\" \\\"<condition>\\\"\"");
        }
        if (!part_of_speech(mod.part_of_speech) || !tag(mod.tag)) {
            return false;
        }
        return AddMod(mod, tokens, 3);
    }
    return Fail("unknown statement " + Quoted(keyword.text));
}

// Parses what follows the name or the group keyword, from token `at` on. For "paradigm p stem x :
// a b c d e f" that is token 2, and the line must have 2 + 3 + 6 = 11 tokens; "< q" after the name
// moves `at` to 4 and the count to 13. The parent is stored by name and not looked up here.
bool CTableSourceParser::ParseParadigm(const std::vector<Token>& tokens, std::size_t at,
                                       CSourceParadigm& paradigm) {
    const char* expected = "expected \"[< <parent>] stem <rule> : <6 slots>\" after the name";
    // With 11 tokens and 6 slots this is 5, the first slot. With fewer tokens than slots the
    // unsigned difference wraps to a huge value, and std::min falls back to the token count, so
    // the range stays within the tokens.
    const std::size_t first_slot = std::min(tokens.size(), tokens.size() - paradigm.slots.size());
    if (std::any_of(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(first_slot),
                    [](const Token& t) { return t.has_flags; })) {
        return Fail(kMisplacedFlags);
    }
    if (at < tokens.size() && tokens[at].Is("<")) {
        if (at + 1 >= tokens.size() || tokens[at + 1].quoted) {
            return Fail(expected);
        }
        paradigm.parent = tokens[at + 1].text;
        at += 2;
    }
    if (at + 2 >= tokens.size() || !tokens[at].Is("stem") || !tokens[at + 2].Is(":") ||
        tokens.size() != at + 3 + paradigm.slots.size()) {
        return Fail(expected);
    }
    paradigm.stem_rule = tokens[at + 1].text;
    if (paradigm.stem_rule.size() > kLongestTableText) {
        return Fail("stem rule " + Quoted(paradigm.stem_rule) + " longer than 15 characters");
    }
    at += 3;
    for (CSourceParadigm::Slot& slot : paradigm.slots) {
        const Token& token = tokens[at++];
        // Only a bare "-" leaves the slot absent. In quotes or after a flags prefix it is an
        // ending with that text.
        if (token.Is("-")) {
            continue;
        }
        if (token.text.size() > kLongestTableText) {
            return Fail("ending " + Quoted(token.text) + " longer than 15 characters");
        }
        slot.present = true;
        slot.ending = CSourceEnding{token.text, token.has_flags, token.flags};
    }
    paradigm.line = line_number_;
    return true;
}

bool CTableSourceParser::AddRule(CSourceRule& rule, const std::vector<Token>& tokens,
                                 std::size_t at) {
    rule.text = tokens[at].text;
    if (rule.text.size() > kLongestRuleText) {
        return Fail("rule " + Quoted(rule.text) + " longer than 11 characters");
    }
    // A token after the text is the word "len"; the callers have checked it and the token count,
    // so tokens[at + 2] exists.
    if (at + 1 < tokens.size()) {
        std::uint32_t length = 0;
        if (!ParseNumber(tokens[at + 2].text, 0, 255, length)) {
            return Fail("expected \"len <n>\" with n from 0 to 255");
        }
        rule.has_length = true;
        rule.length = static_cast<std::uint8_t>(length);
    }
    rule.line = line_number_;
    source_.rules.push_back(std::move(rule));
    return true;
}

bool CTableSourceParser::AddMod(CSourceMod& mod, const std::vector<Token>& tokens, std::size_t at) {
    mod.label = tokens[at].text;
    mod.condition = tokens[at + 1].text;
    if (mod.label.size() > kLongestRecordText) {
        return Fail("label " + Quoted(mod.label) + " longer than 21 characters");
    }
    if (mod.condition.size() > kLongestCondition) {
        return Fail("condition " + Quoted(mod.condition) + " longer than 29 characters");
    }
    // The limit covers the whole source, counting records under classes and those on their own
    // together.
    if (source_.mods.size() >= kMostCodedStringRecords) {
        return Fail("more than 585 coded-string records");
    }
    mod.line = line_number_;
    source_.mods.push_back(std::move(mod));
    return true;
}

// Marks a group of the open class as given and returns its entry, or null with the error set.
// Naming g3 first grows the list to three entries, of which 1 and 2 stay not given. The pointer
// holds only until the list grows again.
CSourceGroup* CTableSourceParser::GiveGroup(std::uint32_t group) {
    CSourceClass& owner = source_.classes[static_cast<std::size_t>(current_class_)];
    if (owner.groups.size() < group) {
        owner.groups.resize(group);
    }
    CSourceGroup& entry = owner.groups[group - 1];
    if (entry.given) {
        Fail("group " + std::to_string(group) + " given twice");
        return nullptr;
    }
    entry.given = true;
    return &entry;
}

bool CTableSourceParser::ClassMember(const std::vector<Token>& tokens) {
    CSourceClass& owner = source_.classes[static_cast<std::size_t>(current_class_)];
    const Token& keyword = tokens[0];
    const std::size_t count = tokens.size();
    // A bare word of two or more characters that starts with g, other than "groups", is taken as a
    // group line, so a misspelt "gruops" is reported as a wrong group number.
    const bool group_line = !keyword.quoted && keyword.text.size() > 1 && keyword.text[0] == 'g' &&
                            keyword.text != "groups";
    if (!group_line &&
        std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return t.has_flags; })) {
        return Fail(kMisplacedFlags);
    }
    auto set_group = [this](std::uint32_t group, const Token& token) {
        CSourceGroup* entry = GiveGroup(group);
        if (entry == nullptr) {
            return false;
        }
        if (token.Is("0")) {
            entry->kind = CSourceGroup::kNone;
        } else if (!token.Is("-")) {
            // A "-" sets no kind, but GiveGroup has already marked the group as given, so a later
            // line for the same group is refused.
            entry->kind = CSourceGroup::kParadigm;
            entry->paradigm = token.text;
        }
        return true;
    };

    if (keyword.Is("groups")) {
        if (count < 2 || count - 1 > kFormGroupLimit) {
            return Fail("expected \"groups <p1> ... <pn>\" with 1 to 24 groups");
        }
        // Token 0 is the keyword, so a token's index is its group number: "groups a b" sets groups
        // 1 and 2.
        for (std::uint32_t group = 1; group < count; ++group) {
            if (!set_group(group, tokens[group])) {
                return false;
            }
        }
        return true;
    }
    std::uint32_t group = 0;
    if (group_line) {
        if (!ParseNumber(keyword.text.substr(1), 1, kFormGroupLimit, group)) {
            return Fail("no group " + Quoted(keyword.text) + ": groups are g1 to g24");
        }
        // Two tokens refer to a paradigm by name; a longer line defines one in place.
        if (count == 2) {
            return !tokens[1].quoted ? set_group(group, tokens[1])
                                     : Fail("expected \"g<n> <paradigm>\"");
        }
        CSourceParadigm paradigm;
        if (!ParseParadigm(tokens, 1, paradigm)) {
            return false;
        }
        CSourceGroup* entry = GiveGroup(group);
        if (entry == nullptr) {
            return false;
        }
        entry->kind = CSourceGroup::kParadigm;
        // The paradigm is appended just below, so its index is the size of the list before that.
        // An index stays right when the list grows and moves its elements.
        entry->inline_paradigm = static_cast<std::int32_t>(source_.paradigms.size());
        source_.paradigms.push_back(std::move(paradigm));
        return true;
    }
    if (keyword.Is("attrs")) {
        if (count < 2) {
            return Fail("expected \"attrs <cell>=<value> ...\"");
        }
        for (std::size_t i = 1; i < count; ++i) {
            const std::string& text = tokens[i].text;
            const std::size_t equals = text.find('=');
            std::uint32_t cell = 0;
            std::uint32_t value = 0;
            if (equals == std::string::npos ||
                !ParseNumber(text.substr(0, equals), 0, kAttributeCellCount - 1, cell) ||
                !ParseNumber(text.substr(equals + 1), 0, 255, value)) {
                return Fail("expected \"<cell>=<value>\" with a cell from 0 to 24 and a value "
                            "from 0 to 255, not " +
                            Quoted(text));
            }
            // Several attrs lines add up, and the last value for a cell wins: "3=5 3=7" leaves 7
            // in cell 3.
            owner.cells[cell] = static_cast<std::uint8_t>(value);
        }
        // This mark keeps ApplyModelWords from replacing the cells with computed ones.
        owner.has_attrs = true;
        return true;
    }
    if (keyword.Is("rule")) {
        if ((count != 2 && count != 4) || (count == 4 && !tokens[2].Is("len"))) {
            return Fail("expected \"rule <text> [len <n>]\"");
        }
        CSourceRule rule;
        rule.part_of_speech = owner.part_of_speech;
        rule.tag = owner.tag;
        return AddRule(rule, tokens, 1);
    }
    if (keyword.Is("mod")) {
        if (count != 3) {
            return Fail("expected \"mod \\\"<label>\\\" \\\"<condition>\\\"\"");
        }
        CSourceMod mod;
        mod.part_of_speech = owner.part_of_speech;
        mod.tag = owner.tag;
        return AddMod(mod, tokens, 1);
    }
    return Fail("unknown class line " + Quoted(keyword.text));
}
