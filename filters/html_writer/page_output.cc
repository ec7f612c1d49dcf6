/*
 * Turns the bytes handed to a page into the page's encoding and passes them to the writer in
 * portions of limited size. Write keeps an unfinished UTF-8 sequence for the next call, so Finish
 * has to follow the last Write or that tail is lost.
 */
#include "filters/html_writer/page_output.h"

#include <algorithm>
#include <cstdint>

#include "platform/unicode_text.h"

void PageOutput::Write(std::string_view bytes) {
    if (encoding_ != PageEncoding::kUtf16LittleEndian &&
        encoding_ != PageEncoding::kUtf16BigEndian) {
        Put(bytes);
        return;
    }
    const bool big_endian = encoding_ == PageEncoding::kUtf16BigEndian;
    std::string utf8 = std::move(carried_);
    // A moved-from string has an unspecified value, so it is emptied before the loop may leave a
    // new tail in it.
    carried_.clear();
    utf8.append(bytes);
    std::string utf16;
    // Growth is at most twofold: one ASCII byte becomes two, while four UTF-8 bytes become a
    // surrogate pair of four.
    utf16.reserve(2 * utf8.size());
    for (std::size_t position = 0; position < utf8.size();) {
        const platform::Utf8Step step = platform::ReadUtf8(utf8, position);
        if (step.kind == platform::Utf8Step::Kind::kCutOff) {
            // With E2 82 at the end, both bytes wait here; a next write starting with AC completes
            // U+20AC.
            carried_ = utf8.substr(position);
            break;
        }
        platform::AppendUtf16(utf16,
                              step.kind == platform::Utf8Step::Kind::kCharacter
                                  ? step.code_point
                                  : platform::kReplacementCharacter,
                              big_endian);
        position += step.length;
    }
    Put(utf16);
}

void PageOutput::Finish() {
    if (!carried_.empty()) {
        carried_.clear();
        std::string replacement;
        platform::AppendUtf16(replacement, platform::kReplacementCharacter,
                              encoding_ == PageEncoding::kUtf16BigEndian);
        Put(replacement);
    }
}

void PageOutput::Put(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t piece = std::min<std::size_t>(bytes.size(), CMdfWriter::kMostBytes);
        writer_.PutBytes(bytes.data(), static_cast<std::uint16_t>(piece));
        bytes.remove_prefix(piece);
    }
}
