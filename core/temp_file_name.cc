#include "core/temp_file_name.h"

#include <string>
#include <vector>

#include "core/file_area.h"
#include "platform/temp_file.h"

namespace {

// The process's private scratch directories: the one in use and every one
// made before it, which may still hold files of lists that outlive a change
// of the temporary area.
class ScratchDirectories {
public:
    ScratchDirectories() = default;
    ScratchDirectories(const ScratchDirectories&) = delete;
    ScratchDirectories& operator=(const ScratchDirectories&) = delete;
    ~ScratchDirectories() {
        for (const std::string& directory : made_) {
            if (platform::IsPrivateDirectory(directory)) {
                platform::RemoveEmptyDirectory(directory);
            }
        }
    }

    // The directory in use under `parent`, made anew when there is none, it
    // lies under another parent, or it is gone or open to others. Empty when
    // none can be made.
    const std::string& For(const std::string& parent) {
        if (current_.empty() || parent != parent_ || !platform::IsPrivateDirectory(current_)) {
            current_ = platform::MakePrivateDirectory(parent, "lv");
            parent_ = parent;
            if (!current_.empty()) {
                made_.push_back(current_);
            }
        }
        return current_;
    }

    const std::string& Current() const { return current_; }

private:
    std::string parent_;
    std::string current_;
    std::vector<std::string> made_;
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
    const std::string& directory = Directories().For(TempAreaDirectory());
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
