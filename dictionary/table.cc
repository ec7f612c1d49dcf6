/*
 * Supplies the base behaviour of a keyed table: fixed refusals that a concrete table may override,
 * and the property lookup by number.
 */
#include "dictionary/table.h"

CTable::CTable(CTableRecord* record) : record_(record) {
    // Lets the property list report its own allocation failures through this table's status word.
    properties_.SetErrorCell(&status_);
}

CTable::~CTable() = default;

bool CTable::Reserved5(std::int32_t, std::int32_t) {
    return false;
}

bool CTable::Reserved6() {
    return false;
}

bool CTable::IsReadOnly() {
    return read_only_;
}

bool CTable::AddProperty(CTableProperty) {
    return false;
}

bool CTable::LockFileForReading() {
    return LockFile();
}

CDynString CTable::GetPropertyValue(std::int32_t number) const {
    for (std::uint32_t i = 0; i < properties_.GetCount(); ++i) {
        if (properties_.At(i).number == number) {
            return properties_.At(i).value;
        }
    }
    // A missing property and one stored with an empty value look the same to the caller.
    return CDynString();
}
