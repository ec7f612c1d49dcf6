#pragma once

#include <cstdint>
#include <vector>

#include "core/dyn_string.h"
#include "documents/services/language_pair_ref.h"

// One inflection model the engine offers for a word: its name and code.
struct InflectionModel {
    CDynString name;
    std::uint8_t code = 0xFF;
};

// The models the engine offers for the word as the part of speech and
// gender code give it, in the engine's order except that the one its
// spelling suggests stands first.
std::vector<InflectionModel> InflectionModelsOf(const LanguagePairRef& pair, const CDynString& word,
                                                std::uint8_t partOfSpeech, std::int32_t gender);

// The model's line in the list: its name, with `developer` after its code
// in two digits in brackets ("[07] name").
CDynString ModelEntryText(const InflectionModel& model, bool developer);

// The forms the engine gives the word with the model and the attributes,
// joined by ", "; empty when it gives none.
CDynString InflectedFormsText(const LanguagePairRef& pair, const CDynString& word,
                              std::uint8_t partOfSpeech, std::uint8_t code,
                              const CAttrSpecList& attributes);
