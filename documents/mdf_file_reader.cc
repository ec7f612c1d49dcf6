/*
 * Feeds a file to the MDF readers one byte at a time, keeping the last result for GetText and the
 * first failure as a status that stops later reads and moves.
 */
#include "documents/mdf_file_reader.h"

#include "core/file_area.h"
#include "core/file_names.h"
#include "core/file_object.h"
#include "documents/mdf_status.h"

CMdfFileReader::CMdfFileReader(const CDynString& name) {
    file_ = OpenBufferedRead(AREA_USER, name, 'b');
    if (file_ == nullptr) {
        status_ = MDF_FILEOPENFAILED;
        return;
    }
    length_ = GetFileSize(AREA_USER, name);
}

int CMdfFileReader::Next() {
    last_ = -1;
    if (file_ == nullptr || status_ != 0) {
        return -1;
    }
    last_ = file_->GetChar();
    // GetChar gives a negative value both at the end and on a failure; GetError tells them apart.
    if (last_ < 0 && file_->GetError() != FILE_OK) {
        status_ = MDF_READERROR;
    }
    return last_;
}

void CMdfFileReader::Rewind() {
    last_ = -1;
    if (file_ != nullptr && status_ == 0) {
        file_->Seek(0);
    }
}

void CMdfFileReader::Back(std::int32_t count) {
    if (file_ == nullptr || status_ != 0 || count <= 0) {
        return;
    }
    const std::int32_t position = file_->Tell();
    // From position 5, a count of 3 seeks to 2 and a count of 7 to 0.
    file_->Seek(position > count ? position - count : 0);
}

CDynString CMdfFileReader::GetText() {
    return last_ < 0 ? CDynString() : CDynString::FromChar(static_cast<char>(last_));
}
