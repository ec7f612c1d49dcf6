/*
 * Reads a source dictionary as entries: a headword line, then sense lines up to one that ends in
 * "\". Characters come through a one-byte lookahead, which lets ReadEntry see the end of the file
 * without consuming anything. ReadLine builds converted lines from them, and ReadSenseLine turns
 * each into a sense or a rejected line. A file error sets failed_, which holds until the next
 * Open.
 */
#include "dicttools/foreign_entry_reader.h"

#include <cstddef>
#include <new>
#include <optional>
#include <string_view>
#include <utility>

#include "core/file_area.h"
#include "core/hex_digit.h"
#include "dicttools/foreign_blanks.h"
#include "dicttools/foreign_sense_text.h"
#include "dicttools/foreign_tables.h"

namespace {

constexpr int kEndOfFile = -1;
// Kept apart from kEndOfFile so that the end itself can be held as the peeked value; both are
// negative and cannot be mistaken for a byte.
constexpr int kNothingPeeked = -2;
constexpr int kDosEndOfText = 26;

// The next token of `rest` after its leading blanks, taken only when a
// blank follows it; `rest` then starts after that blank. False, leaving
// `rest` alone, when no blank follows the token.
bool TakeToken(std::string_view& rest, std::string_view& token) {
    std::size_t start = 0;
    while (start < rest.size() && IsForeignBlank(rest[start])) {
        ++start;
    }
    std::size_t end = start;
    while (end < rest.size() && !IsForeignBlank(rest[end])) {
        ++end;
    }
    // With "n 12 casa" the first call takes "n" and leaves "12 casa", the second takes "12" and
    // leaves "casa". A line that stops right after a token has no text and is refused.
    if (end == rest.size()) {
        return false;
    }
    token = rest.substr(start, end - start);
    rest.remove_prefix(end + 1);
    return true;
}

// The tag of `token`: its first one or two characters as hexadecimal
// digits. False when they are not.
bool ParseTag(std::string_view token, std::uint8_t& tag) {
    if (token.empty()) {
        return false;
    }
    const int high = HexDigitValue(token[0]);
    if (token.size() == 1) {
        tag = static_cast<std::uint8_t>(high);
        return high >= 0;
    }
    const int low = HexDigitValue(token[1]);
    // "12" gives 1 * 16 + 2 = 18 and "7" gives 7; characters after the second are ignored, so
    // "12x" is 18 too. When the result is false the tag is meaningless.
    tag = static_cast<std::uint8_t>(high * 16 + low);
    return high >= 0 && low >= 0;
}

// Removes a final "\" from `text`; true when there was one.
bool TakeEntryEnd(std::string& text) {
    if (text.empty() || text.back() != '\\') {
        return false;
    }
    text.pop_back();
    return true;
}

} // namespace

bool ForeignEntryReader::Open(const CDynString& path) {
    file_ = OpenBufferedRead(AREA_AS_GIVEN, path, 'b');
    peeked_ = kNothingPeeked;
    line_number_ = 0;
    failed_ = false;
    return file_ != nullptr;
}

int ForeignEntryReader::Peek() {
    if (peeked_ != kNothingPeeked) {
        return peeked_;
    }
    if (file_ == nullptr || failed_) {
        return kEndOfFile;
    }
    const int byte = file_->GetChar();
    if (byte < 0 && file_->GetError() != FILE_OK) {
        failed_ = true;
    }
    // Nothing after the DOS end-of-text byte is read.
    peeked_ = byte == kDosEndOfText ? kEndOfFile : byte;
    return peeked_;
}

bool ForeignEntryReader::AtEnd() {
    return Peek() == kEndOfFile;
}

bool ForeignEntryReader::ReadLine(std::string& line) {
    line.clear();
    if (AtEnd()) {
        return false;
    }
    for (int byte = Peek(); byte != kEndOfFile; byte = Peek()) {
        peeked_ = kNothingPeeked;
        if (byte == '\n') {
            break;
        }
        // Carriage returns are dropped wherever they stand, so "a\r\nb" reads as "a" and "b". The
        // last line needs no line feed.
        if (byte != '\r') {
            line.push_back(static_cast<char>(byte));
        }
    }
    ++line_number_;
    OemToWindowsInPlace(line.data(), line.size(), page_);
    return !failed_;
}

void ForeignEntryReader::ReadSenseLine(const std::string& line, ForeignSourceEntry& entry,
                                       bool& last) {
    std::string_view rest = line;
    std::string_view abbreviation;
    std::string_view tagToken;
    std::uint8_t tag = 0;
    std::optional<ForeignLineFault> fault;
    if (!TakeToken(rest, abbreviation) || !TakeToken(rest, tagToken)) {
        fault = ForeignLineFault::kNoTag;
    } else if (!ParseTag(tagToken, tag)) {
        fault = ForeignLineFault::kBadTag;
    }
    std::string text(TrimForeignBlanks(rest));
    // The end mark is looked for even on a faulty line. For "n \" the tag is missing, yet the rest
    // is "\" and the entry still ends here instead of running into the next headword.
    last = TakeEntryEnd(text);
    try {
        if (fault.has_value()) {
            entry.rejected.push_back({line_number_, line, *fault});
            entry.status = ForeignEntryStatus::kBadTag;
            return;
        }
        ForeignSense sense;
        sense.partOfSpeech = PartOfSpeechOfAbbreviation(abbreviation);
        sense.tag = tag;
        sense.text = std::move(text);
        ParseSenseText(sense.partOfSpeech, sense.text, sense.mask, sense.german);
        entry.senses.push_back(std::move(sense));
    } catch (const std::bad_alloc&) {
        entry.status = ForeignEntryStatus::kNoMemory;
    }
}

bool ForeignEntryReader::ReadEntry(ForeignSourceEntry& entry) {
    entry.Clear();
    std::string line;
    // Blank lines between entries name no headword.
    do {
        if (!ReadLine(line)) {
            entry.status = ForeignEntryStatus::kReadError;
            return false;
        }
        entry.headword = TrimForeignBlanks(line);
    } while (entry.headword.empty());
    // Rejected lines count towards the limit too. Without an end mark the entry stops at
    // kMaxSenseLines, and the next call starts at the line after.
    for (std::uint32_t count = 1;; ++count) {
        if (!ReadLine(line)) {
            entry.status = ForeignEntryStatus::kReadError;
            return false;
        }
        bool last = false;
        ReadSenseLine(line, entry, last);
        if (entry.status == ForeignEntryStatus::kNoMemory) {
            return false;
        }
        if (last || count >= kMaxSenseLines || AtEnd()) {
            break;
        }
    }
    // The AtEnd call above may be what meets the file error. It then looks like the end of the
    // file, and only this check tells the two apart.
    if (failed_) {
        entry.status = ForeignEntryStatus::kReadError;
        return false;
    }
    return true;
}
