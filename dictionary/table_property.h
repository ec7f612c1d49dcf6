#pragma once

#include <cstdint>
#include <utility>

#include "core/dyn_array.h"
#include "core/dyn_string.h"

// One named property stored with a keyed table, such as a dictionary's
// "version" or "abbr". Number and name together identify it; each table
// owner numbers its own properties.
struct CTableProperty {
    std::int32_t number = 0;
    CDynString name;
    // Empty: the value stored in the file is taken when the table opens.
    CDynString value;
    // A required property that the file lacks makes the open fail.
    std::uint8_t required = 0;

    CTableProperty() = default;
    CTableProperty(std::int32_t number, CDynString name, CDynString value, std::uint8_t required)
        : number(number), name(std::move(name)), value(std::move(value)), required(required) {}
};

// The property list of a table: a growable array (status 3000 and the
// owner's error cell when memory runs out, growth to the needed count plus
// 5). Out of range it answers the default property: number 0, empty name
// and value, not required.
class CTablePropertyList : public CDynArray<CTableProperty> {
public:
    // Grows by one and copies the property into the new last element; false
    // when memory ran out.
    bool Append(const CTableProperty& property) { return Add(property); }
    // Grows as needed, stores at `index` and raises the count to index + 1
    // when it was lower.
    bool SetAt(std::uint32_t index, const CTableProperty& property) {
        return SetAtGrow(index, property);
    }
    // The element, or the default property for an index not below the count.
    const CTableProperty& At(std::uint32_t index) const { return ElementAt(index); }
};

// The process-wide default property (number 0, empty, not required).
const CTableProperty& DefaultTableProperty();

// The process-wide empty list, for tables without properties.
const CTablePropertyList& EmptyTablePropertyList();
