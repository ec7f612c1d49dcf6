/*
 * Opens the text to translate and hands it out as one stream, whether it comes from a named file
 * or standard input. Open refuses what cannot be read with one line on the error stream, and
 * Stream then picks the source by the flag that Open sets.
 */
#include "tools/lvtrans/input_source.h"

#include <iostream>
#include <string>

#include "platform/path_facts.h"
#include "platform/system_name.h"
#include "tools/lvtrans/standard_descriptors.h"
#include "tools/lvtrans/stream_failure.h"

namespace {

constexpr int kStandardInput = 0;

bool RefuseDirectory(const std::string& what, std::ostream& errors) {
    errors << "lvtrans: cannot read " << what << ": it is a directory\n";
    return false;
}

} // namespace

bool InputSource::Open(const CommandLine& command, bool inputClosed, std::ostream& errors) {
    if (command.file.empty()) {
        // Asked first, because /dev/null stands in for a closed descriptor: reading it would look
        // like empty input instead of an error.
        if (inputClosed) {
            ReportClosedInput(errors);
            return false;
        }
        if (platform::InspectDescriptor(kStandardInput).kind == platform::PathKind::kDirectory) {
            return RefuseDirectory("standard input", errors);
        }
        return true;
    }
    const std::string what = "\"" + command.file + "\"";
    int error = 0;
    // The name arrives in UTF-8 and is converted to the engine's text for opening; messages keep
    // it as given.
    held_ = platform::OpenForReading(platform::EngineName(command.file), error);
    if (!held_.IsOpen()) {
        errors << "lvtrans: cannot read " << what << ": " << platform::SystemErrorText(error)
               << '\n';
        return false;
    }
    if (held_.Facts().kind == platform::PathKind::kDirectory) {
        return RefuseDirectory(what, errors);
    }
    // The file checked is the file read: it is opened again through the
    // held descriptor, and read waiting, as a pipe's reader waits.
    file_.open(held_.Name(), std::ios::binary);
    if (!file_) {
        ReportUnreadableInput(what, errors);
        return false;
    }
    // Set only once the file is open; until then, and for commands that never call Open, Stream
    // answers with std::cin.
    isFile_ = true;
    return true;
}

std::istream& InputSource::Stream() {
    return isFile_ ? static_cast<std::istream&>(file_) : std::cin;
}
