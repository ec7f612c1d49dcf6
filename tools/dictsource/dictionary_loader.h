#pragma once

#include <cstdint>
#include <string>

// Where loading a dictionary source failed: the file (the source, the
// tables or the dictionary), the source line (0 when the fault is not on a
// line) and what is wrong.
struct DictionaryLoadError {
    std::string file;
    std::int32_t line = 0;
    std::string message;

    // "file:line: message", or "file: message" without a line.
    std::string Text() const;
};

struct DictionarySource;

// Reads and parses the readable source `source` (a path in the system's
// text; the file UTF-8): false, with `error` naming the file and the line,
// when it cannot be read, holds a line that Windows-1252 cannot hold or
// fails ParseDictionarySource. A source that is a directory is the
// dictionary of every "*.txt" file in it, read in name order, each with the
// same header: a file whose header differs from the first file's, and a
// headword given in two files (the error names both places), are refused.
// Each sense keeps its file and line.
bool ReadDictionarySource(const std::string& source, DictionarySource& parsed,
                          DictionaryLoadError& error);

// Reads, parses and checks the readable source `source` as
// LoadDictionarySource does before it writes anything, with the inflection
// tables of the source's language read from `tablesDirectory`: true, with
// `parsed` holding the source, when LoadDictionarySource would go on to
// build; false with `error` otherwise.
bool CheckDictionarySource(const std::string& source, const std::string& tablesDirectory,
                           DictionarySource& parsed, DictionaryLoadError& error);

// Builds the current-format dictionary `dictionary` (a path without
// extension, as the dictionary store takes it: its container is
// `dictionary`".CDS") from the readable source `source` (format in
// data/dictionaries/README.md), with the inflection tables of the source's
// language read from `tablesDirectory` ("<Stem>.VER", "<Stem>.MOD").
//
// The whole source is read and checked first: a line that Windows-1252
// cannot hold, a fault of the format (ParseDictionarySource), a tag that
// the tables lack for a part of speech that they inflect, or a
// specification that the sense cannot carry or whose values it does not
// take (CheckSpecifications) stops the load before anything is written.
// The dictionary is then created with the source's languages and
// description, and every headword is stored with its senses through the
// word analyzer of the source language (StoreFinalEntry), which gives a
// sense without a tag the class of the spelling rules and files every
// inflected form in the form index; a sense tagged 255 keeps the tag, so
// that look-ups find it without inflection and choose it no class.
// Headwords that end in "." join the dictionary's abbreviations. With
// `phrases` kFromHeadwords a headword of several words also gives its key
// word a phrase reading, so that sentences join its words
// (AddPhraseSenses); the rule base of the direction then meets the phrase
// as one word ("a través de": "through").
//
// The files are built under the dictionary's own name in a private
// directory beside it and moved into place only when every headword was
// stored, so a failed load leaves the dictionary that was there (or none).
// Paths are in the system's text; the source is UTF-8. True on success;
// false with `error` otherwise.
enum class PhraseReadings {
    // Only the senses that carry a phrase pattern are phrase readings.
    kFromPatterns,
    // So is every headword of several words (AddPhraseSenses).
    kFromHeadwords,
};
bool LoadDictionarySource(const std::string& source, const std::string& dictionary,
                          const std::string& tablesDirectory, DictionaryLoadError& error,
                          PhraseReadings phrases = PhraseReadings::kFromPatterns);
