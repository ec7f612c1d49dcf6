#include "dictionary/form_index_table.h"

#include <algorithm>
#include <new>

#include "core/language_table.h"
#include "dictionary/table_file_lock.h"
#include "dictionary/table_property.h"
#include "dictionary/table_status.h"

namespace {

const char* const kContainerExtension = ".CDS";
const char* const kDataExtension = ".CID";
const char* const kIndexExtension = ".CII";

// An item of `items` with the text and both flags of `item`.
bool Listed(const CTaggedTextList& items, const CTaggedText& item) {
    for (std::uint32_t i = 0; i < items.GetCount(); ++i) {
        const CTaggedText& candidate = items.GetAt(i);
        if (candidate.text == item.text && candidate.flag1 == item.flag1 &&
            candidate.flag2 == item.flag2) {
            return true;
        }
    }
    return false;
}

bool HasText(const CTaggedTextList& items) {
    for (std::uint32_t i = 0; i < items.GetCount(); ++i) {
        if (items.GetAt(i).text.GetLength() != 0) {
            return true;
        }
    }
    return false;
}

} // namespace

CFormIndexTable::CFormIndexTable(std::int32_t host_number, const CDynString& path,
                                 std::int32_t language, bool create)
    : language_(language) {
    const CDynString data = path + kDataExtension;
    const CDynString index = path + kIndexExtension;
    table_.reset(new (std::nothrow)
                     CIsamTable(host_number, data, index, &record_, EmptyTablePropertyList()));
    if (table_ == nullptr) {
        status_ = TBL_MEMORY;
        return;
    }
    if (!table_->IsOpen() && create) {
        table_->CreateStandalone(CDynString(), data, index, kCompressedKeys);
    }
    table_->SetHostFileNumber(-1);
    TakeTableStatus();
}

CFormIndexTable::CFormIndexTable(const CDynString& path, std::int32_t language)
    : language_(language) {
    table_.reset(new (std::nothrow)
                     CIsamTable(path + kContainerExtension, path + kDataExtension,
                                path + kIndexExtension, &record_, EmptyTablePropertyList()));
    if (table_ == nullptr) {
        status_ = TBL_MEMORY;
        return;
    }
    table_->SetHostFileNumber(-1);
    // A dictionary without a form index is normal.
    if (!TakeTableStatus() && status_ == TBL_FILE_NOT_FOUND) {
        status_ = 0;
    }
}

CFormIndexTable::CFormIndexTable(LegacyFormat, const CDynString& file_name, std::int32_t language)
    : language_(language) {
    legacy_.reset(new (std::nothrow) CLegacyDictionaryFile(file_name, &record_, false));
    // A dictionary without a form file is normal.
    status_ = legacy_ == nullptr ? TBL_MEMORY : 0;
}

CFormIndexTable::~CFormIndexTable() = default;

bool CFormIndexTable::GetForms(CDynString& key, CTaggedTextList& forms) {
    status_ = 0;
    CDynString sought = key;
    // An English possessive ("DOGS'") is filed under the form without its
    // apostrophe.
    if (language_ == kLangEnglish && sought.GetLength() != 0 &&
        sought.CharAt(sought.GetLength() - 1) == '\'') {
        sought.CutEnd(1);
    }
    if (legacy_ != nullptr) {
        return ReadLegacyForms(sought, key, forms);
    }
    return ReadForms(sought, key, forms);
}

bool CFormIndexTable::GetExactForms(CDynString& key, CTaggedTextList& forms) {
    status_ = 0;
    const CDynString sought = key;
    if (legacy_ != nullptr) {
        return ReadLegacyForms(sought, key, forms);
    }
    return ReadForms(sought, key, forms);
}

bool CFormIndexTable::ReadLegacyForms(const CDynString& sought, CDynString& key,
                                      CTaggedTextList& forms) {
    status_ = 0;
    const bool found = legacy_->FindExact(sought);
    if (!TakeLegacyStatus() || !found) {
        return false;
    }
    legacy_->ReadRecord(sought);
    if (!TakeLegacyStatus()) {
        return false;
    }
    // The reader does not look at how the record decoded.
    status_ = record_.GetStatus();
    record_.SetStatus(0);
    if (status_ != 0) {
        return false;
    }
    record_.GetData(key, forms);
    if (forms.GetStatus() != 0) {
        status_ = TBL_MEMORY;
        return false;
    }
    return true;
}

bool CFormIndexTable::ReadForms(const CDynString& sought, CDynString& key, CTaggedTextList& forms) {
    status_ = 0;
    if (table_ == nullptr) {
        status_ = TBL_MEMORY;
        return false;
    }
    bool missing = false;
    {
        const CTableFileLock lock(table_.get(), CTableFileLock::kRead);
        if (lock.IsHeld()) {
            table_->SeekAndRead(CIsamTable::Seek::kExact, sought);
            if (table_->GetStatus() == TBL_RECNOTFOUND) {
                // Cleared before the lock is given back, whose failure is
                // then still reported.
                table_->SetStatus(0);
                missing = true;
            } else if (table_->GetStatus() == 0) {
                // The table does not look at how the record decoded. Any
                // other failure of the search is reported, not taken for a
                // missing key: a writer would otherwise replace a list it
                // could not read.
                table_->SetStatus(record_.GetStatus());
            }
            record_.SetStatus(0);
        }
    }
    // A missing key is no error, but a lock that could not be given back is.
    if (!TakeTableStatus() || missing) {
        return false;
    }
    record_.GetData(key, forms);
    if (forms.GetStatus() != 0) {
        status_ = TBL_MEMORY;
        return false;
    }
    return true;
}

bool CFormIndexTable::NextFormKey(const CDynString& key, CDynString& next) {
    status_ = 0;
    if (legacy_ != nullptr) {
        const CDynString after = legacy_->KeyAfter(key);
        if (!TakeLegacyStatus()) {
            return false;
        }
        if (after.GetLength() == 0) {
            status_ = TBL_ENDOFTABLE;
            return false;
        }
        next = after;
        return true;
    }
    if (table_ == nullptr) {
        status_ = TBL_MEMORY;
        return false;
    }
    {
        const CTableFileLock lock(table_.get(), CTableFileLock::kRead);
        if (lock.IsHeld()) {
            // Found or not, the key stays in the table's key buffer, from
            // which the step is taken.
            table_->FindExact(key);
            table_->SetStatus(0);
            table_->SeekAndRead(CIsamTable::Seek::kNext, CDynString());
            // Only the key is asked for: a list that does not decode does not
            // hide it.
            record_.SetStatus(0);
        }
    }
    if (!TakeTableStatus()) {
        return false;
    }
    // The record's key, trimmed as the table keeps it.
    next = table_->GetCurrentKey();
    return true;
}

bool CFormIndexTable::MergeForms(const CDynString& key, const CTaggedTextList& items) {
    status_ = 0;
    if (legacy_ != nullptr) {
        status_ = TBL_WRITE_ERROR;
        return false;
    }
    if (table_ == nullptr) {
        status_ = TBL_MEMORY;
        return false;
    }
    // A record of no items would make the key look like a known form.
    if (!HasText(items)) {
        return true;
    }
    bool merged = false;
    {
        const CTableFileLock lock(table_.get());
        if (lock.IsHeld()) {
            merged = WriteMerged(key, items);
        }
    }
    // A failure of the change's own is reported, not the lock's.
    if (!merged && status_ != 0) {
        table_->SetStatus(0);
        return false;
    }
    return TakeTableStatus() && merged;
}

bool CFormIndexTable::WriteMerged(const CDynString& key, const CTaggedTextList& items) {
    std::int32_t smallest = 0xFFFF;
    for (std::uint32_t i = 0; i < items.GetCount(); ++i) {
        smallest = std::min(smallest, items.GetAt(i).number);
    }
    // The list of exactly the key that is written: with the apostrophe rule
    // of GetForms, another key's list would be copied into this one.
    CTaggedTextList existing;
    CDynString stored;
    if (!ReadForms(key, stored, existing) && status_ != 0) {
        return false;
    }

    const CDynString& first = items.GetAt(0).text;
    const std::uint32_t count = existing.GetCount();
    std::uint32_t at = count;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (existing.GetAt(i).text == first) {
            at = i + 1;
            while (at < count && existing.GetAt(at).text == first) {
                ++at;
            }
            break;
        }
        if (existing.GetAt(i).number > smallest) {
            at = i;
            break;
        }
    }
    CTaggedTextList merged;
    for (std::uint32_t i = 0; i < at; ++i) {
        merged.Append(existing.GetAt(i));
    }
    for (std::uint32_t i = 0; i < items.GetCount(); ++i) {
        merged.Append(items.GetAt(i));
    }
    for (std::uint32_t i = at; i < count; ++i) {
        merged.Append(existing.GetAt(i));
    }
    if (merged.GetStatus() != 0) {
        status_ = TBL_MEMORY;
        return false;
    }

    record_.SetData(key, merged);
    table_->WriteRecord();
    return true;
}

bool CFormIndexTable::RemoveForms(const CDynString& key, const CTaggedTextList& items) {
    status_ = 0;
    if (legacy_ != nullptr) {
        status_ = TBL_WRITE_ERROR;
        return false;
    }
    if (table_ == nullptr) {
        status_ = TBL_MEMORY;
        return false;
    }
    bool changed = false;
    {
        const CTableFileLock lock(table_.get());
        if (lock.IsHeld()) {
            changed = WriteRemaining(key, items);
        }
    }
    // A failure of the change's own is reported, not the lock's.
    if (!changed && status_ != 0) {
        table_->SetStatus(0);
        return false;
    }
    return TakeTableStatus() && changed;
}

bool CFormIndexTable::WriteRemaining(const CDynString& key, const CTaggedTextList& items) {
    CTaggedTextList existing;
    CDynString stored;
    if (!ReadForms(key, stored, existing)) {
        return false;
    }

    CTaggedTextList remaining;
    for (std::uint32_t i = 0; i < existing.GetCount(); ++i) {
        if (!Listed(items, existing.GetAt(i))) {
            remaining.Append(existing.GetAt(i));
        }
    }
    if (remaining.GetStatus() != 0) {
        status_ = TBL_MEMORY;
        return false;
    }

    record_.SetData(key, remaining);
    // ReadForms left the table on the key's record.
    if (remaining.GetCount() != 0) {
        table_->WriteRecord();
    } else {
        table_->DeleteRecord();
    }
    return true;
}

bool CFormIndexTable::TakeLegacyStatus() {
    status_ = legacy_->GetStatus();
    return status_ == 0;
}

bool CFormIndexTable::TakeTableStatus() {
    status_ = table_->GetStatus();
    table_->SetStatus(0);
    return status_ == 0;
}
