#pragma once

#include <cstdint>
#include <utility>

#include "core/dyn_string.h"

// How the output assembly applies a contraction record.
enum ContractionKind : std::uint32_t {
    // One word matching the first pattern becomes the second pattern's text.
    kContractionRewrite = 11,
    // Two adjacent words matching the two patterns become one word, the first
    // result.
    kContractionJoin = 21,
    // Two adjacent words matching the two patterns become the first and the
    // second result (a result equal to its pattern leaves its word alone).
    kContractionPair = 22,
};

// One rewrite rule of a target language's contraction and elision table.
//
// Patterns match words exactly, case included. A trailing "*" in the second
// pattern (the pattern of a rewrite) matches any word beginning with what
// stands before it, and what follows is carried into the result, where a
// "*" marks its place; "%" as a second pattern matches a word beginning with
// a vowel, "~w~" any word. A condition is a part-of-speech code the word
// must have, 0 for any; a negative one excludes the code it negates.
//
// A value type: copies share the four strings.
struct CContractionRecord {
    std::uint32_t language = 999;
    std::uint32_t kind = kContractionRewrite;
    CDynString firstPattern;
    std::int8_t firstCondition = 0;
    CDynString secondPattern;
    std::int8_t secondCondition = 0;
    CDynString firstResult;
    CDynString secondResult;

    // The empty record: language 999, a rewrite of nothing.
    CContractionRecord() = default;
    CContractionRecord(std::uint32_t language, std::uint32_t kind, CDynString firstPattern,
                       std::int8_t firstCondition, CDynString secondPattern,
                       std::int8_t secondCondition, CDynString firstResult, CDynString secondResult)
        : language(language), kind(kind), firstPattern(std::move(firstPattern)),
          firstCondition(firstCondition), secondPattern(std::move(secondPattern)),
          secondCondition(secondCondition), firstResult(std::move(firstResult)),
          secondResult(std::move(secondResult)) {}
    CContractionRecord(const CContractionRecord&) = default;
    CContractionRecord& operator=(const CContractionRecord&) = default;
    ~CContractionRecord() = default;
};
