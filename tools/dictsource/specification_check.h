#pragma once

#include <cstdint>
#include <string>

// Checks the attribute specifications of one sense of a dictionary source
// (the text form that DictionarySource::Sense keeps, "+Feminine+StressedA")
// against what a word of `partOfSpeech` can carry. One specifications field
// serves both the headword and its translation, which has the same part of
// speech, so a specification holds when the source language (the
// headword's own features) or the target language (the translation's:
// "+Feminine" of a Spanish noun) has it. Languages are internal codes.
//
// What a word can carry:
//  - the word features of its part of speech (rulelang/vocabulary/
//    word_features.h), without values: those of any language, those of the
//    source or the target language, and those of no language, which the
//    entry editor never offers but the engine reads all the same
//    (German "Separable", "SupressGE");
//  - the specifications that the engine reads by name: "TPofS" (one value,
//    the translation's part of speech by tag or display name),
//    "NonHeadwordInTrans", "AlwaysSeparated" (verbs), "Separable" (verbs,
//    optionally one German separable particle), "Estar" (adjectives, where
//    Spanish or Portuguese is one of the languages), and in German "GerNounPl"
//    (nouns, one number from 0 to 40), "GerLink" (nouns, one linking
//    element: "s", "es", "n", "en", "e", "er", "ens", "Bare" or "Cut") and
//    "Suffix".
//
// Empty when every specification holds; otherwise, for the first that does
// not, the message, which starts with the specification's text:
//  - a name that nothing knows: "+Femenine: unknown; did you mean
//    +Feminine?", with the nearest names that the sense could carry;
//  - a known name that the part of speech cannot carry in either language:
//    "+Feminine: no Verb of English or Spanish carries it";
//  - values that the specification does not take, or a value that is none
//    of its values: "+TPofS=Nuon: unknown value \"Nuon\"; did you mean
//    Noun?".
std::string CheckSpecifications(const std::string& specifications, std::uint8_t partOfSpeech,
                                std::int32_t sourceLanguage, std::int32_t targetLanguage);
