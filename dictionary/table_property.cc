/*
 * Hands out shared read-only fallback objects by reference, so callers need no copy.
 */
#include "dictionary/table_property.h"

const CTableProperty& DefaultTableProperty() {
    return DynArrayDefault<CTableProperty>::Get();
}

const CTablePropertyList& EmptyTablePropertyList() {
    static const CTablePropertyList empty;
    return empty;
}
