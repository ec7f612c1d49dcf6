/*
 * Keeps the editor's records in one vector, so a pointer from At or a reference from ElementAt to
 * a stored record must not be used after an Add that grows it.
 */
#include "workbench/editing/entry_record_list.h"

#include <new>
#include <utility>

namespace {

// Records grow by what is needed plus this many.
constexpr std::size_t kGrowthSlack = 5;

} // namespace

const EntryRecord& EntryRecordList::ElementAt(std::uint32_t index) const {
    static const EntryRecord empty;
    return index < records_.size() ? records_[index] : empty;
}

EntryRecord* EntryRecordList::At(std::uint32_t index) {
    return index < records_.size() ? &records_[index] : nullptr;
}

bool EntryRecordList::Add(EntryRecord record) {
    try {
        if (records_.size() == records_.capacity()) {
            // Room grows by six at a time: a full list of 6 asks for 12.
            records_.reserve(records_.size() + 1 + kGrowthSlack);
        }
        records_.push_back(std::move(record));
        return true;
    } catch (const std::bad_alloc&) {
        error_ = kOutOfMemory;
        if (error_cell_ != nullptr) {
            *error_cell_ = kOutOfMemory;
        }
        records_.clear();
        return false;
    }
}
