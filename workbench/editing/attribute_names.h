#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "documents/services/language_pair_ref.h"

// The interface language whose attribute names the entries store.
inline constexpr std::int32_t kEnglishLangId = 9;

// An attribute's name (alone or followed by "=" and values) in the
// session's interface language turned into the English name the entries
// store, by its place among the standard attributes of the part of speech.
// The values are kept; a name no standard attribute has is kept, as is one
// that either language gives to several attributes (the engine names an
// attribute its catalogue lacks "***"); in an English interface nothing
// changes.
CDynString AttrNameToEnglish(const LanguagePairRef& pair, std::uint8_t partOfSpeech,
                             const CDynString& text);
// The other way: a stored English name in the interface language.
CDynString AttrNameFromEnglish(const LanguagePairRef& pair, std::uint8_t partOfSpeech,
                               const CDynString& text);
// The English name of the part of speech's standard attribute `index`.
CDynString AttrEnglishName(const LanguagePairRef& pair, std::uint8_t partOfSpeech,
                           std::int32_t index);
