#pragma once

#include <cstdint>
#include <utility>

#include "core/dyn_array.h"
#include "core/dyn_string.h"

// Small value records passed between the engine, the grammar vocabulary, the
// dictionaries and the editors. Copies share the strings and copy the numbers;
// assigning a record to itself changes nothing.

// Two strings, such as the two catalogue texts of a part-of-speech name.
struct CStringPair {
    CDynString first;
    CDynString second;

    CDynString GetFirst() const { return first; }
    CDynString GetSecond() const { return second; }
};

// A text with a 32-bit code: an item of the word analyzer's result lists.
struct CStringCode {
    CDynString text;
    std::int32_t code = 0;

    CStringCode() = default;
    CStringCode(CDynString text, std::int32_t code) : text(std::move(text)), code(code) {}
};

// A name with a code and a flag: an entry of a part-of-speech attribute list.
struct CStringCodeFlag {
    CDynString text;
    std::int32_t code = 0;
    std::uint8_t flag = 0;

    CStringCodeFlag() = default;
    CStringCodeFlag(CDynString text, std::int32_t code, std::uint8_t flag)
        : text(std::move(text)), code(code), flag(flag) {}
};

// A text with a flag: an element of the engine's look-ups by kind.
struct CStringFlag {
    CDynString text;
    std::uint8_t flag = 0;

    CStringFlag() = default;
    CStringFlag(CDynString text, std::uint8_t flag) : text(std::move(text)), flag(flag) {}
};

// What a dictionary tells about itself. `name` is its file name without the
// first two characters, `location` is nonzero when its files lie in the
// shared folder; the languages are Windows language identifiers.
struct CDictDescriptor {
    CDynString name;
    std::uint8_t location = 0;
    CDynString description;
    std::int32_t sourceLanguage = 0;
    std::int32_t targetLanguage = 0;
    std::uint8_t modifiable = 0;
    std::uint8_t journal = 0;
    std::uint8_t enabled = 0;

    CDictDescriptor() = default;
    // The parts in the order the dictionaries pass them, which is not the
    // order of the fields.
    CDictDescriptor(CDynString name, CDynString description, std::int32_t sourceLanguage,
                    std::int32_t targetLanguage, std::uint8_t modifiable, std::uint8_t journal,
                    std::uint8_t location, std::uint8_t enabled)
        : name(std::move(name)), location(location), description(std::move(description)),
          sourceLanguage(sourceLanguage), targetLanguage(targetLanguage), modifiable(modifiable),
          journal(journal), enabled(enabled) {}
};

// Out of range, a CStringFlagArray answers an empty text with flag 0xFF.
template <> struct DynArrayDefault<CStringFlag> { static const CStringFlag& Get(); };

using CStringCodeArray = CDynArray<CStringCode>;
using CStringCodeFlagArray = CDynArray<CStringCodeFlag>;
using CStringFlagArray = CDynArray<CStringFlag>;
using CDictDescriptorArray = CDynArray<CDictDescriptor>;
