#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_string.h"
#include "documents/mdf_writer.h"
#include "filters/mdf/filter_document.h"

// The MDF document an import filter fills and the file it goes into. The
// file is put in place only by Finish; a target given up before (a failed
// conversion, an early return) leaves the file that was there and no part
// of the new one.
class MdfTarget {
public:
    explicit MdfTarget(const CDynString& path);
    ~MdfTarget();
    MdfTarget(const MdfTarget&) = delete;
    MdfTarget& operator=(const MdfTarget&) = delete;

    // False when the document or its file could not be made.
    bool IsOpen() const { return document_ != nullptr && writer_ != nullptr; }
    CFilterMdfDocument& Document() { return *document_; }
    // The status to answer for a document operation that failed: the
    // document's own, or MDF_MEMORYALLOCERROR when it has none.
    std::int32_t FailureStatus() const;
    // Writes the style table and the document and puts the file in place:
    // 0, or the status of the failure (the file is then given up). A second
    // call does nothing and answers 0.
    std::int32_t Finish();

private:
    std::unique_ptr<CFilterMdfDocument> document_;
    std::unique_ptr<CMdfStreamWriter> writer_;
    bool finished_ = false;
};
