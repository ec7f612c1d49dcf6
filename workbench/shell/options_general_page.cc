/*
 * Edits the initials and the bell and detail switches, which belong to the application's settings
 * whichever options the dialog is editing. Prepare loads the controls, Fill sizes and places them,
 * and Show and Hide lock and release the dialog's save-as-default box. While the application's
 * defaults are being edited, accepted changes also go straight into the working options; otherwise
 * they stay in the controls. Apply and ApplyAsDefault read the controls again and write them to
 * the application's settings, so the controls must hold real values by then.
 */
#include "workbench/shell/options_general_page.h"

#include <algorithm>

#include "core/message_hook.h"
#include "documents/services/option_set.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/message_helpers.h"
#include "workbench/shell/option_set_windows.h"
#include "workbench/shell/options_dialog.h"

namespace {

using A = LayoutAttachment;

// Null when there is no application object, so callers test the result before using it.
ConfigFile* ApplicationSettings() {
    const ApplicationBase* application = GetApplicationBase();
    return application != nullptr ? application->GetConfigFile() : nullptr;
}

// The cast to unsigned keeps accented bytes from comparing as negative numbers. From 0xC0 up,
// Latin-1 holds letters except 0xD7 and 0xF7, the multiplication and division signs: 0xD1 passes,
// 0xD7 does not.
bool IsLetter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= 0xC0 && byte != 0xD7 && byte != 0xF7);
}

} // namespace

OptionsGeneralPage::OptionsGeneralPage(OptionsDialog& dialog)
    : OptionsPage(dialog, OptionsDialog::kGeneralPage, 16), options_(dialog),
      initials_label_(&dialog, {svl::ResType::kFixedText, kInitialsLabelId}),
      initials_(&dialog, {svl::ResType::kEdit, kInitialsId}),
      detail_(&dialog, {svl::ResType::kCheckBox, kDetailId}),
      bell_(&dialog, {svl::ResType::kCheckBox, kBellId}) {
    // Set before the handler is attached, so this filler text cannot reach OnInitialsModified and
    // be stored as initials.
    initials_.SetText("   ");
    initials_.SetModifyHdl([this](void*) {
        OnInitialsModified();
        return 0L;
    });
    for (svl::CheckBox* box : {&detail_, &bell_}) {
        box->SetClickHdl([this](void*) {
            OnCheck();
            return 0L;
        });
    }
}

// The downcast is valid only while the dialog edits the application's defaults, because only then
// are the working options a ConfigFile. Null tells the handlers that there is nothing to write to
// yet.
ConfigFile* OptionsGeneralPage::WorkingSettings() const {
    return options_.IsApplicationDefaults()
               ? static_cast<ConfigFile*>(&options_.GetWorkingOptions())
               : nullptr;
}

void OptionsGeneralPage::Prepare() {
    // The working copy comes first, so edits already made in this dialog are shown rather than the
    // values last applied.
    const ConfigFile* settings = WorkingSettings();
    if (settings == nullptr) {
        settings = ApplicationSettings();
    }
    if (settings == nullptr) {
        return;
    }
    initials_.SetText(svl::String(settings->GetInitials().GetStr()));
    bell_.Check(settings->IsBellOn());
    detail_.Check(settings->IsDetailOn());
}

void OptionsGeneralPage::Fill() {
    for (svl::Control* control :
         {static_cast<svl::Control*>(&initials_label_), static_cast<svl::Control*>(&detail_),
          static_cast<svl::Control*>(&bell_)}) {
        // Controls only grow here: the larger of the text's minimum and the present size is kept
        // in each direction.
        const svl::Size least = control->CalcMinimumSize();
        const svl::Size now = control->GetSizePixel();
        control->SetSizePixel(
            {std::max(least.width, now.width), std::max(least.height, now.height)});
    }
    const svl::Size wide = initials_.GetCtrlTextSize("WWWW");
    initials_.SetSizePixel(
        {wide.width + 12, std::max(initials_.GetSizePixel().height, wide.height + 8)});
    AddPageFrame();
    svl::Window* frame = &Dialog().GetPageFrame();
    AddControl({&initials_label_, 0, A::InitMarginTo(AttachInside, frame, 12), A::Init(AttachFree),
                A::InitTo(AttachRefMiddle, &initials_), A::Init(AttachFree)});
    AddControl({&initials_, 0, A::InitTo(AttachNextTo, &initials_label_), A::Init(AttachFree),
                A::InitMarginTo(AttachInside, frame, 16), A::Init(AttachFree)});
    AddControl({&bell_, 0, A::InitTo(AttachAlign, &initials_label_), A::Init(AttachFree),
                A::InitMarginTo(AttachNextTo, &initials_, 12), A::Init(AttachFree)});
    AddControl({&detail_, 0, A::InitTo(AttachAlign, &initials_label_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &bell_), A::Init(AttachFree)});
    Arrange();
}

void OptionsGeneralPage::Show() {
    TabPage::Show();
    // For a project or a pair the box is forced on and locked; Hide has to undo this before
    // another page uses it.
    if (!options_.IsApplicationDefaults()) {
        options_.GetDefaultBox().Check();
        options_.GetDefaultBox().Disable();
    }
    bell_.GrabFocus();
}

void OptionsGeneralPage::Hide() {
    TabPage::Hide();
    // Takes the check mark back from the dialog's own record, since Show overwrote the one in the
    // box. In a pair-only window the box stays checked and locked.
    if (!options_.IsPairOnlyWindow() && !options_.IsApplicationDefaults()) {
        options_.GetDefaultBox().Check(options_.IsSaveAsDefault());
        options_.GetDefaultBox().Enable();
    }
}

// Text that is too long is cut to its first bytes, so with a limit of 3 "ABCD" becomes "ABC".
// Empty text is not stored, so the working options keep their last initials while the user
// retypes.
void OptionsGeneralPage::OnInitialsModified() {
    const std::string text = initials_.GetText().Bytes();
    if (text.size() > ConfigFile::kInitialsLength) {
        initials_.SetText(svl::String(text.substr(0, ConfigFile::kInitialsLength)));
        return;
    }
    ConfigFile* settings = WorkingSettings();
    if (!text.empty() && settings != nullptr) {
        settings->SetInitials(CDynString(text.c_str()));
    }
}

// Serves both boxes and writes both values, so it need not know which one was clicked.
void OptionsGeneralPage::OnCheck() {
    if (ConfigFile* settings = WorkingSettings()) {
        settings->SetBellOn(bell_.IsChecked());
        settings->SetDetailOn(detail_.IsChecked());
    }
}

// Returns null when the initials are acceptable, otherwise the control at fault after reporting
// the error and focusing it. "AB" passes; "A1" and an empty field do not.
svl::Window* OptionsGeneralPage::Validate() {
    const std::string text = initials_.GetText().Bytes();
    const bool good = !text.empty() && text.size() <= ConfigFile::kInitialsLength &&
                      std::all_of(text.begin(), text.end(), IsLetter);
    if (good) {
        return nullptr;
    }
    ShowErrorId(kBadInitialsString);
    initials_.GrabFocus();
    return &initials_;
}

void OptionsGeneralPage::Apply() {
    // Done before the settings are looked up, so the active window gets the options even when
    // there are no settings to write.
    ApplyToActiveWindow(options_.GetWorkingOptions());
    ConfigFile* settings = ApplicationSettings();
    if (settings == nullptr) {
        return;
    }
    const CDynString initials(initials_.GetText().Bytes().c_str());
    // Only a real difference sets this, so applying an unchanged page does not write the file.
    bool changed = false;
    if (!(settings->GetInitials() == initials)) {
        settings->SetInitials(initials);
        changed = true;
    }
    if (settings->IsBellOn() != bell_.IsChecked()) {
        settings->SetBellOn(bell_.IsChecked());
        changed = true;
    }
    if (settings->IsDetailOn() != detail_.IsChecked()) {
        settings->SetDetailOn(detail_.IsChecked());
        changed = true;
    }
    if (changed) {
        settings->Save();
    }
}

// Unlike Apply, this writes all three values without comparing them, and saves even when nothing
// differs.
void OptionsGeneralPage::ApplyAsDefault() {
    ApplyToActiveWindow(options_.GetWorkingOptions());
    ConfigFile* settings = ApplicationSettings();
    if (settings == nullptr) {
        return;
    }
    settings->SetBellOn(bell_.IsChecked());
    settings->SetInitials(CDynString(initials_.GetText().Bytes().c_str()));
    settings->SetDetailOn(detail_.IsChecked());
    // Checked after the setters, so an error they leave in the settings leads to a warning and the
    // file is not written.
    if (settings->GetError() != 0) {
        WarnLowMemory();
    } else {
        settings->Save();
    }
}
