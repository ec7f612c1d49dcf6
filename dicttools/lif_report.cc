/*
 * Makes an exception report on demand: Write goes through Stream, whose first successful call
 * opens the file and puts the header before any exception text. The methods share the enabled flag
 * and the file pointer, and no method sets the flag again once it is cleared.
 */
#include "dicttools/lif_report.h"

#include <array>
#include <cstdio>

#include "core/file_area.h"
#include "core/message_hook.h"
#include "dicttools/lif_tool_texts.h"

LifReport::LifReport(const CDynString& path, bool enabled, const char* cannotCreate,
                     const char* title, const CDynString& pathLines)
    : path_(path), enabled_(enabled), cannot_create_(cannotCreate), title_(title),
      path_lines_(pathLines), clock_(CurrentLocalTime) {}

CBufferedFile* LifReport::Stream() {
    if (!enabled_) {
        return nullptr;
    }
    if (file_ != nullptr) {
        return file_.get();
    }
    file_ = OpenBufferedWrite(AREA_AS_GIVEN, path_, 't');
    if (file_ == nullptr) {
        ReportMessage(cannot_create_);
        // Cleared so that later exceptions neither try the path again nor repeat the message.
        enabled_ = false;
        return nullptr;
    }
    const CLocalTime now = clock_();
    std::array<char, 96> date{};
    std::snprintf(date.data(), date.size(), kLifReportDateFormat, now.month, now.day, now.year,
                  now.hour, now.minute);
    file_->WriteString(CDynString(title_));
    file_->WriteString(CDynString(date.data()));
    file_->WriteString(path_lines_);
    return file_.get();
}

bool LifReport::Write(const CDynString& text) {
    CBufferedFile* file = Stream();
    return file != nullptr && file->WriteString(text) >= 0;
}

void LifReport::Flush() {
    if (file_ != nullptr) {
        file_->Flush();
    }
}

void LifReport::Close() {
    if (file_ != nullptr) {
        file_->Flush();
        file_.reset();
    }
    // Without this, the next Write would find no file, open the path again and start a second
    // header.
    enabled_ = false;
}
