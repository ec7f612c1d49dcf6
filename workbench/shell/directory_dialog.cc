/*
 * Lets the user pick a directory by typing or by walking a list. Both routes meet in Enter, which
 * moves the listing, records the path, refills the list and enables OK. Before that,
 * ExistingDirectory resolves the text against the directory shown and accepts it only when it is a
 * directory. Accept closes the dialog only when no list entry is selected and the field names a
 * directory.
 */
#include "workbench/shell/directory_dialog.h"

#include "platform/ui/help.h"
#include "platform/ui/sound.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/control_sizer.h"
#include "workbench/shell/layout_manager.h"

namespace {

using A = LayoutAttachment;

// The room the dialog keeps around its laid-out controls, each way.
constexpr std::int32_t kDialogMargin = 9;

bool IsDirectory(const svl::DirEntry& entry) {
    return svl::FileStat(entry).IsKind(svl::kFsysKindDir);
}

// A RAII guard that marks the list as being changed by the dialog.
class Filling {
public:
    // Remembers the earlier value instead of assuming false, so an inner guard that ends leaves
    // the flag set for the outer one.
    explicit Filling(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~Filling() { flag_ = previous_; }
    Filling(const Filling&) = delete;
    Filling& operator=(const Filling&) = delete;

private:
    bool& flag_;
    bool previous_;
};

} // namespace

DirectoryDialog::DirectoryDialog(svl::Window* parent, svl::ResId id, const svl::String& initialPath)
    : DialogBase(parent, id), label_(this, {svl::ResType::kFixedText, 5}),
      path_edit_(this, {svl::ResType::kEdit, 6}), list_(this, {svl::ResType::kListBox, 4}),
      ok_(this, {svl::ResType::kPushButton, 1}), cancel_(this, {svl::ResType::kCancelButton, 2}),
      help_(this, {svl::ResType::kHelpButton, 3}),
      listing_(svl::DirEntry::CurrentDirectory(), "*", svl::kFsysKindAll) {
    svl::DirEntry start = svl::DirEntry::CurrentDirectory();
    svl::DirEntry initial(initialPath);
    // ToAbs works on `initial` itself, so what is copied to `start` is already absolute, as Enter
    // requires.
    if (!initialPath.IsEmpty() && initial.ToAbs(start) && IsDirectory(initial)) {
        start = initial;
    }
    path_edit_.SetModifyHdl([this](void*) {
        PathEdited();
        return 0L;
    });
    list_.SetSelectHdl([this](void*) {
        // Without this test, a selection reported while FillList runs would call Enter again in
        // the middle of the filling.
        if (!filling_) {
            EntrySelected();
        }
        return 0L;
    });
    help_.SetClickHdl([this](void*) {
        svl::Help::Start(this, "LVWIN.HLP", svl::kHelpIndex);
        return 0L;
    });
    ok_.SetClickHdl([this](void*) {
        Accept();
        return 0L;
    });
    Enter(start, true);
    Arrange();
}

void DirectoryDialog::Enter(const svl::DirEntry& directory, bool show_path) {
    listing_.SetDirectory(directory);
    path_ = directory.GetFull();
    FillList();
    // False while the user types: writing the full path back would replace a relative text under
    // the cursor.
    if (show_path) {
        path_edit_.SetEditText(path_);
    }
    ok_.Enable();
}

void DirectoryDialog::FillList() {
    // Set before Clear, so that emptying the list is covered as well as the inserting.
    const Filling filling(filling_);
    list_.Clear();
    for (std::size_t i = 0; i < listing_.Count(); ++i) {
        const svl::String name = listing_[i].GetName();
        // The directory itself is left out, while ".." stays as the way up.
        if (name != svl::String(".")) {
            list_.InsertEntry(name);
        }
    }
}

bool DirectoryDialog::ExistingDirectory(const svl::String& typed, svl::DirEntry& directory) const {
    // Made absolute before the directory test, so the process's current directory plays no part:
    // "docs" typed while C:\work is shown tests C:\work\docs. `directory` is overwritten even on
    // failure, so callers use it only after true.
    directory = svl::DirEntry(typed);
    return !typed.IsEmpty() && directory.ToAbs(listing_.GetDirectory()) && IsDirectory(directory);
}

void DirectoryDialog::PathEdited() {
    svl::DirEntry directory;
    if (ExistingDirectory(path_edit_.GetEditText(), directory)) {
        Enter(directory, false);
    } else {
        ok_.Disable();
    }
}

void DirectoryDialog::EntrySelected() {
    const std::uint16_t position = list_.GetSelectEntryPos();
    if (position == svl::kListBoxEntryNotFound) {
        return;
    }
    svl::DirEntry directory;
    if (!ExistingDirectory(list_.GetEntry(position), directory)) {
        // The list, the field and path_ keep the last directory entered; only OK changes, until
        // Enter enables it again.
        ok_.Disable();
        return;
    }
    ApplicationBase* application = GetApplicationBase();
    if (application != nullptr) {
        application->BeginWait();
    }
    // No return may come between BeginWait and EndWait, or the wait state would stay on.
    Enter(directory, true);
    if (application != nullptr) {
        application->EndWait();
    }
}

void DirectoryDialog::Accept() {
    // OK on a selected entry opens that entry instead of closing; once the refilled list has no
    // selection, the next OK can close the dialog.
    if (list_.GetSelectEntryPos() != svl::kListBoxEntryNotFound) {
        EntrySelected();
        return;
    }
    svl::DirEntry directory;
    // Checked again at closing time, since the directory may have gone since it was typed.
    if (ExistingDirectory(path_edit_.GetEditText(), directory)) {
        path_ = directory.GetFull();
        EndDialog(1);
    } else {
        svl::Sound::Beep();
    }
}

void DirectoryDialog::Arrange() {
    // All three buttons are measured before Apply, so each gets the width of the widest. The sizes
    // must be final before the layout places anything by them.
    ControlSizer buttons(0, 3);
    for (svl::Window* button :
         {static_cast<svl::Window*>(&ok_), static_cast<svl::Window*>(&cancel_),
          static_cast<svl::Window*>(&help_)}) {
        buttons.Measure(button, 3, 3);
    }
    buttons.Apply();
    SizeControlToText(&label_);
    LayoutManager layout(this, 6);
    // The label, field and list form one column aligned on the label; the buttons form a second
    // beside the field, aligned on OK.
    layout.Add({&label_, 0, A::Init(AttachOwner), A::Init(AttachFree), A::Init(AttachOwner),
                A::Init(AttachFree)});
    layout.Add({&path_edit_, 0, A::InitTo(AttachAlign, &label_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &label_), A::Init(AttachFree)});
    layout.Add({&list_, 0, A::InitTo(AttachAlign, &label_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &path_edit_), A::Init(AttachFree)});
    layout.Add({&ok_, 0, A::InitTo(AttachNextTo, &path_edit_), A::Init(AttachFree),
                A::Init(AttachOwner), A::Init(AttachFree)});
    layout.Add({&cancel_, 0, A::InitTo(AttachAlign, &ok_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &ok_), A::Init(AttachFree)});
    layout.Add({&help_, 0, A::InitTo(AttachAlign, &ok_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &cancel_), A::Init(AttachFree)});
    layout.ResolveLinks();
    layout.Arrange();
    layout.ComputeMinSize();
    const svl::Size extent = layout.GetExtent();
    SetOutputSizePixel({extent.width + kDialogMargin, extent.height + kDialogMargin});
    // The dialog's size has just changed, so the controls are placed once more within the new one.
    layout.Arrange();
}
