#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The readable source of a dictionary (format in data/dictionaries/
// README.md): a header of "key: value" lines naming the two languages and
// the description, then one sense a line, its fields separated by one tab
// each:
//
//   headword  part of speech  tag  translation  [specifications [phrase [note]]]
//
// Lines starting with "#" and blank lines are skipped. The senses of one
// headword are gathered wherever they stand in the file.
struct DictionarySource {
    struct Sense {
        // The line of the source, counted from 1, and the file it stands in
        // (set by ReadDictionarySource; empty from ParseDictionarySource).
        std::int32_t line = 0;
        std::string file;
        std::uint8_t partOfSpeech = 0;
        // 0 when the field was empty (the spelling rules choose the class);
        // 1 to 255 as written.
        std::uint8_t tag = 0;
        std::string translation;
        // The specifications in the text form of an attribute-specification
        // list: "+Feminine+BeforeNoun".
        std::string specifications;
        std::string phrase;
        std::string note;
    };
    struct Headword {
        std::string text;
        // In the order of the file.
        std::vector<Sense> senses;
    };

    // Internal language codes (1000 to 1005).
    std::int32_t sourceLanguage = 0;
    std::int32_t targetLanguage = 0;
    std::string description;
    // In the order of their first sense.
    std::vector<Headword> headwords;
};

// What is wrong with a source, and where: `line` counted from 1, 0 for the
// file as a whole.
struct DictionarySourceError {
    std::int32_t line = 0;
    std::string message;
};

// The longest headword the dictionaries key.
constexpr std::size_t kMaxHeadwordLength = 40;

// Reads the source's lines, already in the engine's text (Windows-1252,
// without line ends). False, with `error` telling the line and the fault,
// for the first of: a header line that is no "source", "target" or
// "description" with a value, or that follows an entry; a language that is
// none of the six, or the same on both sides; a header without all three
// keys; a line of fewer than four or more than seven fields; an empty
// headword, one longer than kMaxHeadwordLength or with blanks at either
// end; a part of speech that is neither a tag ("Noun", "Adj.") nor a
// display name ("Adjective") of the table, or names no part of speech; a
// tag that is not a number from 1 to 255; an empty translation; a
// specification that is not "+" and a name made of letters, digits and
// underscores, optionally followed by "=" and values; a file without
// entries.
bool ParseDictionarySource(const std::vector<std::string>& lines, DictionarySource& source,
                           DictionarySourceError& error);

// The code of a part of speech named by its four-letter tag (in any case,
// blanks at the ends aside: "Noun", "adj.") or its display name
// ("Adjective"); 0 for none.
std::uint8_t PartOfSpeechNamed(const std::string& name);

// The target headword that a translation text stands on: the word that
// "*" follows ("oficina" of "oficina* de correos"), else the whole text;
// empty for an "@" reference, which names a headword of the source side.
std::string TranslationHead(const std::string& translation);
