#pragma once

#include <cstdint>

#include "core/dyn_string.h"

class LanguagePairRef;

// The panels' texts: a gender code's name (1295 "Masculino", 1296
// "Femenino", 1294 "Neutro", 1297 "M/F"), a root word's status (4303
// added, 4302 changed, 4301 original), both empty for other codes; the
// name of a part of speech and of a dictionary of the pair.
CDynString GenderLabel(std::int32_t gender);
CDynString StatusLabel(std::int32_t status);
CDynString GetPofSNameText(const LanguagePairRef& pair, std::int32_t partOfSpeech);
CDynString GetDictionaryNameText(const LanguagePairRef& pair, std::int32_t dictionary);
