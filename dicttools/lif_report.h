#pragma once

#include <functional>
#include <memory>

#include "core/buffered_file.h"
#include "core/dyn_string.h"
#include "dictionary/journal_stamp.h"

// The exception report of an import or export run: a text file made at the
// first exception, headed by the tool's title, the date line and the two
// path lines, then the exceptions. Written through the core library's
// buffered file in text mode, so every line ends in CR LF.
class LifReport {
public:
    // The local date and time the date line shows.
    using Clock = std::function<CLocalTime()>;

    // A report to `path` (engine text, used as given) when `enabled`.
    // `cannotCreate` is reported through the message hook when the file
    // cannot be made; `title` is the first line (ending in a line feed) and
    // `pathLines` the text that follows the date line.
    LifReport(const CDynString& path, bool enabled, const char* cannotCreate, const char* title,
              const CDynString& pathLines);

    // The clock of the date line; CurrentLocalTime unless set.
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    // The open report, made with its header on the first call: null when
    // the report is off, or when the file could not be made, which turns the
    // report off after `cannotCreate` was reported once.
    CBufferedFile* Stream();
    // Writes `text` (line feeds become CR LF) after the header; false when
    // the report is off or the write failed.
    bool Write(const CDynString& text);
    // Writes what the file holds in memory, so that it is whole on disk
    // while it stays open.
    void Flush();
    // Flushes and closes the file, as before showing it; later exceptions
    // are not written.
    void Close();

    bool IsEnabled() const { return enabled_; }
    // True while the file is open.
    bool IsOpen() const { return file_ != nullptr; }
    const CDynString& GetPath() const { return path_; }

private:
    CDynString path_;
    bool enabled_;
    const char* cannot_create_;
    const char* title_;
    CDynString path_lines_;
    Clock clock_;
    std::unique_ptr<CBufferedFile> file_;
};
