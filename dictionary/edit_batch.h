#pragma once

#include <cstdint>

#include "dictionary/dictionary.h"

// An edit batch over a dictionary for the life of the scope
// (CDictionary::BeginEditBatch): the writes between its start and Finish
// are kept together or not at all. Tools that build dictionaries load
// through one, so that a failure or a kill halfway leaves the dictionary as
// it was. The dictionary must outlive the scope.
class CEditBatch {
public:
    explicit CEditBatch(CDictionary& dictionary)
        : dictionary_(dictionary), begin_status_(dictionary.BeginEditBatch()) {}
    CEditBatch(const CEditBatch&) = delete;
    CEditBatch& operator=(const CEditBatch&) = delete;
    // Finish, unless Finish or Cancel came first.
    ~CEditBatch() { Finish(); }

    // 0, or why the batch could not be had.
    std::int32_t GetBeginStatus() const { return begin_status_; }
    // Keeps the batch's writes when every one succeeded, else undoes them:
    // 0 when they were kept, else the failure. Once; later calls answer 0.
    std::int32_t Finish() { return End(true); }
    // Undoes the batch's writes. Once.
    void Cancel() { End(false); }

private:
    std::int32_t End(bool keep) {
        if (ended_) {
            return 0;
        }
        ended_ = true;
        return dictionary_.EndEditBatch(keep);
    }

    CDictionary& dictionary_;
    std::int32_t begin_status_;
    bool ended_ = false;
};
