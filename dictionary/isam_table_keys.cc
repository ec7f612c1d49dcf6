#include "dictionary/isam_table.h"

#include <algorithm>
#include <limits>

#include "dictionary/isam_status.h"
#include "platform/keyed_file.h"

using platform::KeyedStatus;
using platform::KeySearch;

void CIsamTable::SetKeyBuffer(const CDynString& key) {
    const std::uint32_t length = std::min(key.GetLength(), kKeyLength);
    std::fill(key_buffer_.begin(), key_buffer_.end() - 1, ' ');
    std::copy_n(key.GetStr(), length, key_buffer_.begin());
    key_buffer_[kKeyLength] = '\0';
}

void CIsamTable::SetCurrentKey(const CDynString& key) {
    current_key_ = key;
    current_key_.TrimRight(' ');
    current_key_.TrimLeft(' ');
}

std::string CIsamTable::PaddedKey() const {
    return std::string(key_buffer_.data(), kKeyLength);
}

bool CIsamTable::Position(KeySearch how, const std::string& key) {
    std::string found;
    std::int64_t position = 0;
    const KeyedStatus result = Note(file_->SearchKey(index_member_, how, key, found, position));
    if (result != KeyedStatus::kOk) {
        if (result != KeyedStatus::kNoKey) {
            status_ = IsamStatus(IsamOperation::kRead, result);
        }
        return false;
    }
    SetKeyBuffer(found.c_str());
    position_ = position;
    SetCurrentKey(key_buffer_.data());
    return true;
}

void CIsamTable::FindKey(CDynString key) {
    status_ = 0;
    if (!open_) {
        status_ = TBL_ENDOFTABLE;
        return;
    }
    SetKeyBuffer(key);
    const std::string sought = PaddedKey();
    if (Position(KeySearch::kEqualOrBefore, sought) || status_ != 0 ||
        Position(KeySearch::kEqualOrAfter, sought) || status_ != 0) {
        return;
    }
    // An empty table: position and current key stay, the key buffer keeps
    // the sought key.
    status_ = TBL_ENDOFTABLE;
}

void CIsamTable::FindExact(CDynString key) {
    status_ = 0;
    if (!open_) {
        status_ = TBL_RECNOTFOUND;
        return;
    }
    SetKeyBuffer(key);
    // The key buffer keeps the sought key either way, so that NextKey and
    // PrevKey step from its place in the order.
    std::string found;
    const KeyedStatus result =
        Note(file_->SearchKey(index_member_, KeySearch::kEqual, PaddedKey(), found, position_));
    if (result == KeyedStatus::kOk) {
        SetCurrentKey(key_buffer_.data());
    } else {
        status_ = result == KeyedStatus::kNoKey ? TBL_RECNOTFOUND
                                                : IsamStatus(IsamOperation::kRead, result);
    }
}

void CIsamTable::NextKey() {
    status_ = 0;
    if (!open_ || (!Position(KeySearch::kAfter, PaddedKey()) && status_ == 0)) {
        status_ = TBL_ENDOFTABLE;
    }
}

void CIsamTable::PrevKey() {
    status_ = 0;
    if (!open_ || (!Position(KeySearch::kBefore, PaddedKey()) && status_ == 0)) {
        status_ = TBL_STARTOFTABLE;
    }
}

void CIsamTable::FirstKey() {
    status_ = 0;
    if (!open_ || (!Position(KeySearch::kFirst, std::string()) && status_ == 0)) {
        status_ = TBL_RECNOTFOUND;
    }
}

void CIsamTable::LastKey() {
    status_ = 0;
    if (!open_ || (!Position(KeySearch::kLast, std::string()) && status_ == 0)) {
        status_ = TBL_RECNOTFOUND;
    }
}

std::int32_t CIsamTable::Count() {
    if (!open_) {
        return 0;
    }
    std::int64_t count = 0;
    const KeyedStatus result = Note(file_->CountKeys(index_member_, count));
    if (result != KeyedStatus::kOk) {
        status_ = IsamStatus(IsamOperation::kRead, result);
        return 0;
    }
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max()));
}

CDynString CIsamTable::PositionAtPercent(std::int32_t ordinal) {
    status_ = 0;
    const std::int64_t count = Count();
    if (count <= 0) {
        status_ = TBL_RECNOTFOUND;
        return CDynString();
    }
    // In 64 bits, so that neither product overflows on a large table.
    const std::int64_t share = std::int64_t{ordinal} * 100 / count;
    if (share < 0 || share > 100) {
        status_ = TBL_RECNOTFOUND;
        return CDynString();
    }
    const std::int64_t place = std::min(share * count / 100, count - 1);
    // A key of its own: the table's position, current key and key buffer
    // stay as they are.
    std::string key;
    if (Note(file_->KeyAtOrdinal(index_member_, place, key)) != KeyedStatus::kOk) {
        status_ = TBL_RECNOTFOUND;
        return CDynString();
    }
    return CDynString(key.c_str());
}
