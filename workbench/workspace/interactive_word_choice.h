#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/trans_choice_ref.h"
#include "model/word_record_ref.h"

// A translation the user chose in the interactive dialog for a word,
// written into the word's record, which is how the choice reaches the
// engine.
//
// For a word of a multi-word expression (`expression`), the text of the
// expression's word `expression_word` (0-based) in the record's third text
// becomes `target`, with `part_of_speech` as its letter, and the record's
// kind becomes `part_of_speech`; the other words stay as they were. A
// record whose texts are not in expression form is left as it is: false.
// For any other word, the third text becomes `target` and the kind
// `part_of_speech`.
bool ChooseTranslation(CWordRecordRef& record, bool expression, std::uint16_t expression_word,
                       const CDynString& target, std::uint8_t part_of_speech);

// The candidate of `reading` whose target entry is expression word
// `expression_word` of the record's third text; 0 when none is, or when
// the record holds no expression.
std::int32_t MatchingCandidate(const CWordRecordRef& record, const CTransChoiceRef& reading,
                               std::uint16_t expression_word);
