#pragma once

#include <cstdint>
#include <vector>

#include "core/dyn_string.h"
#include "model/trans_choice_ref.h"

class LanguagePairRef;

// The reading a word search window shows: a translation choice and the
// candidate within it (1-based).
struct WordReading {
    CTransChoiceRef choice;
    std::uint16_t candidate = 1;
};

// The root of the reading's candidate on a side (0 the source entry, 1 the
// target entry), and the source entry's part of speech.
CDynString ReadingRoot(const WordReading& reading, std::uint32_t side);
std::uint8_t ReadingPartOfSpeech(const WordReading& reading);

// One inflection that produces a word: its name, the word, and whether the
// word is the one searched for.
struct InflectionRow {
    std::int32_t inflection = 0;
    CDynString name;
    CDynString text;
    bool searched = false;
};

// Where a searched word was found: the form that produces it, the position
// of that form in the list of forms shown, and the row within the form.
struct FormMatch {
    std::int32_t form = 0;
    std::uint16_t position = 0;
    std::uint16_t row = 0;
    bool found = false;
};

// The inflections of a reading as the pair's engine defines them for the
// reading's part of speech: its forms (groups such as tenses), the
// inflections of each form and the word each produces. Nothing here draws;
// the word search window and its inflection view show what it answers.
// Both the pair and the reading must outlive the table.
class InflectionForms {
public:
    InflectionForms(const LanguagePairRef& pair, const WordReading& reading);

    std::uint8_t PartOfSpeech() const { return part_of_speech_; }
    std::int32_t CountForms() const;
    CDynString FormName(std::int32_t form) const;
    std::int32_t CountInflections(std::int32_t form) const;
    CDynString InflectionName(std::int32_t form, std::int32_t inflection) const;
    // The word the inflection produces: both roots of the candidate set on
    // a copy of the reading, the inflection's attributes applied by the
    // engine, and the engine's form of the result with the source word on
    // the side the generator inflects (the target side). Empty when the
    // engine makes nothing of it.
    CDynString InflectedText(std::int32_t form, std::int32_t inflection) const;

    // The inflections of the form that have a name and produce a word, in
    // order; a row reading `searched` exactly is marked.
    std::vector<InflectionRow> Rows(std::int32_t form, const CDynString& searched) const;
    // At least one inflection of the form has a name and a word.
    bool FormHasInflections(std::int32_t form) const;
    // The forms to list, in order: those with inflections. A list position
    // maps to its form through this array.
    std::vector<std::int32_t> ListedForms() const;
    // The first inflection, forms and rows in order, that produces exactly
    // `searched`; not found gives form 0, position 0, row 0.
    FormMatch MatchingForm(const CDynString& searched) const;

private:
    const LanguagePairRef& pair_;
    const WordReading& reading_;
    std::uint8_t part_of_speech_;
};
