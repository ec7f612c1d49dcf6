#pragma once

#include <cstddef>
#include <string>

#include "core/dyn_string.h"
#include "dicttools/foreign_source_entry.h"
#include "dicttools/lif_report.h"

// The converter's exception report (LifReport): made at its first line,
// headed by the title, the date and the source and LIF paths, then one
// line per source line or sense that did not reach the LIF file, and why.
class ForeignExceptionReport {
public:
    // A report to `path` (used as it stands) when `enabled`; a file that
    // cannot be made is reported once (826) and the run goes on without it.
    ForeignExceptionReport(const CDynString& path, bool enabled, const CDynString& sourcePath,
                           const CDynString& lifPath);

    // True while the file is open: made at a line and not yet closed.
    bool IsOpen() const { return report_.IsOpen(); }
    // Flushes and closes the file; nothing more is written.
    void Close() { report_.Close(); }

    // Each writes one line when the report is on.
    void RejectedLine(const std::string& headword, const ForeignRejectedLine& line);
    void TooManySenses(const std::string& headword, std::size_t kept);
    void UnwritableSense(const std::string& headword, const std::string& translation);
    void EntryWithoutSenses(const std::string& headword);

private:
    void WriteLine(const std::string& text);

    LifReport report_;
};
