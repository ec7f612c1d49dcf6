/*
 * Runs the dialog that asks for a new dictionary's name, its description and whether it is local
 * or shared. The constructor sizes the controls, solves their layout and connects the handlers.
 * From then on each change of the name goes through OnNameModified, which removes what a name may
 * not contain and decides whether OK can be pressed. The getters read the texts straight from the
 * edit fields, so the dialog object must still exist when they are called.
 */
#include "workbench/shell/new_dictionary_dialog.h"

#include "platform/ui/help.h"
#include "platform/ui/sound.h"
#include "workbench/shell/control_sizer.h"
#include "workbench/shell/layout_manager.h"

namespace {

using A = LayoutAttachment;

// Whether the byte is a letter of Windows-1252 beyond ASCII.
bool IsAccentedLetter(unsigned char c) {
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the letters and are
    // left out. The single codes below 0xA0 are the letters Windows-1252 places there, such as
    // 0x8A, an S with caron.
    return (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == 0x8A || c == 0x8C || c == 0x8E ||
           c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
}

// The name cut to the limit, then its last character removed while the
// name holds a refused one; true when anything was removed.
bool TrimName(std::string& name) {
    bool cut = false;
    if (name.size() > kNewDictionaryNameLimit) {
        name.resize(kNewDictionaryNameLimit);
        cut = true;
    }
    auto refused = [&name] {
        for (char c : name) {
            if (!IsDictionaryNameCharacter(c)) {
                return true;
            }
        }
        return false;
    };
    // Removing from the end also drops good characters that follow a refused one: "ab/cd" loses
    // "d", "c" and "/" and ends as "ab". The loop stops at an empty name at the latest.
    while (!name.empty() && refused()) {
        name.pop_back();
        cut = true;
    }
    return cut;
}

} // namespace

bool IsDictionaryNameCharacter(char c) {
    // Plain char may be signed, and accented letters would then be negative and fail the
    // comparisons with 0xC0 and above.
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= '0' && byte <= '9') || byte == '_' || byte == '-' || IsAccentedLetter(byte);
}

NewDictionaryDialog::NewDictionaryDialog(svl::Window* parent)
    : DialogBase(parent, {svl::ResType::kModalDialog, kResource}),
      place_(this, {svl::ResType::kGroupBox, 1}), name_label_(this, {svl::ResType::kFixedText, 2}),
      name_(this, {svl::ResType::kEdit, kNameId}),
      local_(this, {svl::ResType::kRadioButton, kLocalId}),
      shared_(this, {svl::ResType::kRadioButton, kSharedId}),
      description_label_(this, {svl::ResType::kFixedText, 9}),
      description_(this, {svl::ResType::kEdit, kDescriptionId}),
      ok_(this, {svl::ResType::kPushButton, kOkId}),
      cancel_(this, {svl::ResType::kCancelButton, 7}), help_(this, {svl::ResType::kHelpButton, 8}) {
    ControlSizer buttons(0, 3);
    for (svl::Window* button :
         {static_cast<svl::Window*>(&ok_), static_cast<svl::Window*>(&cancel_),
          static_cast<svl::Window*>(&help_)}) {
        buttons.Measure(button, 3, 3);
    }
    buttons.Apply();
    for (svl::Control* label :
         {static_cast<svl::Control*>(&name_label_), static_cast<svl::Control*>(&description_label_),
          static_cast<svl::Control*>(&local_), static_cast<svl::Control*>(&shared_)}) {
        const svl::Size least = label->CalcMinimumSize();
        // A label only grows: it keeps its resource size unless its text needs more in either
        // direction.
        label->SetSizePixel({std::max(least.width, label->GetSizePixel().width),
                             std::max(least.height, label->GetSizePixel().height)});
    }
    // Local to the constructor, since the dialog is laid out only once. The room of 16 holds the
    // ten constraints below without growing.
    LayoutManager layout(this, 16);
    // The four attachments are the left, right, top and bottom edges. This label hangs on the
    // owner's left and top, and the other controls follow from it directly or through each other,
    // except that OK takes its top from the owner.
    layout.Add({&name_label_, 0, A::Init(AttachOwner), A::Init(AttachFree), A::Init(AttachOwner),
                A::Init(AttachFree)});
    layout.Add({&name_, 0, A::InitTo(AttachAlign, &name_label_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &name_label_), A::Init(AttachFree)});
    // The box and its buttons refer to each other without a circle: its left and top come from the
    // name controls, local_ and shared_ follow from those, and only then is the bottom drawn
    // around shared_.
    layout.Add({&place_, 0, A::InitTo(AttachAlign, &name_label_), A::InitTo(AttachAlign, &name_),
                A::InitTo(AttachNextTo, &name_), A::InitTo(AttachAround, &shared_)});
    layout.Add({&local_, 0, A::InitTo(AttachInside, &place_), A::Init(AttachFree),
                A::InitTo(AttachInside, &place_), A::Init(AttachFree)});
    layout.Add({&shared_, 0, A::InitTo(AttachAlign, &local_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &local_), A::Init(AttachFree)});
    layout.Add({&description_label_, 0, A::InitTo(AttachAlign, &name_label_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &place_), A::Init(AttachFree)});
    layout.Add({&description_, 0, A::InitTo(AttachAlign, &name_label_),
                A::InitTo(AttachAlign, &name_), A::InitTo(AttachNextTo, &description_label_),
                A::Init(AttachFree)});
    // The buttons form a column to the right of the name field, with Cancel and Help aligned to
    // OK.
    layout.Add({&ok_, 0, A::InitTo(AttachNextTo, &name_), A::Init(AttachFree), A::Init(AttachOwner),
                A::Init(AttachFree)});
    layout.Add({&cancel_, 0, A::InitTo(AttachAlign, &ok_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &ok_), A::Init(AttachFree)});
    layout.Add({&help_, 0, A::InitTo(AttachAlign, &ok_), A::Init(AttachFree),
                A::InitTo(AttachNextTo, &cancel_), A::Init(AttachFree)});
    // place_ refers to shared_, which is added after it, so the links can be resolved only once
    // every constraint is in.
    layout.ResolveLinks();
    layout.Arrange();
    layout.ComputeMinSize();
    // The first Arrange worked against the size from the resource. Changing the output size moves
    // the owner's edges, so the second one solves the constraints against the final size.
    SetOutputSizePixel(layout.GetExtent());
    layout.Arrange();

    local_.Check();
    // There is no accepted name yet; OnNameModified enables the button.
    ok_.Disable();
    name_.SetModifyHdl([this](void*) {
        OnNameModified();
        return 0L;
    });
    ok_.SetClickHdl([this](void*) {
        EndDialog(1);
        return 0L;
    });
    help_.SetClickHdl([this](void*) {
        svl::Help::Start(this, "LVWIN.HLP", kHelpTopic);
        return 0L;
    });
    name_.GrabFocus();
}

void NewDictionaryDialog::OnNameModified() {
    std::string name = name_.GetText().Bytes();
    if (TrimName(name)) {
        svl::Sound::Beep();
        // Written back only after a cut, so an accepted name is left alone in the field. Should
        // setting the text report a change again, the trimmed name passes uncut and the handling
        // ends there.
        name_.SetText(svl::String(name));
    }
    // Tests the trimmed copy, so a field that held only "?" leaves OK disabled.
    ok_.Enable(!name.empty());
}

CDynString NewDictionaryDialog::GetName() const {
    return CDynString(name_.GetText().Bytes().c_str());
}

CDynString NewDictionaryDialog::GetDescription() const {
    return CDynString(description_.GetText().Bytes().c_str());
}
