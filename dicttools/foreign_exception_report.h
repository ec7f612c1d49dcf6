#pragma once

#include <memory>
#include <string>

#include "core/buffered_file.h"
#include "core/dyn_string.h"
#include "dicttools/foreign_source_entry.h"

// The converter's exception report: a text file (CR LF line ends) with a
// header naming the date, the source and the LIF file, then one line per
// source line or sense that did not reach the LIF file, and why.
class ForeignExceptionReport {
public:
    // Creates the file `path` (used as it stands), replacing one there, and
    // writes the header. False, with nothing open, when it cannot be made.
    bool Open(const CDynString& path, const CDynString& sourcePath, const CDynString& lifPath);
    bool IsOpen() const { return file_ != nullptr; }
    // Flushes and closes the file; nothing more is written.
    void Close();

    // Each writes one line when the report is open.
    void RejectedLine(const std::string& headword, const ForeignRejectedLine& line);
    void TooManySenses(const std::string& headword, std::size_t kept);
    void UnwritableSense(const std::string& headword, const std::string& translation);
    void EntryWithoutSenses(const std::string& headword);

private:
    void WriteLine(const std::string& text);

    std::unique_ptr<CBufferedFile> file_;
};
