/*
 * Resolves a source argument to a file that can be opened by name, copying standard input into a
 * work directory when the argument is "-". Nothing is thrown for a failed copy; it shows in
 * IsReady, which callers ask before they use File.
 */
#include "tools/datatool/source_argument.h"

#include <cstdio>
#include <iostream>
#include <iterator>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/whole_file.h"
#include "platform/system_name.h"

namespace {

constexpr const char* kCopyPrefix = "lvdata-";

} // namespace

SourceArgument::SourceArgument(const std::string& argument) : file_(argument), name_(argument) {
    if (argument != "-") {
        return;
    }
    name_ = "standard input";
    // The copies of runs that were killed go first.
    platform::RemoveEndedWorkDirectories("", kCopyPrefix);
    // Stream buffer iterators take the bytes as they are, where >> would drop blanks and newlines.
    const std::string text(std::istreambuf_iterator<char>(std::cin), {});
    if (std::cin.bad()) {
        std::fputs("lvdata: standard input: cannot be read\n", stderr);
        ready_ = false;
        return;
    }
    copy_.emplace("", kCopyPrefix);
    const std::string copy = copy_->Path() + "/standard-input";
    // File() gives the path in the system's text, while the write below takes the unconverted
    // path.
    file_ = platform::SystemText(copy);
    ready_ = copy_->IsMade() && ReplaceWholeFile(AREA_AS_GIVEN, CDynString(copy.c_str()), text);
    if (!ready_) {
        std::fputs("lvdata: standard input: cannot be copied into the temporary directory\n",
                   stderr);
    }
}
