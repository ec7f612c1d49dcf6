#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/dyn_string.h"
#include "documents/mdf_code.h"
#include "documents/mdf_code_list.h"
#include "documents/mdf_writer.h"
#include "filters/html/page_encoding.h"
#include "filters/html_writer/inline_elements.h"
#include "filters/html_writer/page_output.h"
#include "filters/mdf/filter_document.h"

// The HTML writer: an MDF document that the HTML reader made
// (filters/html_reader/), its text possibly translated, back as an HTML
// page (filters/html_writer/README.md). The stored blocks of markup come
// back where their "eq" codes stand, anchors are rebuilt from the anchor
// table, character codes become tags kept well nested
// (filters/html_writer/inline_elements.h), and the page is written in the
// encoding the reader recorded (filters/html/page_encoding.h): the text of
// a Windows-1252 page with every byte from 0x80 on as a numeric character
// reference, that of a UTF-8 or UTF-16 page in its own encoding.
//
// One object per conversion: construct (both files opened), then
// CollectAnchors and WriteHtml. The page is written beside the target and
// put in its place only whole. The status is 0 or the first failure, an
// MDF_ code (documents/mdf_status.h): MDF_ERRORCREATINGOUTPUTFILE when the
// target cannot be made, MDF_FILEOPENFAILED when the document cannot be
// opened, MDF_WRITEFAILED, or a failure of the document; no file is left
// after a failure.
class HtmlWriter {
public:
    HtmlWriter(const CDynString& source, const CDynString& target);
    HtmlWriter(const HtmlWriter&) = delete;
    HtmlWriter& operator=(const HtmlWriter&) = delete;
    // Gives up a page that was not finished.
    ~HtmlWriter();

    std::int32_t GetStatus() const { return status_; }

    // The first pass: the anchor tags of the header. True when the status
    // is still 0.
    bool CollectAnchors();
    // The second pass: the body written out, the page closed.
    void WriteHtml();

private:
    void WriteParagraphStart();
    // A stored block ("eq") or a character that Windows-1252 lacks ("eu"):
    // in the page's encoding, or as its numeric character reference on a
    // Windows-1252 page.
    void WriteExtendedCode(const CMdfCode& code);
    void WriteBlock(const CMdfCode& code);
    // Writes the inline elements that wait for the content that follows.
    void OpenWaitingElements();
    // Text of the engine (Windows-1252, its MDF escapes undone).
    void WriteHtmlText(std::string_view text);
    // Markup as it stands.
    void WriteMarkup(std::string_view markup);
    void Finish();
    void Fail(std::int32_t status);

    std::int32_t status_ = 0;
    std::unique_ptr<CFilterMdfDocument> document_;
    std::unique_ptr<CMdfStreamWriter> writer_;
    // Made once the header is read: the page's encoding and the anchors.
    std::unique_ptr<PageOutput> page_;
    std::unique_ptr<InlineElements> elements_;
    // The page's line end (kHtmlLineEndRecord): "\r\n" unless the reader
    // recorded "\n".
    std::string line_end_ = "\r\n";
    bool finished_ = false;
    bool first_paragraph_ = true;
};
