#include <algorithm>
#include <limits>
#include <utility>

#include "dictionary/isam_status.h"
#include "dictionary/isam_table.h"
#include "platform/keyed_file.h"

using platform::KeyedStatus;
using platform::KeySearch;

void CIsamTable::SetKeyBuffer(const char* key, std::size_t length) {
    const std::size_t kept = std::min<std::size_t>(length, kKeyLength);
    std::copy_n(key, kept, key_buffer_.begin());
    std::fill(key_buffer_.begin() + static_cast<std::ptrdiff_t>(kept), key_buffer_.end() - 1, ' ');
    key_buffer_[kKeyLength] = '\0';
}

void CIsamTable::SetCurrentKeyFromBuffer() {
    const char* key = key_buffer_.data();
    // The key is a text of the engine, which a zero byte ends.
    auto end = static_cast<std::uint32_t>(std::find(key, key + kKeyLength, '\0') - key);
    while (end > 0 && key[end - 1] == ' ') {
        --end;
    }
    std::uint32_t start = 0;
    while (start < end && key[start] == ' ') {
        ++start;
    }
    const std::uint32_t length = end - start;
    CDynString trimmed;
    if (length != 0) {
        std::copy_n(key + start, length, trimmed.GetBuffer(length));
        trimmed.SetLength(length);
    }
    current_key_ = std::move(trimmed);
}

void CIsamTable::SetCurrentKey(const CDynString& key) {
    current_key_ = key;
    current_key_.TrimRight(' ');
    current_key_.TrimLeft(' ');
}

bool CIsamTable::Position(KeySearch how, std::string_view key, bool read) {
    std::int64_t position = 0;
    RecordFiller filler(*this, true);
    const KeyedStatus result = Note(
        read ? file_->SearchRecord(data_member_, index_member_, how, key, found_, position, filler)
             : file_->SearchKey(index_member_, how, key, found_, position));
    if (result == KeyedStatus::kNoKey) {
        return false;
    }
    if (result != KeyedStatus::kOk && position == 0) {
        status_ = IsamStatus(IsamOperation::kRead, result);
        return false;
    }
    position_ = position;
    if (!filler.Taken()) {
        SetKeyBuffer(found_.data(), found_.size());
        SetCurrentKeyFromBuffer();
    }
    if (!read) {
        return true;
    }
    if (result == KeyedStatus::kOk) {
        FinishRecord();
    } else if (status_ == 0) {
        // The key leads to no record: ReadRecord fails so at the position.
        StartRecord();
        status_ = IsamStatus(IsamOperation::kRead, result);
    }
    return true;
}

void CIsamTable::SeekAndRead(Seek seek, const CDynString& key) {
    status_ = 0;
    if (!open_) {
        status_ = seek == Seek::kExact        ? TBL_RECNOTFOUND
                  : seek == Seek::kAtOrBefore ? TBL_ENDOFTABLE
                  : seek == Seek::kNext       ? TBL_ENDOFTABLE
                                              : TBL_STARTOFTABLE;
        return;
    }
    switch (seek) {
    case Seek::kExact:
        SetKeyBuffer(key);
        if (!Position(KeySearch::kEqual, PaddedKey(), true) && status_ == 0) {
            position_ = 0;
            status_ = TBL_RECNOTFOUND;
        }
        return;
    case Seek::kAtOrBefore:
        // A search that finds nothing leaves the key buffer as it was, so
        // the second searches for the same key.
        SetKeyBuffer(key);
        if (!Position(KeySearch::kEqualOrBefore, PaddedKey(), true) && status_ == 0 &&
            !Position(KeySearch::kEqualOrAfter, PaddedKey(), true) && status_ == 0) {
            status_ = TBL_ENDOFTABLE;
        }
        return;
    case Seek::kNext:
        if (!Position(KeySearch::kAfter, PaddedKey(), true) && status_ == 0) {
            status_ = TBL_ENDOFTABLE;
        }
        return;
    case Seek::kPrevious:
        if (!Position(KeySearch::kBefore, PaddedKey(), true) && status_ == 0) {
            status_ = TBL_STARTOFTABLE;
        }
        return;
    }
}

void CIsamTable::FindKey(CDynString key) {
    status_ = 0;
    if (!open_) {
        status_ = TBL_ENDOFTABLE;
        return;
    }
    // A search that finds nothing leaves the key buffer as it was, so the
    // second searches for the same key.
    SetKeyBuffer(key);
    if (Position(KeySearch::kEqualOrBefore, PaddedKey()) || status_ != 0 ||
        Position(KeySearch::kEqualOrAfter, PaddedKey()) || status_ != 0) {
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
    const KeyedStatus result =
        Note(file_->SearchKey(index_member_, KeySearch::kEqual, PaddedKey(), found_, position_));
    if (result == KeyedStatus::kOk) {
        SetCurrentKeyFromBuffer();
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
    if (!open_ || (!Position(KeySearch::kFirst, std::string_view()) && status_ == 0)) {
        status_ = TBL_RECNOTFOUND;
    }
}

void CIsamTable::LastKey() {
    status_ = 0;
    if (!open_ || (!Position(KeySearch::kLast, std::string_view()) && status_ == 0)) {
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
