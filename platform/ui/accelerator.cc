/*
 * Keeps one list of key tables for the whole process and offers a key to them until one holds it.
 * The list stores plain pointers; each table takes itself out in its destructor, so none is left
 * dangling there. Id 0 stands for "no match" throughout, so items need a nonzero id to be
 * selectable.
 */
#include "platform/ui/accelerator.h"

#include <algorithm>

namespace svl {
namespace {

std::vector<Accelerator*>& InsertedTables() {
    static std::vector<Accelerator*> tables;
    return tables;
}

} // namespace

Accelerator::~Accelerator() {
    // Harmless for a table that was never inserted: the erase then covers an empty range.
    RemoveAccel(this);
}

void Accelerator::InsertItem(std::uint16_t id, KeyCode key) {
    if (GetItemId(key) == 0)
        items_.push_back({id, key});
}

std::uint16_t Accelerator::GetItemId(KeyCode key) const {
    for (const Item& item : items_)
        if (item.key.GetFullCode() == key.GetFullCode())
            return item.id;
    return 0;
}

bool Accelerator::Select(KeyCode key) {
    const std::uint16_t id = GetItemId(key);
    if (id == 0)
        return false;
    // Set before the handler runs, which is passed only the table and can read the id from it.
    current_ = id;
    if (select_)
        select_(this);
    return true;
}

void InsertAccel(Accelerator* table) {
    if (table != nullptr && !IsAccelInserted(table))
        InsertedTables().push_back(table);
}

void RemoveAccel(Accelerator* table) {
    std::vector<Accelerator*>& tables = InsertedTables();
    tables.erase(std::remove(tables.begin(), tables.end(), table), tables.end());
}

bool IsAccelInserted(const Accelerator* table) {
    const std::vector<Accelerator*>& tables = InsertedTables();
    return std::find(tables.begin(), tables.end(), table) != tables.end();
}

bool DispatchAccelerator(KeyCode key) {
    // A handler may change the tables, so the search walks a copy.
    const std::vector<Accelerator*> tables = InsertedTables();
    for (auto it = tables.rbegin(); it != tables.rend(); ++it)
        if (IsAccelInserted(*it) && (*it)->Select(key))
            return true;
    return false;
}

} // namespace svl
