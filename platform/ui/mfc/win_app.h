#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/ui_string.h"

namespace mfc {

// The application object of a program or library written against this
// face: its name (the caption of its message boxes) and its help file.
// One lives at a time; AfxGetApp answers it.
class CWinApp {
public:
    explicit CWinApp(const svl::String& app_name);
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual ~CWinApp();

    const svl::String& GetAppName() const { return app_name_; }
    // The help file, a path whose file name the help table knows
    // (help_table.h).
    void SetHelpFilePath(const std::string& path) { help_file_ = path; }
    const std::string& GetHelpFilePath() const { return help_file_; }
    // Shows the page of `context` of the help file (ShowHelp); false when
    // the table has none.
    bool WinHelp(std::uint32_t context) const;

    // Makes the toolkit's application when the process has none yet (a
    // library loaded by a program without windows); the windows of the face
    // need it. It ends with this object.
    void EnsureToolkit();

private:
    struct Toolkit;
    svl::String app_name_;
    std::string help_file_;
    std::unique_ptr<Toolkit> toolkit_;
};

// The application object alive; null when there is none.
CWinApp* AfxGetApp();

} // namespace mfc
