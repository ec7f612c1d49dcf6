#pragma once

#include <cstdint>
#include <memory>

#include "core/buffered_file.h"
#include "core/dyn_string.h"
#include "dicttools/lif_rejection.h"
#include "model/entry_handle.h"

// The reading side of LIF, the dictionaries' interchange text
// (dicttools/README.md describes the format).
//
// A LIF file is lines of Windows-1252 bytes; the reader drops every CR and
// ends a line at LF (a last line without LF counts as a line). Each line
// holds nine fields separated by TAB: entry text, translation, part of
// speech, attribute specifications, comment, root, tag, origin, time stamp.

// What one line gave.
enum class LifLineKind {
    kSense,     // a sense, in LifRecord::sense
    kRejected,  // a line that is no sense, for the exception report
    kEmpty,     // an empty line, skipped without a report
    kEnd,       // no line was left
    kReadError, // the file could not be read further
};

struct LifRecord {
    LifLineKind kind = LifLineKind::kEnd;
    // Why a kRejected line was refused; kNone otherwise.
    LifRejection rejection = LifRejection::kNone;
    // For kSense: a CEntryHandle with the root as surface and root text,
    // the part of speech, the tag, field 2 as alternative text (the
    // translation), field 5 as form text (the comment), the phrase as note
    // text, the parsed field 4 as attribute specifications, field 8 as the
    // entry's own text (SetExText) and field 9 as its second number
    // (SetExNumber2, the time stamp). Empty otherwise.
    CEntryHandle sense;
};

// The note for the exception report of a file that LooksLikeUtf8.
constexpr char kLifUtf8Notice[] =
    "The LIF file looks like UTF-8 text; its bytes were read as Windows-1252 characters.";

class LifImporter {
public:
    // Lines longer than this many bytes (CR not counted) are rejected whole.
    static constexpr std::uint32_t kMaxLineLength = 65536;

    LifImporter() = default;

    // Opens the LIF file `name` of file area `area` (core/file_area.h) for
    // ReadRecord, closing one opened before. False when it cannot be opened.
    bool OpenLif(int area, const CDynString& name);
    // Closes the LIF file; ReadRecord then answers kEnd.
    void CloseLif();

    // Reads the next line of the open file into CurrentLine and parses it
    // (ParseRecord). A line longer than kMaxLineLength is rejected with
    // kLineTooLong and CurrentLine keeps its first kMaxLineLength bytes.
    // `filter` takes only nouns, verbs, adjectives and adverbs, and no verb
    // phrases.
    LifRecord ReadRecord(bool filter);
    // The line last read, CR removed, as the exception report copies it.
    const CDynString& CurrentLine() const { return line_; }
    // True when every line read so far was valid UTF-8 and at least one held
    // a character of several bytes: then the file was most likely written as
    // UTF-8, though it is read as Windows-1252 like every LIF file (the
    // format has no mark of its encoding).
    bool LooksLikeUtf8() const { return saw_multi_byte_ && !saw_non_utf8_; }

    // The field that starts at `position` of `line`: the text up to the next
    // TAB or the end of the line. `position` moves past that TAB, or to the
    // end. At the end of the line the field is empty, so fields missing at
    // the end of a line read as empty texts.
    static CDynString NextField(const CDynString& line, std::uint32_t& position);

    // One line, without its line end, as a sense or a rejection:
    //  - an empty line is kEmpty; a line holding a zero byte is rejected;
    //  - field 1 must not be empty;
    //  - field 3 is digits only (empty reads 0) with a value up to 23; 0
    //    becomes 1 (noun);
    //  - with `filter`, only parts of speech 1, 3, 4 and 5 pass;
    //  - field 4 becomes the attribute specifications
    //    (CAttrSpecList::Parse); it never rejects a line;
    //  - field 7 is read by the number rule (dicttools/lif_number.h; no
    //    number reads 0) and must lie in 0 to 255;
    //  - field 1 with a blank is a phrase (kept as read as the phrase text):
    //    with `filter` a verb phrase is rejected; with field 6 empty the root
    //    is the phrase up to its first blank, which must not be empty; else
    //    field 6 must hold no blank and field 1 must hold field 6 or a "~";
    //  - field 1 without a blank is the root; field 6 must be empty or equal
    //    to it; the phrase text is empty;
    //  - field 9 is digits only with an optional leading "-" (empty reads 0)
    //    and must fit in a signed 32-bit number.
    // Every text comparison is exact (case and accents count).
    static LifRecord ParseRecord(const CDynString& line, bool filter);

private:
    // Reads up to the next LF into line_; false at the end of the data or on
    // a read error (read_error_). Sets too_long_ for an overlong line.
    bool ReadLine();
    // Records whether line_ is UTF-8.
    void NoteEncoding();

    std::unique_ptr<CBufferedFile> reader_;
    CDynString line_;
    bool too_long_ = false;
    bool read_error_ = false;
    bool saw_multi_byte_ = false;
    bool saw_non_utf8_ = false;
};
