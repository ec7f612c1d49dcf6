#pragma once

#include <cstdint>
#include <span>

#include "model/word_ref.h"

// One row of a language's attribute-value layout: value `value_index` of
// part of speech `part_of_speech` is stored in cell `cell` of an entry's 25
// attribute cells, under the bits of `mask`; cell kAnyCell means any cell.
// A layout is an array of rows ended by a row whose part of speech is 0.
struct AttrValueLayout {
    static constexpr std::uint8_t kAnyCell = 255;

    std::uint8_t part_of_speech;
    std::uint8_t value_index;
    std::uint8_t cell;
    std::uint8_t mask;
};

// Which entries of a word HasLayoutFeaturePair tests when the word holds
// no analysed entry of its own: any of its entries of the part of speech,
// or none.
enum class LayoutEntries { kOwnOrAny, kOwnOnly };

// True when the word's entry carries value `valueIndex` of `partOfSpeech`
// by one of the layout's rows, tried in order: for a word with an analysed
// entry of its own, that entry when it has the part of speech; otherwise,
// by `entries`, any of the word's entries of the part of speech.
bool HasLayoutFeaturePair(const AttrValueLayout* layout, const CWordRef& word,
                          std::uint8_t partOfSpeech, std::uint8_t valueIndex,
                          LayoutEntries entries = LayoutEntries::kOwnOrAny);

// The first run of consecutive rows of the layout for (partOfSpeech,
// valueIndex); empty when no row has the pair.
std::span<const AttrValueLayout> FindLayoutRun(const AttrValueLayout* layout,
                                               std::uint8_t partOfSpeech, std::uint8_t valueIndex);

// HasLayoutFeaturePair for the verb values (3, 17), (3, 11) and (3, 10), in
// that order: true at the first that holds.
bool TestLayoutFeatureGroup(const AttrValueLayout* layout, const CWordRef& word);

// The layouts of the languages, each ended by its zero row: French (79
// rows), Spanish (80: the French rows with value 19 of a verb also in
// cell 10), Portuguese (98: the French rows of the other parts of
// speech, then verb rows of their own over cells 1 to 12), Italian (79:
// the rows of the other parts of speech that Portuguese has, then verb rows
// over cells 1 to 9 as the French) and German (126, the rows of each pair
// consecutive).
const AttrValueLayout* FrenchAttrValueLayout();
const AttrValueLayout* SpanishAttrValueLayout();
const AttrValueLayout* PortugueseAttrValueLayout();
const AttrValueLayout* ItalianAttrValueLayout();
const AttrValueLayout* GermanAttrValueLayout();
