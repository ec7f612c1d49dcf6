#pragma once

#include <string>
#include <vector>

// What LibreOffice sees of a text document, read from its flat ODF form
// (".fodt"): the structure of the body and the text of its paragraphs. The
// document-road oracle compares a document with its translation by these.

// A paragraph or heading: its text with the markup taken away (a footnote
// inside it is a paragraph of its own and leaves its citation behind).
struct OdfParagraph {
    std::string text;
};

struct OdfStructure {
    // One mark for each structural element of the body in document order:
    // its nesting depth among such elements and its name, "1 text:p",
    // "2 table:table-cell", "3 text:a". Headings, paragraphs, lists and
    // their items, tables, rows and cells, footnotes, links and frames
    // (pictures) count.
    std::vector<std::string> marks;
    std::vector<OdfParagraph> paragraphs;
    // The text of every link, in document order.
    std::vector<std::string> links;
};

// The structure of the flat ODF document `xml` (UTF-8). Annotations and the
// declarations before the text are left out.
OdfStructure ReadOdfStructure(const std::string& xml);
