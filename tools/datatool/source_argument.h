#pragma once

#include <optional>
#include <string>

#include "platform/work_directory.h"

// A source file given on the command line; "-" is standard input, which
// is copied whole into a file of a work directory of its own in the
// temporary directory, since the readers take files and read them from
// any place (a pipe does not let them).
class SourceArgument {
public:
    explicit SourceArgument(const std::string& argument);

    // False when standard input could not be read or copied, which one
    // line on standard error has said.
    bool IsReady() const { return ready_; }
    // The file to read, in the system's text.
    const std::string& File() const { return file_; }
    // How messages name the source: the argument, or "standard input".
    const std::string& Name() const { return name_; }

private:
    std::optional<platform::WorkDirectory> copy_;
    std::string file_;
    std::string name_;
    bool ready_ = true;
};
