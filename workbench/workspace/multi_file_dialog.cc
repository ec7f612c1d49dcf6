/*
 * Sets up two modal dialogs: one holds a directory and a language pair, the other, opened from it,
 * shows lists of directories, drives and files. Both constructors bind the controls to their
 * resources, set the directory text and then lay everything out, in that order because the layout
 * measures the texts. Arrange sizes the controls first, then places them relative to one another,
 * and the dialog takes the size that results. In the first dialog, button handlers open further
 * dialogs; a new directory or pair is taken over only when its dialog ends with 1.
 */
#include "workbench/workspace/multi_file_dialog.h"

#include <algorithm>

#include "platform/file_system.h"
#include "platform/ui/sound.h"
#include "workbench/shell/center_window.h"
#include "workbench/shell/control_sizer.h"
#include "workbench/shell/directory_dialog.h"
#include "workbench/shell/language_pair_dialog.h"
#include "workbench/shell/layout_manager.h"
#include "workbench/shell/sv_strings.h"

namespace {

using A = LayoutAttachment;
using svl::ResType;

constexpr svl::ResId kMultiFileId{ResType::kModalDialog, MultiFileDialog::kResource};
constexpr svl::ResId kFileSelectionId{ResType::kModalDialog, FileSelectionDialog::kResource};

// Grows a control to fit its text and never shrinks it, width and height each by itself: a least
// size of 80 by 12 against a present 60 by 14 gives 80 by 14.
void SizeToText(svl::Control& control) {
    const svl::Size least = control.CalcMinimumSize();
    const svl::Size now = control.GetSizePixel();
    control.SetSizePixel({std::max(least.width, now.width), std::max(least.height, now.height)});
}

// The sizer measures the whole set before Apply, since a size that suits them all is known only
// after the last button.
void SizeAlike(std::initializer_list<svl::Window*> buttons) {
    ControlSizer sizer(0, 3);
    for (svl::Window* button : buttons)
        sizer.Measure(button, 3, 3);
    sizer.Apply();
}

// Lays the constraints out and gives the dialog the layout's extent.
void Finish(svl::Window& dialog, LayoutManager& layout) {
    // Links are resolved once the constraints are all in, as some name controls added after them:
    // a group frame wraps controls that come later.
    layout.ResolveLinks();
    layout.Arrange();
    layout.ComputeMinSize();
    // The extent comes from the first Arrange; the second one runs against the dialog's new size.
    dialog.SetOutputSizePixel(layout.GetExtent());
    layout.Arrange();
}

} // namespace

FileSelectionDialog::FileSelectionDialog(svl::Window* parent)
    : DialogBase(parent, kFileSelectionId), group_(this, {ResType::kGroupBox, 4}),
      directories_label_(this, {ResType::kFixedText, 5}),
      directory_(this, {ResType::kFixedText, kDirectoryId}),
      directories_(this, {ResType::kListBox, 7}), drives_label_(this, {ResType::kFixedText, 8}),
      drives_(this, {ResType::kListBox, 9}), files_label_(this, {ResType::kFixedText, 10}),
      pattern_(this, {ResType::kEdit, kPatternId}), files_(this, {ResType::kListBox, 12}),
      types_label_(this, {ResType::kFixedText, 13}), types_(this, {ResType::kListBox, 14}),
      chosen_label_(this, {ResType::kFixedText, 17}), chosen_(this, {ResType::kListBox, 18}),
      add_(this, {ResType::kPushButton, 15}), remove_(this, {ResType::kPushButton, 16}),
      ok_(this, {ResType::kOKButton, kOkId}), cancel_(this, {ResType::kCancelButton, kCancelId}),
      help_(this, {ResType::kPushButton, 3}) {
    // Set before Arrange, which sizes this label to its text.
    directory_.SetText(svl::String(platform::CurrentDirectory()));
    Arrange();
}

void FileSelectionDialog::Arrange() {
    for (svl::Control* text :
         {static_cast<svl::Control*>(&directories_label_), static_cast<svl::Control*>(&directory_),
          static_cast<svl::Control*>(&drives_label_), static_cast<svl::Control*>(&files_label_),
          static_cast<svl::Control*>(&types_label_), static_cast<svl::Control*>(&chosen_label_)})
        SizeToText(*text);
    // OK, Cancel and Help form one set, Add and Remove another, so a long text in one set does not
    // widen the other.
    SizeAlike({&ok_, &cancel_, &help_});
    SizeAlike({&add_, &remove_});
    // The lists are as wide as the labels above them at least.
    svl::Size list = directories_.GetSizePixel();
    // Reads the labels' widths after SizeToText has set them: a list 90 wide with labels of 70,
    // 110 and 95 becomes 110 wide. The height stays that of the directories list, and the file
    // list and the chosen list take it over as well.
    list.width = std::max({list.width, types_label_.GetSizePixel().width,
                           files_label_.GetSizePixel().width, chosen_label_.GetSizePixel().width});
    directories_.SetSizePixel(list);
    files_.SetSizePixel(list);
    chosen_.SetSizePixel(list);
    // The pattern field shares the lists' width but keeps its own height.
    pattern_.SetSizePixel({list.width, pattern_.GetSizePixel().height});

    // The manager lives for this call only: it places the controls and keeps no constraints for a
    // later resize.
    LayoutManager layout(this, 24);
    // The attachments are for the left, right, top and bottom edges, in that order. The frame
    // starts at the dialog's corner and reaches around the chosen list on the right and the types
    // list at the bottom, so a control placed beyond either of them would not be taken into
    // account.
    layout.Add({&group_, 0, A::Init(AttachOwner), A::InitTo(AttachAround, &chosen_),
                A::Init(AttachOwner), A::InitTo(AttachAround, &types_)});
    layout.Add({&directories_label_, 0, A::InitTo(AttachInside, &group_), A::Init(AttachFree),
                A::InitTo(AttachInside, &group_), A::Init(AttachFree)});
    // The path starts beside its label and runs to the frame's right edge.
    layout.Add({&directory_, 0, A::InitTo(AttachNextTo, &directories_label_),
                A::InitTo(AttachInside, &group_), A::InitTo(AttachAlign, &directories_label_),
                A::Init(AttachFree)});
    // The first column goes down from here: label, pattern, files, types label and types, each
    // below the one before and aligned on the left.
    layout.Add({&files_label_, 0, A::InitTo(AttachAlign, &directories_label_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &directories_label_), A::Init(AttachFree)});
    layout.Add({&pattern_, 0, A::InitTo(AttachAlign, &files_label_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &files_label_), A::Init(AttachFree)});
    layout.Add({&files_, 0, A::InitTo(AttachAlign, &files_label_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &pattern_), A::Init(AttachFree)});
    layout.Add({&types_label_, 0, A::InitTo(AttachAlign, &files_label_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &files_), A::Init(AttachFree)});
    layout.Add({&types_, 0, A::InitTo(AttachAlign, &files_label_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &types_label_), A::Init(AttachFree)});
    // The second column starts beside the file list and level with its top, not with the files
    // label.
    layout.Add({&directories_, 0, A::InitTo(AttachNextTo, &files_), A::Init(AttachFree),
                A::InitTo(AttachAlign, &files_), A::Init(AttachFree)});
    layout.Add({&drives_label_, 0, A::InitTo(AttachAlign, &directories_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &directories_), A::Init(AttachFree)});
    // Tied at both top and bottom, so the drives list stretches to end level with the types list.
    layout.Add({&drives_, 0, A::InitTo(AttachAlign, &directories_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &drives_label_), A::InitTo(AttachAlign, &types_)});
    // Add and Remove stand between the directories and the chosen list; the chosen label takes its
    // left edge from Add.
    layout.Add({&add_, 0, A::InitTo(AttachNextTo, &directories_), A::Init(AttachFree),
                A::InitTo(AttachAlign, &directories_), A::Init(AttachFree)});
    layout.Add({&remove_, 0, A::InitTo(AttachAlign, &add_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &add_), A::Init(AttachFree)});
    // The label is level with the files label and its list with the file list, so the rows match
    // across the columns.
    layout.Add({&chosen_label_, 0, A::InitTo(AttachNextTo, &add_), A::Init(AttachFree),
                A::InitTo(AttachAlign, &files_label_), A::Init(AttachFree)});
    layout.Add({&chosen_, 0, A::InitTo(AttachAlign, &chosen_label_), A::Init(AttachFree),
                A::InitTo(AttachAlign, &files_), A::Init(AttachFree)});
    // The dialog's closing buttons and Help stand outside the frame, in a column to its right.
    layout.Add({&ok_, 0, A::InitTo(AttachNextTo, &group_), A::Init(AttachFree),
                A::InitTo(AttachAlign, &group_), A::Init(AttachFree)});
    layout.Add({&cancel_, 0, A::InitTo(AttachAlign, &ok_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &ok_), A::Init(AttachFree)});
    layout.Add({&help_, 0, A::InitTo(AttachAlign, &ok_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &cancel_), A::Init(AttachFree)});
    Finish(*this, layout);
}

// The session is kept as a plain pointer and may be null; it is needed only for choosing a
// language pair, and must stay alive as long as the dialog can be used. The handlers capture this,
// which works because the controls that call them are members of the dialog.
MultiFileDialog::MultiFileDialog(svl::Window* parent, TranslationSession* session)
    : DialogBase(parent, kMultiFileId), session_(session),
      files_group_(this, {ResType::kGroupBox, 4}), files_label_(this, {ResType::kFixedText, 7}),
      files_(this, {ResType::kListBox, kFileListId}),
      edit_files_(this, {ResType::kPushButton, kEditFilesId}),
      directory_group_(this, {ResType::kGroupBox, 8}),
      directory_(this, {ResType::kFixedText, kDirectoryId}),
      set_directory_(this, {ResType::kPushButton, kSetDirectoryId}),
      log_(this, {ResType::kCheckBox, kLogId}), pair_group_(this, {ResType::kGroupBox, 12}),
      pair_name_(this, {ResType::kFixedText, kPairNameId}),
      select_pair_(this, {ResType::kPushButton, kSelectPairId}),
      start_(this, {ResType::kPushButton, kStartId}),
      cancel_(this, {ResType::kCancelButton, kCancelId}),
      help_(this, {ResType::kPushButton, kHelpId}) {
    directory_.SetText(svl::String(platform::CurrentDirectory()));
    // The list only shows: a selection is taken back at once.
    files_.SetSelectHdl([this](void*) {
        files_.SelectEntryPos(files_.GetSelectEntryPos(), false);
        return 0L;
    });
    edit_files_.SetClickHdl([this](void*) {
        OnEditFiles();
        return 0L;
    });
    set_directory_.SetClickHdl([this](void*) {
        OnSetDirectory();
        return 0L;
    });
    select_pair_.SetClickHdl([this](void*) {
        OnSelectPair();
        return 0L;
    });
    // Closes the dialog with 1 and does nothing else, so acting on the settings is left to the
    // caller of Execute.
    start_.SetClickHdl([this](void*) {
        EndDialog(1);
        return 0L;
    });
    Arrange();
}

void MultiFileDialog::OnEditFiles() {
    FileSelectionDialog dialog(this);
    CenterWindowOnScreen(dialog);
    dialog.Execute();
}

// The label holds the current choice: its text is where the directory dialog starts, and a result
// of 1 replaces it. Any other result leaves it as it was. The process's current directory is not
// changed here.
void MultiFileDialog::OnSetDirectory() {
    DirectoryDialog dialog(this, {ResType::kModalDialog, DirectoryDialog::kResource},
                           directory_.GetText());
    if (dialog.Execute() == 1)
        directory_.SetText(dialog.GetDirectory());
}

void MultiFileDialog::OnSelectPair() {
    // The pair dialog takes the session by reference, so a null one has to stop here.
    if (session_ == nullptr) {
        svl::Sound::Beep();
        return;
    }
    LanguagePairDialog dialog(this, {ResType::kModalDialog, LanguagePairDialog::kResource},
                              *session_, 0);
    if (dialog.Execute() != 1)
        return;
    const LanguagePairRef pair = dialog.GetSelectedPair();
    // A dialog that ended with 1 may still give an empty pair; the pair held so far then stays.
    if (pair.IsEmpty())
        return;
    // Pair and shown name change together, so the label names the pair that is held.
    pair_ = pair;
    pair_name_.SetText(ToSvString(pair_.GetName()));
}

// Stacks the files frame, the directory frame, the log box and the pair frame on the left, with
// the button column to their right.
void MultiFileDialog::Arrange() {
    // The casts give the braced list one element type, which the loop needs to deduce it: a check
    // box stands here among fixed texts.
    for (svl::Control* text :
         {static_cast<svl::Control*>(&files_label_), static_cast<svl::Control*>(&directory_),
          static_cast<svl::Control*>(&log_), static_cast<svl::Control*>(&pair_name_)})
        SizeToText(*text);
    SizeAlike({&start_, &cancel_, &help_});
    // The buttons inside the frames match one another and are sized apart from the column on the
    // right.
    SizeAlike({&edit_files_, &set_directory_, &select_pair_});

    LayoutManager layout(this, 20);
    // The right edge is free, so this frame keeps its own width, and the two frames below copy it
    // by aligning both sides. The bottom wraps the button under the list.
    layout.Add({&files_group_, 0, A::Init(AttachOwner), A::Init(AttachFree), A::Init(AttachOwner),
                A::InitTo(AttachAround, &edit_files_)});
    layout.Add({&files_label_, 0, A::InitTo(AttachInside, &files_group_), A::Init(AttachFree),
                A::InitTo(AttachInside, &files_group_), A::Init(AttachFree)});
    layout.Add({&files_, 0, A::InitTo(AttachAlign, &files_label_),
                A::InitTo(AttachInside, &files_group_), A::InitTo(AttachNextTo, &files_label_),
                A::Init(AttachFree)});
    layout.Add({&edit_files_, 0, A::InitTo(AttachAlign, &files_label_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &files_), A::Init(AttachFree)});
    layout.Add({&directory_group_, 0, A::InitTo(AttachAlign, &files_group_),
                A::InitTo(AttachAlign, &files_group_), A::InitTo(AttachNextTo, &files_group_),
                A::InitTo(AttachAround, &set_directory_)});
    // Held inside the frame on both sides, so a long path takes the frame's width even where
    // SizeToText made the label wider.
    layout.Add({&directory_, 0, A::InitTo(AttachInside, &directory_group_),
                A::InitTo(AttachInside, &directory_group_),
                A::InitTo(AttachInside, &directory_group_), A::Init(AttachFree)});
    layout.Add({&set_directory_, 0, A::InitTo(AttachAlign, &directory_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &directory_), A::Init(AttachFree)});
    // The check box stands between two frames, and the pair frame hangs below it; moving it moves
    // that frame too.
    layout.Add({&log_, 0, A::InitTo(AttachAlign, &files_group_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &directory_group_), A::Init(AttachFree)});
    layout.Add({&pair_group_, 0, A::InitTo(AttachAlign, &files_group_),
                A::InitTo(AttachAlign, &files_group_), A::InitTo(AttachNextTo, &log_),
                A::InitTo(AttachAround, &select_pair_)});
    layout.Add({&pair_name_, 0, A::InitTo(AttachInside, &pair_group_),
                A::InitTo(AttachInside, &pair_group_), A::InitTo(AttachInside, &pair_group_),
                A::Init(AttachFree)});
    layout.Add({&select_pair_, 0, A::InitTo(AttachAlign, &pair_name_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &pair_name_), A::Init(AttachFree)});
    // The button column starts level with the top of the first frame; Cancel and Help each hang
    // below the button before.
    layout.Add({&start_, 0, A::InitTo(AttachNextTo, &files_group_), A::Init(AttachFree),
                A::InitTo(AttachAlign, &files_group_), A::Init(AttachFree)});
    layout.Add({&cancel_, 0, A::InitTo(AttachAlign, &start_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &start_), A::Init(AttachFree)});
    layout.Add({&help_, 0, A::InitTo(AttachAlign, &start_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &cancel_), A::Init(AttachFree)});
    Finish(*this, layout);
}
