#pragma once

#include <string>
#include <vector>

// Where the layer's printers print: the system's printers, unless the test
// driver sets a target of its own, a default printer of a chosen name
// (none when the name is empty) whose jobs become PDF files in a directory,
// so that no test reaches a real printer. Included by the layer's sources
// and its test driver only.
namespace svl {

struct PrintTarget {
    bool redirected = false;
    std::string printer_name;
    std::string directory;
    // The PDF files of the jobs that ended, in order.
    std::vector<std::string> printed;
    int jobs_started = 0;
};

PrintTarget& GetPrintTarget();

} // namespace svl
