/*
 * Runs the dialog that asks for a new rule set's name and, in developer mode, its group. The
 * constructor fills the group list, lays out the controls and then attaches the handlers. Changes
 * to the name or the group go through UpdateOk, which decides whether OK is enabled, and OK leads
 * to Accept, which checks the name before closing. The result codes are 1 for OK and 0 for Cancel,
 * and the caller reads the outcome through GetName and GetGroup.
 */
#include "workbench/editing/add_rule_set_dialog.h"

#include <algorithm>
#include <vector>

#include "engine/interface/mt_api.h"
#include "platform/ui/help.h"
#include "workbench/editing/rule_set_texts.h"
#include "workbench/editing/wait_pointer.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/control_sizer.h"
#include "workbench/shell/layout_manager.h"
#include "workbench/shell/message_helpers.h"
#include "workbench/shell/sv_strings.h"

namespace {

constexpr svl::ResId kDialog{svl::ResType::kModalDialog, AddRuleSetDialog::kResource};

svl::ResId Control(svl::ResType type, std::uint16_t id) {
    return svl::ResId{type, id}.In(kDialog);
}

} // namespace

// Members are initialised in the order of their declaration, so developer_ has its value before
// group_chosen_ reads it. Outside developer mode the group is fixed and counts as chosen from the
// start.
AddRuleSetDialog::AddRuleSetDialog(svl::Window* parent, const LanguagePairRef& pair)
    : DialogBase(parent, kDialog), group_label_(this, Control(svl::ResType::kFixedText, 4)),
      groups_(this, Control(svl::ResType::kListBox, 5)),
      name_label_(this, Control(svl::ResType::kFixedText, 6)),
      name_field_(this, Control(svl::ResType::kEdit, 7)),
      ok_(this, Control(svl::ResType::kOKButton, 1)),
      cancel_(this, Control(svl::ResType::kCancelButton, 2)),
      help_(this, Control(svl::ResType::kHelpButton, 3)), pair_(pair),
      developer_(IsDeveloperMode()), group_chosen_(!developer_) {
    if (developer_) {
        // An empty pair has no engine session to ask, so the list stays empty.
        if (!pair_.IsEmpty()) {
            const CWideString templates = RuleText(kAssistantTemplateGroup);
            for (const CWideString& group :
                 WalkNames(pair_.GetEngine()->FirstRuleGroup(pair_.GetSession()),
                           [this](const CWideString& g) { return pair_.NextRuleGroup(g); })) {
                // Groups whose name holds the assistant mark, and the assistant's template group,
                // are not offered.
                if (!NameHolds(group, kAssistantGroupMark) && !(group == templates)) {
                    groups_.InsertEntry(ToSvString(group));
                }
            }
        }
    } else {
        group_label_.Hide();
        groups_.Hide();
    }
    // Done before the handlers are attached, so the sample text that it puts into the name field
    // for measuring cannot reach UpdateOk.
    ArrangeControls();
    groups_.SetSelectHdl([this](void*) {
        group_chosen_ = groups_.GetSelectEntryPos() != svl::kListBoxEntryNotFound;
        UpdateOk();
        return 0L;
    });
    name_field_.SetModifyHdl([this](void*) {
        UpdateOk();
        return 0L;
    });
    ok_.SetClickHdl([this](void*) {
        Accept();
        return 0L;
    });
    cancel_.SetClickHdl([this](void*) {
        // Accept may already have stored a name that it then refused, such as a duplicate, so
        // Cancel has to clear it.
        name_ = svl::String();
        EndDialog(0);
        return 0L;
    });
    help_.SetClickHdl([this](void*) {
        svl::Help::Start(this, "LVWIN.HLP", kHelpId);
        return 0L;
    });
    // The name field starts empty, so OK has to wait for the first input.
    ok_.Disable();
    name_field_.GrabFocus();
}

void AddRuleSetDialog::ArrangeControls() {
    ControlSizer buttons(0, 3);
    for (svl::Window* button :
         {static_cast<svl::Window*>(&ok_), static_cast<svl::Window*>(&cancel_),
          static_cast<svl::Window*>(&help_)}) {
        buttons.Measure(button, 3, 3);
    }
    buttons.Apply();
    // The name and its label as wide as the wider of a sample name and the
    // label's text.
    ControlSizer name(0, 2);
    name.Measure(&name_label_, 2, 2);
    name_field_.SetText("WWWWWWWWWW");
    name.Measure(&name_field_, 2, 2);
    name_field_.SetText(svl::String());
    name.Apply();

    using A = LayoutAttachment;
    const A free = A::Init(AttachFree);
    LayoutManager layout(this, 7);
    // Each entry gives the attachments for left, right, top and bottom. In developer mode the
    // label, list, name label and name field run downwards, with the buttons to the right of the
    // list.
    if (developer_) {
        ControlSizer label(0, 1);
        label.Measure(&group_label_);
        label.Apply();
        ControlSizer list(0, 8);
        list.min_rows = 5;
        list.max_rows = 5;
        list.Measure(&groups_, 8, 8);
        list.Apply();
        layout.Add({&group_label_, 0, A::Init(AttachOwner), free, A::Init(AttachOwner), free});
        layout.Add({&groups_, 0, A::Init(AttachOwner), free, A::InitTo(AttachNextTo, &group_label_),
                    free});
        layout.Add(
            {&name_label_, 0, A::Init(AttachOwner), free, A::InitTo(AttachNextTo, &groups_), free});
        layout.Add({&name_field_, 0, A::Init(AttachOwner), A::InitTo(AttachAlign, &groups_),
                    A::InitTo(AttachNextTo, &name_label_), free});
        layout.Add({&ok_, 0, A::InitTo(AttachNextTo, &groups_), free,
                    A::InitTo(AttachAlign, &groups_), free});
        layout.Add(
            {&cancel_, 0, A::InitTo(AttachAlign, &ok_), free, A::InitTo(AttachNextTo, &ok_), free});
    } else {
        // The name field beside Cancel, its label just above it.
        layout.Add(
            {&name_field_, 0, A::Init(AttachOwner), free, A::InitTo(AttachAlign, &cancel_), free});
        layout.Add({&cancel_, 0, A::InitTo(AttachNextTo, &name_field_), free,
                    A::InitTo(AttachNextTo, &ok_), free});
        layout.Add({&ok_, 0, A::InitTo(AttachAlign, &cancel_), free, A::Init(AttachOwner), free});
        layout.Add({&name_label_, 0, A::InitTo(AttachAlign, &name_field_), free, free,
                    A::InitTo(AttachNextTo, &name_field_)});
    }
    // Help goes below Cancel in both layouts.
    layout.Add({&help_, 0, A::InitTo(AttachAlign, &cancel_), free,
                A::InitTo(AttachNextTo, &cancel_), free});
    layout.ResolveLinks();
    layout.Arrange();
    // The dialog takes its size from the computed extent, so the controls are arranged a second
    // time once that size is set.
    layout.ComputeMinSize();
    SetOutputSizePixel(layout.GetExtent());
    layout.Arrange();
}

svl::String AddRuleSetDialog::GetGroup() const {
    return developer_ ? groups_.GetSelectEntry() : ToSvString(RuleText(kUserKeyedRulesString));
}

void AddRuleSetDialog::UpdateOk() {
    // An emptied name disables OK again, so no rule set is ever stored
    // without a name.
    ok_.Enable(group_chosen_ && !name_field_.GetEditText().IsEmpty());
}

// Compares name_, not the field's text, so Accept must store the name first. The wait pointer
// lasts until the method returns, as the walk goes through all rule sets of the group.
bool AddRuleSetDialog::IsNewInGroup() const {
    const WaitPointer wait;
    const CWideString group = FromSvString(GetGroup());
    const CWideString name = FromSvString(name_);
    const std::vector<CWideString> ruleSets =
        WalkNames(pair_.FirstRuleSetOfGroup(group),
                  [&](const CWideString& r) { return pair_.NextRuleSetOfGroup(group, r); });
    return std::find(ruleSets.begin(), ruleSets.end(), name) == ruleSets.end();
}

void AddRuleSetDialog::Accept() {
    name_ = name_field_.GetEditText();
    // Repeats the conditions of UpdateOk, so that the method holds even if it is reached while OK
    // should be disabled.
    if (name_.IsEmpty() || !group_chosen_) {
        return;
    }
    // A name of 38 characters passes and one of 39 is refused. This cheap test comes before the
    // walk through the group.
    if (name_.Len() > kMaxNameLength) {
        ErrorBoxId(this, kNameTooLongString);
        return;
    }
    // With an empty pair there are no rule sets to compare with, so the check for duplicates is
    // skipped.
    if (!pair_.IsEmpty() && !IsNewInGroup()) {
        ErrorBoxId(this, kDuplicateRuleSetString);
        return;
    }
    EndDialog(1);
}
