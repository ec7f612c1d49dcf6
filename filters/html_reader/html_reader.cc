/*
 * Runs a conversion from the page's bytes to the finished document. The constructor reads the
 * page, turns it into engine text with a list of runs for the characters it cannot hold, and opens
 * the target. ConvertHtmlToMdf then writes the style sheet, scans the page, adds the closing
 * header records and finishes the file. The first failure stays in status_ and keeps the later
 * steps from running.
 */
#include "filters/html_reader/html_reader.h"

#include <algorithm>
#include <new>

#include "core/file_area.h"
#include "core/file_open.h"
#include "core/stream.h"
#include "documents/mdf_status.h"
#include "filters/html_reader/page_charset.h"
#include "platform/system_name.h"

namespace {

// The whole file; false when it cannot be opened or read.
bool ReadPage(const CDynString& source, std::string& page) {
    const std::unique_ptr<CStream> input = OpenFile(AREA_USER, source);
    if (input == nullptr || input->GetError() != FILE_OK) {
        return false;
    }
    const std::int32_t length = input->GetLength();
    if (length < 0 || input->GetError() != FILE_OK) {
        return false;
    }
    page.resize(static_cast<std::size_t>(length));
    input->Seek(0);
    return ReadExactly(*input, page.data(), static_cast<std::uint32_t>(length));
}

} // namespace

// After a failure here document_ stays null, so nothing may use it before status_ has been
// checked.
HtmlReader::HtmlReader(const CDynString& source, const CDynString& target) {
    std::string page;
    if (!ReadPage(source, page)) {
        status_ = MDF_FILEOPENFAILED;
        return;
    }
    EnginePage engine_page = PageInEngineText(std::move(page));
    page_ = std::move(engine_page.text);
    encoding_ = engine_page.encoding;
    runs_ = std::move(engine_page.runs);
    mark_ = std::move(engine_page.mark);
    // Only the first line feed decides: "a\r\nb" keeps the default, "a\nb" changes it to "\n", and
    // a page without a line feed keeps the default. The test for position 0 guards the look at the
    // byte before.
    const std::size_t first_line_feed = page_.find('\n');
    if (first_line_feed != std::string::npos &&
        (first_line_feed == 0 || page_[first_line_feed - 1] != '\r')) {
        line_end_ = "\n";
    }
    output_.reset(new (std::nothrow) MdfTarget(target));
    if (output_ == nullptr || !output_->IsOpen()) {
        status_ = MDF_ERRORCREATINGOUTPUTFILE;
        return;
    }
    document_ = &output_->Document();
}

// A status of 0 changes nothing, so Finish can pass on its result whether or not it succeeded.
void HtmlReader::Fail(std::int32_t status) {
    if (status_ == 0) {
        status_ = status;
    }
}

bool HtmlReader::Check(bool done) {
    if (!done) {
        Fail(output_->FailureStatus());
    }
    return done;
}

void HtmlReader::ConvertHtmlToMdf() {
    if (status_ != 0) {
        return;
    }
    position_ = 0;
    document_->SetName("HT");
    WriteStyleSheet();
    // Number 0 is taken by an empty anchor because "cH1" with 0 closes an anchor.
    anchors_.assign(1, Anchor{});
    // The mark comes back before the page as the markup it is.
    pending_block_ = mark_;
    // The calls above return nothing that is checked here, so a failure of the document is picked
    // up from its own status.
    if (status_ == 0 && document_->GetStatus() != 0) {
        Fail(document_->GetStatus());
    }
    if (status_ != 0) {
        return;
    }
    ScanHtml();
    if (status_ == 0 && document_->GetStatus() != 0) {
        Fail(document_->GetStatus());
    }
    if (status_ == 0) {
        WriteEncodingAndAnchors();
    }
    if (status_ == 0) {
        Finish();
    }
}

std::string HtmlReader::TakeRun() {
    return next_run_ < runs_.size() ? runs_[next_run_++] : std::string();
}

std::string HtmlReader::MarkupBytes(std::string_view bytes) {
    if (!IsUnicodePage(encoding_)) {
        return std::string(bytes);
    }
    std::string markup;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t stand_in = std::min(bytes.find(kStandIn, start), bytes.size());
        markup += platform::SystemText(std::string(bytes.substr(start, stand_in - start)));
        if (stand_in < bytes.size()) {
            markup += TakeRun();
        }
        start = stand_in + 1;
    }
    return markup;
}

void HtmlReader::Finish() {
    Fail(output_->Finish());
}
