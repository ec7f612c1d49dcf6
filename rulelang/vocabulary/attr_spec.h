#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "rulelang/vocabulary/attr_value_list.h"

// One attribute specification: an attribute name with zero or more values.
// Its text form is "+", the name and, when there are values, "=" and the
// values separated by ",": "+Gender=Masc,Fem", "+Separable".
class CAttrSpec {
public:
    // Empty name, no values.
    CAttrSpec() = default;
    // Shares the name and copies the values.
    CAttrSpec(const CDynString& name, const CAttrValueList& values);
    // Parses one specification:
    //  - a leading "+" is skipped;
    //  - without "=", the rest is the name, unchanged (blanks included), and
    //    there are no values;
    //  - with "=", the name is the text before it with blanks trimmed from
    //    both ends, and every piece after it, split at ",", is trimmed and
    //    appended with CAttrValueList::AppendParsed; the last piece is
    //    appended even when it is empty ("+A=" gives the number 0).
    // Parsing never fails.
    explicit CAttrSpec(const CDynString& text);

    const CDynString& GetName() const { return name_; }
    const CAttrValueList& GetValues() const { return values_; }

    // Names equal byte for byte and value lists equal
    // (CAttrValueList::Equals).
    bool Equals(const CAttrSpec& other) const;

    // "+" and the name, then "=" and the values' texts separated by "," when
    // there is at least one value. Numbers print in signed decimal, texts
    // unchanged, empty values as nothing.
    CDynString ToString() const;

private:
    friend class CAttrSpecList;

    // The position of the first `character` at or after `start`, or the
    // length when there is none.
    static std::uint32_t FindFrom(const CDynString& text, char character, std::uint32_t start);

    CDynString name_;
    CAttrValueList values_;
};

// The process-wide empty specification (empty name, no values) that reads
// out of range return. Callers must not change it.
const CAttrSpec& EmptyAttrSpec();
