#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/buffered_file.h"
#include "core/dyn_string.h"
#include "core/oem_code_page.h"
#include "dicttools/foreign_source_entry.h"

// Reads a Parlomate text dictionary entry by entry. Its lines are OEM text
// (code page 437 or 850), converted to Windows-1252 as they are read; a
// line ends at LF, CR is dropped, and the byte 26 ends the file, as DOS
// text files have it.
//
// An entry is a headword line (the whole line, blanks trimmed; blank lines
// before it are skipped) followed by
// at most 59 sense lines. A sense line is: blanks, a part-of-speech
// abbreviation (PartOfSpeechOfAbbreviation; an unknown one gives 0), a
// blank, the inflection tag in one or two hexadecimal digits (either case;
// one digit d stands for "0d"; characters after the second do not count),
// a blank, and the sense text, trimmed and put through ParseSenseText. A
// sense text ending in "\" ends the entry; the "\" is removed. The entry
// ends too after its 59th sense line and at the end of the file.
class ForeignEntryReader {
public:
    // Sense lines an entry has at most.
    static constexpr std::uint32_t kMaxSenseLines = 59;

    explicit ForeignEntryReader(OemCodePage page) : page_(page) {}

    // Opens the file `path` (used as it stands) for reading. False when it
    // cannot be opened.
    bool Open(const CDynString& path);

    // Clears `entry` and reads the next entry into it. True for a complete
    // entry: the status is kGood, or kBadTag when sense lines were rejected
    // (missing a token, or with a tag that is no hexadecimal number); those
    // lines are in `entry.rejected`, the other senses are kept. False with
    // kReadError when no entry was left, the file ended after a headword,
    // or the file failed (Failed); with kNoMemory when a sense could not
    // be stored.
    bool ReadEntry(ForeignSourceEntry& entry);

    // True once reading the file failed, as opposed to reaching its end.
    bool Failed() const { return failed_; }

private:
    // Reads the next line into `line`, converted; false when none is left.
    bool ReadLine(std::string& line);
    // True when no byte is left before the end of the file.
    bool AtEnd();
    // The next byte without taking it; -1 at the end or on failure.
    int Peek();
    // Reads one sense line into `entry`; sets `last` when it ended the entry.
    void ReadSenseLine(const std::string& line, ForeignSourceEntry& entry, bool& last);

    OemCodePage page_;
    std::unique_ptr<CBufferedFile> file_;
    int peeked_ = -2;
    std::uint32_t line_number_ = 0;
    bool failed_ = false;
};
