/*
 * Ties a document to the writer of its file and decides whether that file is kept. The constructor
 * leaves a pointer null when its object fails, which IsOpen reports. Finish closes the writer
 * after a full write; a failed write, or destruction before Finish, abandons it.
 */
#include "filters/mdf/mdf_target.h"

#include <new>

#include "documents/mdf_status.h"

MdfTarget::MdfTarget(const CDynString& path) {
    document_.reset(new (std::nothrow) CFilterMdfDocument(path, true));
    if (document_ == nullptr || document_->GetStatus() != 0) {
        document_.reset();
        return;
    }
    writer_.reset(new (std::nothrow) CMdfStreamWriter(path));
    if (writer_ != nullptr && writer_->GetStatus() != 0) {
        writer_->Abandon();
        writer_.reset();
    }
}

MdfTarget::~MdfTarget() {
    if (writer_ != nullptr && !finished_) {
        writer_->Abandon();
    }
}

std::int32_t MdfTarget::FailureStatus() const {
    return document_ != nullptr && document_->GetStatus() != 0 ? document_->GetStatus()
                                                               : MDF_MEMORYALLOCERROR;
}

std::int32_t MdfTarget::Finish() {
    if (finished_ || !IsOpen()) {
        return 0;
    }
    // Set before the writing starts, so the destructor does not abandon a writer that Finish has
    // already closed or abandoned.
    finished_ = true;
    if (!document_->WriteStyleTable() || !document_->WriteDocument(writer_.get())) {
        writer_->Abandon();
        return FailureStatus();
    }
    return writer_->Close() != 0 ? MDF_WRITEFAILED : 0;
}
