#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// The language codes that the interchange tools read from a dictionary's
// file name, and the name rules they share.

// What a letter that names no language gives.
constexpr std::int32_t kLifNoLanguage = 999;

struct LifLanguagePair {
    std::int32_t source = kLifNoLanguage;
    std::int32_t target = kLifNoLanguage;

    // True when both letters named a language.
    bool IsPair() const { return source != kLifNoLanguage && target != kLifNoLanguage; }
};

// The language of a letter, either case: "E" 1000 English, "S" 1001
// Spanish, "G" 1002 German, "F" 1003 French, "I" 1004 Italian, "P" 1005
// Portuguese; kLifNoLanguage for any other.
std::int32_t LifLanguageOfLetter(char letter);

// The languages named by the first two letters of the file-name part of
// `path` (after its last '/' or '\'): the first the source, the second the
// target. A missing letter gives kLifNoLanguage.
LifLanguagePair LifLanguagesOfDictionary(const CDynString& path);

// The path the dictionary store takes for the dictionary file `path`: the
// path without the extension of its file-name part ("d/es.cds" gives
// "d/es"); a file name without one stays whole.
CDynString LifDictionaryBaseName(const CDynString& path);

// The dictionary file that an import writes for the dictionary path the
// user gave: `path` itself when the extension of its file-name part is
// ".CDS" in any case of letters ("d/es.cds"), else the path without its
// extension followed by ".CDS" ("d/es.dic" and "d/es" give "d/es.CDS").
CDynString LifDictionaryFileName(const CDynString& path);

// The directory part of `path` without its last separator ("." for a bare
// name, "/" for a file of the root), and the file-name part.
CDynString LifDirectoryOf(const CDynString& path);
CDynString LifFileNameOf(const CDynString& path);
