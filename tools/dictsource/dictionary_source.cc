/*
 * Turns the lines of a readable dictionary source into headwords with their senses, stopping at
 * the first fault. Each line is skipped, taken as a header line or split at its tabs into an
 * entry, and an entry's fields are checked from left to right before anything of it is stored.
 * Header lines fill the languages and the description, which must be complete before the first
 * entry is accepted. Senses of one headword are gathered through an index from its text to its
 * position. Two lookups stand beside the parser: one names parts of speech, the other finds the
 * word that a translation stands on.
 */
#include "tools/dictsource/dictionary_source.h"

#include <cstdlib>
#include <unordered_map>

#include "core/dyn_string.h"
#include "core/language_table.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// Four fields are required and three may follow. Entry reads the optional ones by position and
// spells out the layout in its message, so a change here must be carried through there.
constexpr std::size_t kLeastFields = 4;
constexpr std::size_t kMostFields = 7;

// A carriage return counts as a blank, so a line holding nothing else is skipped like an empty
// one.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// `end` is one past the last character kept. Text of blanks alone moves `start` up to `end` and
// gives an empty string.
std::string Trimmed(const std::string& text) {
    std::size_t start = 0;
    std::size_t end = text.size();
    while (start < end && IsBlank(text[start])) {
        ++start;
    }
    while (end > start && IsBlank(text[end - 1])) {
        --end;
    }
    return text.substr(start, end - start);
}

// Splits at every tab, so two tabs in a row give an empty field, which is how a sense leaves its
// tag out. A line without tabs gives one field, and a tab at the end adds an empty last one.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        // Without a further tab the length is npos, which takes the rest of the line.
        fields.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
        if (tab == std::string::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The internal code of a language's English name; 0 for none.
std::int32_t LanguageNamed(const std::string& name) {
    for (const CLanguageInfo& language : LanguageTable()) {
        if (language.name == name.c_str()) {
            return language.code;
        }
    }
    return 0;
}

bool ParseTag(const std::string& text, std::uint8_t& tag) {
    if (text.empty()) {
        tag = 0;
        return true;
    }
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    // The first character must be a digit because strtol would also take blanks or a sign; "+5" is
    // refused here, and "12a" because `end` stops at the "a". A number too large for long comes
    // back as its limit and fails the range check. A written 0 is refused too, since 0 stands for
    // an empty field.
    if (text[0] < '0' || text[0] > '9' || *end != '\0' || number < 1 || number > 255) {
        return false;
    }
    tag = static_cast<std::uint8_t>(number);
    return true;
}

// Plain ranges keep the test independent of the locale; accented letters are refused.
bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// One blank-separated piece of the specifications field: one or more
// "+Name" or "+Name=values" joined without blanks.
bool IsSpecification(const std::string& piece) {
    // At the top of each turn `at` must stand on a "+". In "+Feminine+BeforeNoun" the name ends at
    // the second "+", where the next turn begins. "+Name=" fails for want of values, and values
    // run up to the next "+", so they cannot contain one.
    std::size_t at = 0;
    while (at < piece.size()) {
        if (piece[at] != '+') {
            return false;
        }
        const std::size_t name = ++at;
        while (at < piece.size() && IsNameCharacter(piece[at])) {
            ++at;
        }
        if (at == name) {
            return false;
        }
        if (at < piece.size() && piece[at] == '=') {
            const std::size_t values = ++at;
            while (at < piece.size() && piece[at] != '+') {
                ++at;
            }
            if (at == values) {
                return false;
            }
        }
    }
    return !piece.empty();
}

// The specifications field joined into the text form; false, with the
// piece in `bad`, when a piece is malformed.
bool JoinSpecifications(const std::string& field, std::string& joined, std::string& bad) {
    joined.clear();
    std::size_t start = 0;
    while (start < field.size()) {
        if (field[start] == ' ') {
            ++start;
            continue;
        }
        // Without a further blank, find gives npos and the minimum makes the piece run to the end
        // of the field. "+Feminine +BeforeNoun" is thus checked as two pieces and joined as
        // "+Feminine+BeforeNoun".
        const std::size_t end = std::min(field.find(' ', start), field.size());
        const std::string piece = field.substr(start, end - start);
        if (!IsSpecification(piece)) {
            bad = piece;
            return false;
        }
        joined += piece;
        start = end;
    }
    return true;
}

// Takes the lines in file order through Line, then Finish once, and is done at the first false. It
// writes straight into the caller's source and error, which must outlive it.
class SourceParser {
public:
    SourceParser(DictionarySource& source, DictionarySourceError& error)
        : source_(source), error_(error) {}

    bool Line(std::int32_t line, const std::string& text) {
        // The blank test comes first, so text[0] is read only from a line that has characters. "#"
        // marks a comment only in the first column.
        if (Trimmed(text).empty() || text[0] == '#') {
            return true;
        }
        // A header line has a colon, no tab and no entry before it. Once a headword is stored,
        // "source: English" goes to Entry and fails there as a line of one field.
        if (text.find('\t') == std::string::npos && source_.headwords.empty() &&
            text.find(':') != std::string::npos) {
            return Header(line, text);
        }
        return Entry(line, Fields(text));
    }

    // A missing header is reported on the line after the last one, and before the lack of entries,
    // so an empty file fails for its header.
    bool Finish(std::int32_t lines) {
        if (!HeaderComplete(lines + 1)) {
            return false;
        }
        if (source_.headwords.empty()) {
            return Fail(0, "the source holds no entry");
        }
        return true;
    }

private:
    // Returns false so that a check can record its fault and leave in one statement.
    bool Fail(std::int32_t line, const std::string& message) {
        error_.line = line;
        error_.message = message;
        return false;
    }

    bool Header(std::int32_t line, const std::string& text) {
        // Only the first colon separates, so a description may contain others. A key given again
        // replaces the earlier value.
        const std::size_t colon = text.find(':');
        const std::string key = Trimmed(text.substr(0, colon));
        const std::string value = Trimmed(text.substr(colon + 1));
        if (value.empty()) {
            return Fail(line, "the header line " + Quoted(key) + " has no value");
        }
        if (key == "description") {
            source_.description = value;
            return true;
        }
        if (key != "source" && key != "target") {
            return Fail(line, Quoted(key) +
                                  " is no header key (source, target, description) and the line "
                                  "is no entry");
        }
        const std::int32_t language = LanguageNamed(value);
        if (language == 0) {
            return Fail(line, Quoted(value) + " is no language (English, Spanish, French, "
                                              "German, Italian, Portuguese)");
        }
        (key == "source" ? source_.sourceLanguage : source_.targetLanguage) = language;
        return true;
    }

    // A language code of 0 means not yet given; Header never stores 0, because it refuses names
    // that LanguageNamed does not find.
    bool HeaderComplete(std::int32_t line) {
        if (source_.sourceLanguage == 0 || source_.targetLanguage == 0 ||
            source_.description.empty()) {
            return Fail(line, "the header before the first entry must give source, target and "
                              "description");
        }
        if (source_.sourceLanguage == source_.targetLanguage) {
            return Fail(line, "source and target are the same language");
        }
        return true;
    }

    bool Entry(std::int32_t line, const std::vector<std::string>& fields) {
        if (source_.headwords.empty() && !HeaderComplete(line)) {
            return false;
        }
        if (fields.size() < kLeastFields || fields.size() > kMostFields) {
            return Fail(line, "the line has " + std::to_string(fields.size()) +
                                  " fields; an entry has headword, part of speech, tag and "
                                  "translation, then optionally specifications, phrase and note, "
                                  "separated by one tab each");
        }
        const std::string& headword = fields[0];
        // Unlike the other fields, the headword is refused rather than trimmed when blanks
        // surround it.
        if (headword.empty() || Trimmed(headword) != headword) {
            return Fail(line, "the headword is empty or has blanks at an end");
        }
        if (headword.size() > kMaxHeadwordLength) {
            return Fail(line, "the headword is longer than " + std::to_string(kMaxHeadwordLength) +
                                  " characters");
        }
        DictionarySource::Sense sense;
        sense.line = line;
        sense.partOfSpeech = PartOfSpeechNamed(Trimmed(fields[1]));
        if (sense.partOfSpeech == kPosUnknown) {
            return Fail(line, Quoted(fields[1]) + " is no part of speech");
        }
        if (!ParseTag(Trimmed(fields[2]), sense.tag)) {
            return Fail(line, "the tag " + Quoted(fields[2]) +
                                  " is no number from 1 to 255 (empty: the spelling rules "
                                  "choose)");
        }
        sense.translation = Trimmed(fields[3]);
        if (sense.translation.empty()) {
            return Fail(line, "the translation is empty");
        }
        std::string bad;
        if (fields.size() > 4 && !JoinSpecifications(fields[4], sense.specifications, bad)) {
            return Fail(line, "the specification " + Quoted(bad) +
                                  " is not \"+\" and a name, optionally with \"=\" and values");
        }
        sense.phrase = fields.size() > 5 ? Trimmed(fields[5]) : std::string();
        sense.note = fields.size() > 6 ? Trimmed(fields[6]) : std::string();
        // Reached only when every field has passed, so a faulty line leaves no headword without
        // senses.
        Add(headword, std::move(sense));
        return true;
    }

    void Add(const std::string& headword, DictionarySource::Sense sense) {
        // The size before the append is the position the new headword will take. For a known
        // headword try_emplace keeps the old position, so a later sense joins the earlier ones.
        // Texts must match exactly: "Haus" and "haus" are two headwords.
        const auto [place, added] = index_.try_emplace(headword, source_.headwords.size());
        if (added) {
            source_.headwords.push_back({headword, {}});
        }
        source_.headwords[place->second].senses.push_back(std::move(sense));
    }

    DictionarySource& source_;
    DictionarySourceError& error_;
    // Headword text to its position in source_.headwords. Positions stay valid as the vector
    // grows, provided headwords are only appended.
    std::unordered_map<std::string, std::size_t> index_;
};

} // namespace

bool ParseDictionarySource(const std::vector<std::string>& lines, DictionarySource& source,
                           DictionarySourceError& error) {
    // Drops whatever the caller's source held. After a failure it keeps the entries read before
    // the fault, so only a true result makes it usable.
    source = DictionarySource();
    SourceParser parser(source, error);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!parser.Line(static_cast<std::int32_t>(i + 1), lines[i])) {
            return false;
        }
    }
    return parser.Finish(static_cast<std::int32_t>(lines.size()));
}

// The tag is tried first, then the display name, which must match exactly. Records without a
// display name are passed over, since a string cannot be compared with a null pointer.
std::uint8_t PartOfSpeechNamed(const std::string& name) {
    CDynString tag(name.c_str());
    const std::uint8_t code = PosCodeFromTagName(tag);
    if (code != kPosUnknown) {
        return code;
    }
    for (const CPartOfSpeechInfo& record : PartOfSpeechTable()) {
        if (record.englishName != nullptr && name == record.englishName) {
            return record.code;
        }
    }
    return kPosUnknown;
}

std::string TranslationHead(const std::string& translation) {
    if (translation.empty() || translation[0] == '@') {
        return std::string();
    }
    const std::size_t star = translation.find('*');
    if (star == std::string::npos) {
        return translation;
    }
    // The word starts after the last blank before the star: in "casa de campo*" the star is at 13
    // and the blank at 7, giving the five characters of "campo" from 8. Without such a blank it
    // starts at 0. Only the first star counts.
    const std::size_t blank = translation.find_last_of(' ', star);
    return translation.substr(blank == std::string::npos ? 0 : blank + 1,
                              star - (blank == std::string::npos ? 0 : blank + 1));
}
