#include "core/temp_file_name.h"

#include <string>
#include <vector>

#include "core/file_area.h"
#include "platform/temp_file.h"

namespace {

// The process's private scratch directories: the one in use and every one
// made before it, which may still hold files of lists that outlive a change
// of the temporary area. Each is held by its descriptor, and its files are
// named through it, so that whatever takes a directory's name meanwhile (a
// link, another directory) never receives them.
class ScratchDirectories {
public:
    // The most directories held at once.
    static constexpr std::size_t kMostHeld = 16;

    ScratchDirectories() = default;
    ScratchDirectories(const ScratchDirectories&) = delete;
    ScratchDirectories& operator=(const ScratchDirectories&) = delete;
    ~ScratchDirectories() {
        for (const platform::HeldNewDirectory& directory : made_) {
            if (platform::IsPrivateDirectory(directory)) {
                platform::RemoveHeldDirectory(directory);
            }
        }
    }

    // The name of the directory in use under `parent`, made anew when there
    // is none, it lies under another parent, or it is gone or open to
    // others. Empty when none can be made.
    std::string For(const std::string& parent) {
        if (!current_ || parent != parent_ || !platform::IsPrivateDirectory(made_.back())) {
            // The directories left behind that hold nothing any more are let
            // go, and the oldest beyond a few: a process whose directory's
            // name is taken over again and again (its files' names are then
            // given up, and lists over them fail) never runs out of
            // descriptors.
            std::erase_if(made_, [](const platform::HeldNewDirectory& directory) {
                if (!platform::IsEmptyHeldDirectory(directory)) {
                    return false;
                }
                platform::RemoveHeldDirectory(directory);
                return true;
            });
            if (made_.size() >= kMostHeld) {
                made_.erase(made_.begin());
            }
            platform::HeldNewDirectory made = platform::MakeHeldPrivateDirectory(parent, "lv");
            parent_ = parent;
            if (!made.IsMade()) {
                current_ = false;
                return {};
            }
            made_.push_back(std::move(made));
            current_ = true;
        }
        return Current();
    }

    std::string Current() const { return current_ ? made_.back().Name() : std::string(); }

private:
    std::string parent_;
    bool current_ = false;
    std::vector<platform::HeldNewDirectory> made_;
};

ScratchDirectories& Directories() {
    static ScratchDirectories directories;
    return directories;
}

std::string TempAreaDirectory() {
    CDynString directory;
    ResolveFileName(AREA_TEMP, directory);
    return std::string(directory.GetStr(), directory.GetLength());
}

} // namespace

bool MakeTempFileName(CDynString& name) {
    name.Empty();
    const std::string directory = Directories().For(TempAreaDirectory());
    if (directory.empty()) {
        return false;
    }
    const std::string file = platform::CreateUniqueFile(directory, "TEMP", ".$$$");
    if (file.empty()) {
        return false;
    }
    name = file.c_str();
    return true;
}

CDynString TempFileDirectory() {
    return Directories().Current().c_str();
}
