#pragma once

#include <string>

#include "platform/work_directory.h"

// The work directory of one `lvtrans --document` run, in the temporary
// directory: "lvtrans-" and six characters (platform/work_directory.h),
// held while the run lasts and removed at its end. It becomes the process's
// temporary directory, so the engine's scratch files and those of the
// filter libraries go into it; a note in it names the run's target.
//
// Before it is made, the work directories of lvtrans runs that ended
// without removing theirs (a run killed) are removed, each with the work
// directory that its conversion left beside the target its note names.
// A live run's directories are never taken.
class DocumentRunDirectory {
public:
    // `target` is the target's full name, for the note.
    explicit DocumentRunDirectory(const std::string& target);

    // False when no directory could be made; the run then goes on in the
    // temporary directory as it was.
    bool IsMade() const { return directory_.IsMade(); }
    const std::string& Path() const { return directory_.Path(); }

private:
    platform::WorkDirectory directory_;
};
