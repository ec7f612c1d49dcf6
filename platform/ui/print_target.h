#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/geometry.h"

// Where the layer's printers print: the system's printers, unless the test
// driver sets a target of its own, a default printer of a chosen name
// (none when the name is empty) whose jobs become PDF files in a directory,
// so that no test reaches a real printer. While it is redirected every job
// is recorded too: its pages with the texts drawn on them. Included by the
// layer's sources and its test driver only.
namespace svl {

// A text drawn on a page: where (as the printer's DrawText took it, in
// drawing pixels), the text and its font's height.
struct PrintedText {
    Point position;
    std::string text;
    std::int32_t font_height = 0;
};

struct PrintedPage {
    std::vector<PrintedText> texts;
};

// A job as it went: its name, its pages in order, and how it ended.
struct PrintedJob {
    std::string name;
    std::vector<PrintedPage> pages;
    bool ended = false;
    bool aborted = false;
};

struct PrintTarget {
    bool redirected = false;
    std::string printer_name;
    std::string directory;
    // The PDF files of the jobs that ended, in order.
    std::vector<std::string> printed;
    int jobs_started = 0;
    std::vector<PrintedJob> jobs;
};

PrintTarget& GetPrintTarget();

} // namespace svl
