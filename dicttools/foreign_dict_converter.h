#pragma once

#include <cstdint>
#include <memory>

#include "core/buffered_file.h"
#include "core/dyn_string.h"
#include "core/oem_code_page.h"
#include "dicttools/foreign_entry_reader.h"
#include "dicttools/foreign_exception_report.h"
#include "dicttools/foreign_lif_entry_buffer.h"
#include "dicttools/foreign_source_entry.h"
#include "dicttools/lif_progress.h"

// Converts one Parlomate text dictionary into LIF (dicttools/README.md):
// one line per sense, each with the origin "PMCONV" and the time of its
// entry's writing. Errors reach the user through the message hook
// (core/message_hook.h); entries, lines and senses left out go to the
// exception report when one was asked for.
class ForeignDictConverter {
public:
    // The source's extensions: the language pair, source language first.
    static constexpr const char* kSourceExtensions[] = {"ESA", "SEA", "EFA", "FEA",
                                                        "EIA", "IEA", "EGA", "GEA"};

    // Paths are used as they stand. `page` is the OEM code page of the
    // source's text (the setting kOemCodePageSetting).
    ForeignDictConverter(const CDynString& sourcePath, const CDynString& lifPath,
                         const CDynString& reportPath, bool report,
                         OemCodePage page = kDefaultOemCodePage);

    // Installs the function that Run calls after each entry with the
    // entries read and written so far; true asks the run to stop.
    void SetProgressCallback(LifProgressCallback callback) { progress_ = std::move(callback); }

    // Converts the whole source. The LIF file is written beside its place
    // under the name + ".part" and takes its name at the end, so a run that
    // fails leaves any file there before it alone. Fails, reporting:
    //  - OpenSource's failures;
    //  - 817 with the LIF path when the LIF file cannot be made (or would
    //    be the source itself) or written;
    //  - 819 with the source path when no entry can be read from it.
    // A run the callback stops keeps the entries converted so far. When a
    // later entry cannot be read because the file fails, 819 is reported
    // and the entries before it are kept; the end of the file ends the run
    // quietly. The exception report is made at its first line; one that
    // cannot be made, or whose path names the source or the LIF file, is
    // reported (826) and the run goes on without it. True when the LIF file
    // was made.
    bool Run();

    // Opens the source: its extension, in any case, must be one of
    // kSourceExtensions (else 820 with the path), and the file must open
    // (else 821 with the path); either failure is followed by 818.
    bool OpenSource();

    // Writes the output senses of `buffer` to `stream` as LIF lines, all
    // with one time stamp. A sense holding a TAB or zero byte, which would
    // break its line, is left out and reported. False when writing failed.
    bool WriteEntry(CBufferedFile& stream, const LifEntryBuffer& buffer);

    // Entries read, entries of which at least one line was written, and
    // the lines written.
    std::uint32_t ReadCount() const { return read_count_; }
    std::uint32_t WrittenCount() const { return written_count_; }
    std::uint32_t LineCount() const { return line_count_; }
    // Source lines and senses left out so far.
    std::uint32_t RejectedCount() const { return rejected_count_; }

    // True while the exception report is open: made at a line and not yet
    // closed.
    bool HasOpenReport() const { return report_.IsOpen(); }
    void CloseReport() { report_.Close(); }
    const CDynString& ReportPath() const { return report_path_; }

private:
    // Reports what of `entry` did not reach the LIF file, and converts and
    // writes the rest. False when writing failed.
    bool ConvertEntry(const ForeignSourceEntry& entry);
    // Flushes the LIF file and gives it its name; false, reporting 817,
    // when that fails.
    bool FinishLif();
    // Reports 817 with the LIF path and removes the partial file.
    void AbandonLif();

    CDynString source_path_;
    CDynString lif_path_;
    CDynString report_path_;
    bool report_wanted_;
    bool report_in_place_of_input_;
    std::uint32_t read_count_ = 0;
    std::uint32_t written_count_ = 0;
    std::uint32_t line_count_ = 0;
    std::uint32_t rejected_count_ = 0;
    LifProgressCallback progress_;
    std::unique_ptr<CBufferedFile> lif_;
    ForeignEntryReader reader_;
    ForeignSourceEntry entry_;
    LifEntryBuffer buffer_;
    ForeignExceptionReport report_;
};
