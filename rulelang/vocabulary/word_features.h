#pragma once

#include <array>
#include <cstdint>

#include "core/dyn_string.h"
#include "core/value_records.h"

// Windows primary language identifiers as the word-feature table uses them,
// besides kFeatureAnyLanguage (0) and kFeatureNoLanguage (-1, matches none).
constexpr std::int32_t kFeatureAnyLanguage = 0;
constexpr std::int32_t kFeatureNoLanguage = -1;

// One slot of the word-feature table: which bit of a part of speech's
// feature word is which feature, and for which languages it matters.
struct CWordFeatureInfo {
    // Exactly one bit: the feature's bit in the feature word (0 in the empty
    // last slot).
    std::uint32_t mask;
    // Message number of the feature's localised label.
    std::int32_t catalogueNumber;
    // The name as attribute specifications write it ("Animate").
    const char* name;
    std::uint8_t partOfSpeech;
    // Windows primary language identifiers (9 English, 10 Spanish, 7 German,
    // 12 French, 16 Italian, 22 Portuguese), 0 for any, -1 for none.
    std::int32_t firstLanguage;
    std::int32_t secondLanguage;
    // Handed on unchanged with a collected feature.
    std::uint8_t listFlag;
    std::uint8_t spare;
};

constexpr std::uint32_t kWordFeatureSlotCount = 114;

// The 114 slots. Slot 0 is the placeholder "<Unused>" that no look-up
// visits; slots 1 to 112 are the features; slot 113 is empty. One bit can
// carry two features of different languages (noun bit 26 is "AspiratedH" for
// French and "StressedA" for Spanish), and one name can stand in several
// parts of speech with different bits.
const std::array<CWordFeatureInfo, kWordFeatureSlotCount>& WordFeatureTable();

// "+" and the name of every slot from 1 to 113, in slot order, whose part of
// speech is `partOfSpeech` (low 8 bits) and whose mask lies wholly in
// `bits`; a name can repeat. The empty text when `bits` is 0. For part of
// speech 0 and any other bits the result is "+" alone, from the empty last
// slot.
CDynString FeatureSpecText(std::int32_t partOfSpeech, std::uint32_t bits);

// The mask of the first slot from 1 to 113 named `name` (exactly) whose part
// of speech is `partOfSpeech` (low 8 bits), or, when that is 0, of the first
// slot of that name whatever its part of speech; 0 when none matches.
std::uint32_t FeatureMaskByName(const CDynString& name, std::int32_t partOfSpeech);

// Appends to `list` one item for every slot from 1 to 112, in slot order,
// whose part of speech is `partOfSpeech` (low 8 bits), whose first language
// is any or the Windows language identifier of `sourceLanguage`, and whose
// second language is any or that of `targetLanguage` (internal codes,
// core/language_table.h; a code outside the table has none, so only
// features for any language match). The item holds the catalogue text of
// the slot's message number in `group` ("***" when missing), the list flag
// and the spare byte. Features for no language never match. Returns the
// number of items appended.
std::int32_t CollectFeatureSpecs(std::int32_t partOfSpeech, std::int32_t sourceLanguage,
                                 std::int32_t targetLanguage, std::int32_t group,
                                 CStringCodeFlagArray& list);

// The number of the lowest set bit of `mask` (0 to 31), which turns a
// one-bit feature mask into its bit number. A mask of 0 has no such bit: it
// reports "b()" through the message hook and answers 0.
std::int32_t LowestBitIndex(std::uint32_t mask);
