#pragma once

#include <cstdint>
#include <memory>

#include "core/file_record_buffer.h"
#include "core/record_buffer.h"

// The list's error when its stacks could not be made.
constexpr std::int32_t VMLIST_NO_TEMP_FILE = 3003;

// Makes the two record stacks of a list, each over a new scratch file
// (MakeTempFileName, core/temp_file_name.h) with a block of
// `memory_size` / 2 bytes. False, and no stacks, when a name, the memory or
// a file could not be had; no scratch file is left behind then.
bool MakeVmListStacks(std::int32_t memory_size, std::unique_ptr<CFileRecordBuffer>& before,
                      std::unique_ptr<CFileRecordBuffer>& after);

// A list of records of any length with one current record and a cursor that
// moves one step at a time. The records before the cursor and the records
// after it are two stacks (CFileRecordBuffer), the nearest record on top, so
// a step costs one push and one pop however long the list is; what does not
// fit in a stack's memory block goes to its scratch file. The scratch files
// are deleted with the list.
//
// The derived class owns the current record and says how a record is
// written to a stack and read back (in the reverse order of its fields).
//
// Errors: VMLIST_NO_TEMP_FILE when the stacks could not be made; an error of
// a stack (a failed read or write of its file, a field too large for its
// block); or a code that the derived class or its user stores with
// SetError. While any is set, every step, insertion and deletion fails and
// changes nothing.
template <typename Record> class CVmList {
public:
    // An empty list over `current`, the derived class's current record (not
    // owned), with stacks of `memory_size` / 2 bytes each (see
    // CRecordBuffer; 0 gives the smallest blocks).
    CVmList(Record* current, std::int32_t memory_size) : current_(current) {
        if (!MakeVmListStacks(memory_size, before_, after_)) {
            error_ = VMLIST_NO_TEMP_FILE;
        }
    }
    CVmList(const CVmList&) = delete;
    CVmList& operator=(const CVmList&) = delete;
    // Deletes both scratch files.
    virtual ~CVmList() = default;

    // Empties the list.
    void Rewind();

    std::int32_t GetCount() const { return count_; }
    // The index of the current record; -1 when the list is empty.
    std::int32_t GetIndex() const { return index_; }
    // True at the first record, and for an empty list.
    bool AtFirst() const { return index_ <= 0; }
    // True at the last record, and for an empty list.
    bool AtLast() const { return index_ >= count_ - 1; }

    // Moves to the next record. False at the last record and on error.
    bool Next();
    // Moves to the previous record. False at the first record and on error.
    bool Prev();
    // Moves towards `index` as far as the list allows; true when the index
    // is in range and was reached.
    bool Seek(std::int32_t index);

    // Adds a copy of `record` after the last record and makes it current.
    // The answer is CopyRecord's; false when nothing was added.
    bool Append(const Record& record);
    // Inserts a copy of `record` at the current index: it becomes current
    // and the former current record the next one. On an empty list the
    // record is appended. The answer is as for Append.
    bool InsertAtCurrent(const Record& record);
    // Inserts a copy of `record` right after the current record and makes it
    // current. The answer is as for Append.
    bool Write(const Record& record);
    // Removes the current record: the next one becomes current at the same
    // index, or, when the last was removed, the previous one. Nothing for an
    // empty list.
    void DeleteCurrent();

    // Stores the list's own error.
    void SetError(std::int32_t error) { error_ = error; }
    // True when the list or a stack holds an error. A list without stacks
    // has one: its error becomes 1 when none was set.
    bool HasError();
    // Answers and clears the first error held: the list's own, else the
    // before-stack's, else the after-stack's; 0 when there is none.
    std::int32_t ClearError();

protected:
    // Pushes the fields of `record` onto `buffer`.
    virtual void WriteRecord(const Record& record, CRecordBuffer& buffer) = 0;
    // Pops the fields that WriteRecord pushed into `record`, in reverse.
    virtual void ReadRecord(Record& record, CRecordBuffer& buffer) = 0;
    // Copies `source` into `destination`; false when it could not.
    virtual bool CopyRecord(const Record& source, Record& destination) = 0;

    Record& Current() { return *current_; }

private:
    // Pushes the current record onto `push` and pops `pop` into it; false
    // when the list then holds an error.
    bool Step(CRecordBuffer& push, CRecordBuffer& pop);

    std::unique_ptr<CFileRecordBuffer> before_;
    std::unique_ptr<CFileRecordBuffer> after_;
    Record* current_;
    std::int32_t count_ = 0;
    std::int32_t index_ = -1;
    std::int32_t error_ = 0;
};

template <typename Record> void CVmList<Record>::Rewind() {
    if (before_ != nullptr && after_ != nullptr) {
        before_->Clear();
        after_->Clear();
    }
    count_ = 0;
    index_ = -1;
}

template <typename Record> bool CVmList<Record>::Step(CRecordBuffer& push, CRecordBuffer& pop) {
    WriteRecord(*current_, push);
    ReadRecord(*current_, pop);
    return !HasError();
}

template <typename Record> bool CVmList<Record>::Next() {
    if (AtLast() || HasError() || !Step(*before_, *after_)) {
        return false;
    }
    ++index_;
    return true;
}

template <typename Record> bool CVmList<Record>::Prev() {
    if (AtFirst() || HasError() || !Step(*after_, *before_)) {
        return false;
    }
    --index_;
    return true;
}

template <typename Record> bool CVmList<Record>::Seek(std::int32_t index) {
    while (index_ > index) {
        if (!Prev()) {
            return false;
        }
    }
    while (index_ < index) {
        if (!Next()) {
            return false;
        }
    }
    return index >= 0 && index < count_;
}

template <typename Record> bool CVmList<Record>::Append(const Record& record) {
    if (HasError()) {
        return false;
    }
    while (!AtLast()) {
        if (!Next()) {
            return false;
        }
    }
    if (index_ >= 0) {
        WriteRecord(*current_, *before_);
        if (HasError()) {
            return false;
        }
    }
    const bool copied = CopyRecord(record, *current_);
    ++count_;
    ++index_;
    return copied;
}

template <typename Record> bool CVmList<Record>::InsertAtCurrent(const Record& record) {
    if (count_ == 0) {
        return Append(record);
    }
    if (HasError()) {
        return false;
    }
    WriteRecord(*current_, *after_);
    if (HasError()) {
        return false;
    }
    const bool copied = CopyRecord(record, *current_);
    ++count_;
    return copied;
}

template <typename Record> bool CVmList<Record>::Write(const Record& record) {
    if (AtLast()) {
        return Append(record);
    }
    return Next() && InsertAtCurrent(record);
}

template <typename Record> void CVmList<Record>::DeleteCurrent() {
    if (count_ == 0 || HasError()) {
        return;
    }
    if (index_ < count_ - 1) {
        ReadRecord(*current_, *after_);
    } else if (index_ > 0) {
        ReadRecord(*current_, *before_);
        --index_;
    }
    --count_;
    if (count_ == 0) {
        index_ = -1;
    }
}

template <typename Record> bool CVmList<Record>::HasError() {
    if (before_ == nullptr || after_ == nullptr) {
        if (error_ == 0) {
            error_ = 1;
        }
        return true;
    }
    return error_ != 0 || before_->GetError() != 0 || after_->GetError() != 0;
}

template <typename Record> std::int32_t CVmList<Record>::ClearError() {
    if (error_ != 0) {
        const std::int32_t error = error_;
        error_ = 0;
        return error;
    }
    if (before_ != nullptr && before_->GetError() != 0) {
        return before_->ClearError();
    }
    if (after_ != nullptr && after_->GetError() != 0) {
        return after_->ClearError();
    }
    return 0;
}
