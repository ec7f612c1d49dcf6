#pragma once

#include <cstdint>

#include "platform/ui/controls.h"
#include "platform/ui/dir_entry.h"
#include "workbench/shell/dialog_base.h"
#include "workbench/shell/plain_button.h"

// "Establecer directorio de destino" (resource 273): the user chooses a
// directory by typing its path or walking the list of the entries of the
// directory shown ("..": one up). "~Aceptar" is enabled while the path
// names an existing directory; "A~yuda" shows the workbench's help index.
//
// The dialog keeps the directory it shows to itself: the process's current
// directory never changes, so every relative name of the running program
// keeps its meaning while the user browses.
class DirectoryDialog : public DialogBase {
public:
    static constexpr std::uint16_t kResource = 273;

    // Opens at `initialPath` when it names an existing directory (a
    // relative path taken from the current directory), else at the
    // current directory.
    DirectoryDialog(svl::Window* parent, svl::ResId id, const svl::String& initialPath);

    // The chosen directory's full path (after OK), or the one shown.
    const svl::String& GetDirectory() const { return path_; }

private:
    // Shows `directory` (absolute): its entries in the list, and its path
    // in the field when `show_path`.
    void Enter(const svl::DirEntry& directory, bool show_path);
    void FillList();
    // `typed` made absolute against the directory shown, when it names an
    // existing directory.
    bool ExistingDirectory(const svl::String& typed, svl::DirEntry& directory) const;
    void PathEdited();
    void EntrySelected();
    void Accept();
    void Arrange();

    svl::FixedText label_;
    svl::Edit path_edit_;
    svl::ListBox list_;
    PlainButton ok_;
    svl::CancelButton cancel_;
    svl::HelpButton help_;
    svl::Dir listing_;
    svl::String path_;
    // Set while the dialog changes the list itself, whose handlers then
    // do nothing.
    bool filling_ = false;
};
