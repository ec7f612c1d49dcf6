#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/buffered_file.h"
#include "core/dyn_string.h"

// Reads a readable data source, a UTF-8 text file, line by line in the
// engine's text (Windows-1252). Lines end at a line feed; a carriage return
// before it is dropped, and so is a byte-order mark at the start of the
// file.
class CSourceLineReader {
public:
    // Outcomes of Next.
    enum Result : std::int32_t {
        kLine = 0,      // a line came
        kEnd = 1,       // no more lines
        kReadError = 2, // the file failed while being read
        kBadText = 3,   // the line is not UTF-8 of Windows-1252 characters
    };

    // Opens the file `name`, resolved in `area`; false when it cannot be
    // opened.
    bool Open(int area, const CDynString& name);

    // The next line, in Windows-1252 and without its line end. After kEnd,
    // kReadError or kBadText the reader stays there.
    Result Next(std::string& line);

    // Reads every remaining line into `text`, each followed by a carriage
    // return and a line feed, the line ends of the engine's text files.
    // kEnd when all came; otherwise the outcome of the line that stopped it
    // (GetLineNumber tells which).
    Result ReadAll(std::string& text);

    // The number of the line that the last Next read (1 for the first); 0
    // before the first.
    std::int32_t GetLineNumber() const { return line_number_; }

private:
    std::unique_ptr<CBufferedFile> file_;
    std::int32_t line_number_ = 0;
    Result stopped_ = kLine;
};
