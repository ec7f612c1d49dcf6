#pragma once

#include <string>
#include <string_view>

#include "documents/mdf_writer.h"
#include "filters/html/page_encoding.h"

// The bytes of the page being written, in the page's encoding. A page of
// Windows-1252 or UTF-8 takes the bytes as they come. A UTF-16 page takes
// UTF-8 and writes each character in UTF-16 of its byte order: a sequence
// split between two writes is joined, and a byte that begins no character
// is written as U+FFFD.
class PageOutput {
public:
    // `writer` outlives the output.
    PageOutput(CMdfStreamWriter& writer, PageEncoding encoding)
        : writer_(writer), encoding_(encoding) {}

    PageEncoding GetEncoding() const { return encoding_; }
    void Write(std::string_view bytes);
    // Ends the page: a sequence that the last write cut off is written as
    // U+FFFD.
    void Finish();
    // True once the writer failed.
    bool Failed() const { return writer_.GetStatus() != 0; }

private:
    void Put(std::string_view bytes);

    CMdfStreamWriter& writer_;
    PageEncoding encoding_;
    // The beginning of a UTF-8 sequence that the last write cut off.
    std::string carried_;
};
