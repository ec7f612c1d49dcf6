/*
 * Checks both files of a document translation before the engine starts and keeps them open.
 * CheckDocumentFiles fills the caller's DocumentFiles in order: the source, the target's entry in
 * its directory, then a trial work directory; the first failure prints one line and ends the
 * check. EngineNames and TargetPath read what that check stored, so call them only after it
 * returned true, and keep the struct alive while the engine uses the names.
 */
#include "tools/lvtrans/document_files.h"

#include "documents/selector_conversion.h"
#include "platform/system_name.h"

namespace {

// What is wrong with a file that is not a regular file, or empty.
const char* KindRefusal(platform::PathKind kind) {
    switch (kind) {
    case platform::PathKind::kDirectory:
        return "it is a directory";
    case platform::PathKind::kSymbolicLink:
        return "it is a symbolic link, and lvtrans replaces only regular files";
    case platform::PathKind::kOther:
        return "it is a device, a pipe or a socket, and lvtrans reads and writes only regular "
               "files";
    // The callers sort out regular files, and for the target missing ones, before asking; another
    // kind landing here would print a line with no cause.
    default:
        return "";
    }
}

// The result is always false, so that a check can report and leave in one statement.
bool Refuse(std::ostream& errors, const char* action, const std::string& name,
            const std::string& cause) {
    errors << "lvtrans: cannot " << action << " \"" << platform::SystemText(name) << "\": " << cause
           << '\n';
    return false;
}

} // namespace

DocumentNames DocumentFiles::EngineNames() const {
    return {source.Name(), target.PathThroughDirectory()};
}

std::string DocumentFiles::TargetPath() const {
    const std::string directory = target.DirectoryPath();
    // The root already ends in a slash: "/" and "a.txt" give "/a.txt", while "/home" gives
    // "/home/a.txt". An unknown directory gives an empty path, for which a later run cleans up
    // nothing.
    return directory.empty() ? std::string()
                             : directory + (directory == "/" ? "" : "/") + target.name;
}

bool CheckDocumentFiles(const CommandLine& command, DocumentFiles& files, std::ostream& errors) {
    int error = 0;
    files.source = platform::OpenForReading(command.documentSource, error);
    if (!files.source.IsOpen()) {
        return Refuse(errors, "read", command.documentSource, platform::SystemErrorText(error));
    }
    const platform::PathKind sourceKind = files.source.Facts().kind;
    if (sourceKind != platform::PathKind::kRegularFile) {
        return Refuse(errors, "read", command.documentSource, KindRefusal(sourceKind));
    }

    files.target = platform::HoldEntry(command.documentTarget);
    if (!files.target.directory.IsOpen()) {
        return Refuse(errors, "write", command.documentTarget,
                      platform::SystemErrorText(files.target.error));
    }
    const platform::PathKind targetKind = files.target.facts.kind;
    // A missing target passes, since the translation will create it.
    if (targetKind != platform::PathKind::kMissing &&
        targetKind != platform::PathKind::kRegularFile) {
        return Refuse(errors, "write", command.documentTarget, KindRefusal(targetKind));
    }
    // The directory must take the work directory the translation is
    // written in: made and removed again.
    const platform::WorkDirectory trial =
        MakeConversionDirectory(files.target.PathThroughDirectory());
    if (!trial.IsMade()) {
        return Refuse(errors, "write", command.documentTarget,
                      platform::SystemErrorText(trial.Error()));
    }
    return true;
}
