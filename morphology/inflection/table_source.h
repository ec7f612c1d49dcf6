#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "morphology/inflection/inflection_table_format.h"

// The readable source of a language's inflection tables and coded string
// table, as the table compiler (morphology/inflection/table_compiler.h)
// reads it. Texts are Windows-1252.

// An ending as a paradigm slot or an analysis-only ending gives it.
struct CSourceEnding {
    std::string text;
    // Set when the source gives the ending's flags; otherwise they are
    // computed.
    bool has_flags = false;
    std::uint8_t flags = 0;
};

// A paradigm: a named one, or one written inline in a class (empty name).
struct CSourceParadigm {
    std::string name;
    // Empty when the paradigm has no parent.
    std::string parent;
    std::string stem_rule;
    // Slots of forms 1 to 6; an empty slot has `present` clear.
    struct Slot {
        bool present = false;
        CSourceEnding ending;
    };
    std::array<Slot, 6> slots;
    std::int32_t line = 0;
};

// What a class gives for one group.
struct CSourceGroup {
    enum Kind : std::uint8_t {
        kAbsent,   // not given, or "-": the form does not exist (255)
        kNone,     // "0": the group has no paradigm (0)
        kParadigm, // a paradigm by name, or the inline paradigm `inline_paradigm`
    };
    Kind kind = kAbsent;
    // Set when the class names the group ("-" included).
    bool given = false;
    std::string paradigm;
    // Index into CTableSource::paradigms of an inline paradigm; -1 otherwise.
    std::int32_t inline_paradigm = -1;
};

struct CSourceClass {
    std::uint8_t part_of_speech = 0;
    std::uint8_t tag = 0;
    std::string model;
    // Group g at index g - 1; groups past the end are absent.
    std::vector<CSourceGroup> groups;
    // Set by an "attrs" line: the record is then `cells` as given, not the
    // one computed from the model word.
    bool has_attrs = false;
    std::array<std::uint8_t, kAttributeCellCount> cells{};
    std::int32_t line = 0;
};

// A spelling rule: words of the part of speech that match `text` get `tag`.
struct CSourceRule {
    std::uint8_t part_of_speech = 0;
    std::uint8_t tag = 0;
    std::string text;
    // Set when the source gives the suffix length; otherwise it is computed.
    bool has_length = false;
    std::uint8_t length = 0;
    std::int32_t line = 0;
};

// A coded-string record of the class (part_of_speech, tag).
struct CSourceMod {
    std::uint8_t part_of_speech = 0;
    std::uint8_t tag = 0;
    std::string label;
    std::string condition;
    std::int32_t line = 0;
};

// An analysis-only ending record.
struct CSourceEndingLine {
    CSourceEnding ending;
    std::string stem_rule;
    std::int32_t line = 0;
};

struct CTableSource {
    std::int32_t language = 0;
    // The line of the "language" statement.
    std::int32_t language_line = 0;
    std::array<std::string, kHeaderRowCount> labels;
    bool has_default_flags = false;
    std::uint8_t default_flags = 0;
    // In the order of definition, inline paradigms included.
    std::vector<CSourceParadigm> paradigms;
    std::vector<CSourceEndingLine> endings;
    std::vector<CSourceClass> classes;
    // In file order.
    std::vector<CSourceRule> rules;
    std::vector<CSourceMod> mods;
};

// The flags of an ending record whose source gives none: the default flags,
// with 4 added when both the text and the stem rule hold a ',' (an ending of
// two parts).
std::uint8_t ComputedEndingFlags(std::uint8_t defaultFlags, const std::string& text,
                                 const std::string& stemRule);

// The suffix length of a spelling rule whose source gives none: the element
// count of a "-" or "=" pattern ("@" and its class letter are one element),
// the word's length for "!", 0 for ">" and any other text. A condition
// before a ':' does not count.
std::uint8_t ComputedSuffixLength(const std::string& ruleText);

// Reads source lines into a CTableSource, one statement per line.
class CTableSourceParser {
public:
    // A token of a source line.
    struct Token;

    // Adds the next line (Windows-1252, without its line end). False, with
    // GetError telling why, when the line is not a valid statement; the
    // parser then takes no more lines.
    bool AddLine(const std::string& line);
    // Ends the source; false when it never named its language.
    bool Finish();

    const CTableSource& GetSource() const { return source_; }
    const std::string& GetError() const { return error_; }
    // The number of the line last added (1 for the first).
    std::int32_t GetLineNumber() const { return line_number_; }

private:
    bool Statement(const std::vector<Token>& tokens, bool indented);
    bool ClassMember(const std::vector<Token>& tokens);
    // Reads "[< <parent>] stem <rule> : <6 slots>" from tokens[at] on.
    bool ParseParadigm(const std::vector<Token>& tokens, std::size_t at, CSourceParadigm& paradigm);
    // Complete a rule or a coded-string record from tokens[at] on and add
    // it.
    bool AddRule(CSourceRule& rule, const std::vector<Token>& tokens, std::size_t at);
    bool AddMod(CSourceMod& mod, const std::vector<Token>& tokens, std::size_t at);
    // Sets GetError; returns false.
    bool Fail(std::string message);
    // The group `group` of the current class, marked as given; null (with
    // the error set) when it was given before.
    CSourceGroup* GiveGroup(std::uint32_t group);

    CTableSource source_;
    std::string error_;
    std::int32_t line_number_ = 0;
    // The class that indented lines belong to; -1 outside a class.
    std::int32_t current_class_ = -1;
};
