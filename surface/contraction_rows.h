#pragma once

#include <cstdint>
#include <span>

#include "rulelang/vocabulary/part_of_speech.h"
#include "surface/contraction_record.h"

// The rows of the six contraction tables as written in the sources, each
// array exactly as long as its table. Absent texts are empty.
struct ContractionRow {
    std::uint32_t kind;
    const char* firstPattern;
    std::int8_t firstCondition;
    const char* secondPattern;
    std::int8_t secondCondition;
    const char* firstResult;
    const char* secondResult;
};

// Short names for the rows.
namespace contraction_rows {
constexpr std::uint32_t kRewrite = kContractionRewrite;
constexpr std::uint32_t kJoin = kContractionJoin;
constexpr std::uint32_t kPair = kContractionPair;
constexpr std::int8_t kNoun = kPosNoun;
constexpr std::int8_t kAdj = kPosAdjective;
constexpr std::int8_t kPrep = kPosPreposition;
constexpr std::int8_t kConj = kPosConjunction;
constexpr std::int8_t kArt = kPosArticle;
constexpr std::int8_t kIntr = kPosInterrogative;
constexpr std::int8_t kPPro = kPosPersonalPronoun;
} // namespace contraction_rows

std::span<const ContractionRow, 8> EnglishContractionRows();
std::span<const ContractionRow, 17> SpanishContractionRows();
std::span<const ContractionRow, 43> GermanContractionRows();
std::span<const ContractionRow, 60> FrenchContractionRows();
std::span<const ContractionRow, 277> ItalianContractionRows();
std::span<const ContractionRow, 65> PortugueseContractionRows();
