#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/feature_bits.h"

// One record of a coded string table (file layout in
// morphology/inflection/coded_string_format.h): a part-of-speech code and a
// class code bound to a text and to a condition on words.
//
// The condition is a feature expression. When it holds a colon anywhere,
// the gender letters M, F, N and Y occurring anywhere in it select genders
// (see GenderConditionHolds). Split at ':', ',' and ';', each token that
// begins with one of "-+^=!&" is a test of its operand T on the word W:
//   "+" and "="  W ends with T;
//   "&"          W does not end with T; "&S" also excludes every W whose
//                last character is 's', 'ß' or 'z';
//   "^"          T occurs in W, and when W has 3 or more characters its first
//                occurrence begins at most 3 characters before W's end;
//   "!"          W equals T;
//   "-"          no test.
// Comparisons are exact. An operand of 12 or more characters never counts
// as an ending; an empty operand is an ending of every word. A token that
// is followed, right after its delimiter, by a colon is skipped, and so are
// empty tokens and tokens without an operator. A malformed expression never
// fails: it only tests less.
struct CCodedStringRecord {
    std::uint8_t part_of_speech = 0;
    std::int16_t class_code = 0;
    // At most 21 characters.
    CDynString text;
    // At most 29 characters.
    CDynString condition;

    // True when the record applies to the word `word` of part of speech
    // `partOfSpeech` with the features `features`.
    bool Matches(const CDynString& word, std::uint8_t partOfSpeech,
                 const CFeatureBits& features) const;
};

// The gender test of a feature expression or of a spelling rule's text:
// true when `expression` holds no colon; otherwise true when one of the
// gender letters M (0x800), F (0x1000), N (0x2000) and Y (0x1000000), all
// for part of speech 1, occurs anywhere in the expression, is for
// `partOfSpeech`, and has its feature bit in `features`.
bool GenderConditionHolds(std::uint8_t partOfSpeech, const CFeatureBits& features,
                          const CDynString& expression);
