#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "documents/mdf_code_list.h"
#include "filters/html_writer/tag_formats.h"

// The inline elements open on the page being written: the tags that
// character codes stand for (B, I, SUP, CITE ...) and the anchors. They are
// kept on a stack and written well nested, whatever order the codes of a
// translation come in:
// - a closing code closes only an element that is open; an element that is
//   not open is not closed;
// - closing an element that others were opened inside closes those first
//   and opens them again after it (anchors too), so that no element
//   crosses another;
// - an element is written when the first content inside it is (text, a
//   character, a line break tag, an anchor or a stored block), so that one
//   opened and closed with nothing between leaves no tags, nor one that a
//   repair opened again for nothing.
//
// The codes ("cL" the tag of its character code; "ca", "cb", "cc", "ck",
// "ci" a bold, italic, strike-through, underlined, raised or lowered
// element, unless a "cL" of the same list names the tag that gives it;
// "cH" anchors; "cp" a BR tag; "cB" a line break) are taken one code list
// at a time. A tag that is open is not opened again, and an anchor
// opening ends the one open: the stack never holds more than the tag
// table's character codes and one anchor, so each code costs a bounded
// amount of work however deep the page nested its tags.
class InlineElements {
public:
    // `anchor_tags` holds the tag text of each anchor by its number; entry
    // 0 stands for none. A line break ("cB") is written as `line_end`, the
    // page's own.
    explicit InlineElements(std::vector<std::string> anchor_tags, std::string line_end = "\r\n");

    // Appends to `out` the markup of the codes of one list.
    void Apply(const CMdfCodeList& codes, std::string& out);
    // Appends the tags of the elements waiting for content.
    void OpenWaiting(std::string& out);
    // The end of the document: appends the closing tags of the open anchor
    // and of the tags opened inside it. Tags open outside an anchor stay
    // open, as the page left them.
    void EndDocument(std::string& out);

private:
    struct Element {
        // A character code of the tag table, or 0 for an anchor.
        int character_code = 0;
        // The anchor's number.
        std::size_t anchor = 0;
        // The tag was written.
        bool written = false;
    };

    bool IsOpen(int character_code) const;
    void ApplyAnchor(const CMdfCode& code, std::string& out);
    // A formatting code that no "cL" of its list names the tag of.
    void ApplyFormat(const FormatSwitch& change, std::string& out);
    // Closes the innermost element for which `matches` holds, or every one
    // (`all`): the elements inside it are closed and wait to be opened
    // again.
    template <typename Matches> void Close(Matches matches, bool all, std::string& out);
    std::string OpeningTag(const Element& element) const;
    std::string ClosingTag(const Element& element) const;

    std::vector<std::string> anchor_tags_;
    // Anchors written at least once.
    std::vector<bool> anchor_used_;
    std::string line_end_;
    std::vector<Element> open_;
};
