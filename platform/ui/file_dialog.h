#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/ui_string.h"

namespace svl {

class Window;

// The window bits of a file dialog: a dialog that opens an existing file,
// or one that names a file to save.
constexpr std::int32_t kWbOpen = 0x1000;
constexpr std::int32_t kWbSaveAs = 0x2000;

// The dialog in which the user chooses a file. Names go in and come out as
// engine text (Windows-1252; '\' and '/' both separate directories).
class FileDialog {
public:
    FileDialog(Window* parent, std::int32_t bits);
    FileDialog(const FileDialog&) = delete;
    FileDialog& operator=(const FileDialog&) = delete;
    ~FileDialog();

    void SetText(const String& title);
    String GetText() const;
    // A directory to start in, or a file whose directory the dialog starts
    // in and whose name it proposes.
    void SetPath(const String& path);
    // After Execute answered 1: the file chosen, with its full path.
    String GetPath() const;

    // Offers the files that match `mask` ("*.MTP"; several separated by
    // ';'), letters compared without regard to case, under `name`.
    void AddFilter(const String& name, const String& mask);
    // Chooses the filter of that name; after Execute, the one the user
    // left chosen.
    void SetCurFilter(const String& name);
    String GetCurFilter() const;
    // The extension ("MTP") a name typed without one gets when saving.
    void SetDefaultExt(const String& extension);
    String GetDefaultExt() const;

    // Shows the dialog over `parent` (or over the application window) until
    // the user chooses a file (1) or cancels (0). An open dialog takes only
    // an existing file; a save dialog asks before it names an existing one.
    std::int32_t Execute();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace svl
