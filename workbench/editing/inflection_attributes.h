#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "rulelang/vocabulary/attr_spec_list.h"

// The inflection attributes of a dictionary section, kept among its
// attribute specifications: "GerNounPl" (how many characters the end of a
// German noun loses before its endings), "Separable" (the separable prefix
// of a German verb: no value for the particle the engine finds itself, else
// the prefix as text), "ForceGE" and "SupressGE" (the "ge" of the past
// participle).
inline constexpr const char* kNounLimitName = "GerNounPl";
inline constexpr const char* kSeparableName = "Separable";
inline constexpr const char* kForceGeName = "ForceGE";
inline constexpr const char* kSuppressGeName = "SupressGE";

// Removes every specification named `name`.
void RemoveAttributeSpecs(CAttrSpecList& list, const CDynString& name);
// Removes the target's specifications named `name`, then appends one with
// that name and the values of the source's first, when it has one.
void CopyAttributeSpec(CAttrSpecList& target, const CAttrSpecList& source, const CDynString& name);
// Takes the four inflection attributes out of `source` into `target`.
void MoveInflectionAttributes(CAttrSpecList& source, CAttrSpecList& target);
// Puts the four inflection attributes of `source` into `target`, replacing
// its own.
void CopyInflectionAttributes(CAttrSpecList& target, const CAttrSpecList& source);

// The number of characters "GerNounPl" cuts; 0 without it.
std::int32_t NounLimitOf(const CAttrSpecList& list);
// "GerNounPl" for a split `position` characters into a word of
// `wordLength`: the characters after the split, none when nothing is cut.
void SetNounLimit(CAttrSpecList& list, std::int32_t wordLength, std::int32_t position);

// How many characters of `word` form its separable prefix: the length of
// the prefix text "Separable" holds, of the engine's particle when it holds
// none, 0 without it.
std::int32_t SeparablePositionOf(const CAttrSpecList& list, const CDynString& word);
// "Separable" for the first `position` characters of `word`: none at 0,
// without a value when they are the engine's particle, else as text.
void SetSeparablePrefix(CAttrSpecList& list, const CDynString& word, std::int32_t position);

// The treatment of "ge" in the past participle.
enum class GeChoice { kDefault, kSuppress, kForce };
GeChoice GeChoiceOf(const CAttrSpecList& list);
void SetGeChoice(CAttrSpecList& list, GeChoice choice);
