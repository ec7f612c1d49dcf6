/*
 * Lets the user pick a rule procedure and hands it to the engine as the breakpoint of the run. The
 * constructor connects the handlers, lays out the controls and fills the group list, which also
 * looks for the group of the current breakpoint. From then on group_ and procedure_ follow the two
 * lists, and the engine is changed only on accepting, clearing or cancelling, apart from the reset
 * made when no group holds the breakpoint. original_ keeps what Cancel puts back, and chosen_ what
 * the caller reads afterwards.
 */
#include "workbench/workspace/open_procedure_dialog.h"

#include <vector>

#include "core/message_hook.h"
#include "engine/interface/mt_api.h"
#include "workbench/editing/rule_set_texts.h"
#include "workbench/shell/control_sizer.h"
#include "workbench/shell/sv_strings.h"

namespace {

using A = LayoutAttachment;

constexpr svl::ResId kDialog{svl::ResType::kModalDialog, OpenProcedureDialog::kResource};
constexpr std::uint16_t kTitleString = 15441;
constexpr std::uint8_t kControlCount = 11;

svl::ResId Control(svl::ResType type, std::uint16_t id) {
    return svl::ResId{type, id}.In(kDialog);
}

A Owner(std::uint8_t margin) {
    return A::InitMargin(AttachOwner, margin);
}

// Also used for the left edge, where it places a control beside the given one.
A Below(svl::Window* control, std::uint8_t margin) {
    return A::InitMarginTo(AttachNextTo, control, margin);
}

A Free() {
    return A::Init(AttachFree);
}

svl::String Joined(const CWideString& group, const CWideString& procedure) {
    return svl::String(ToSvString(group).Bytes() + ":" + ToSvString(procedure).Bytes());
}

} // namespace

OpenProcedureDialog::OpenProcedureDialog(svl::Window* parent, const LanguagePairRef& pair)
    : DialogBase(parent, kDialog), groups_(this, Control(svl::ResType::kListBox, kGroupList)),
      procedures_(this, Control(svl::ResType::kListBox, kProcedureList)),
      group_caption_(this, Control(svl::ResType::kFixedText, kGroupCaption)),
      procedure_caption_(this, Control(svl::ResType::kFixedText, kProcedureCaption)),
      break_caption_(this, Control(svl::ResType::kFixedText, kBreakCaption)),
      break_text_(this, Control(svl::ResType::kFixedText, kBreakText)),
      accept_(this, Control(svl::ResType::kPushButton, kAcceptButton)),
      cancel_(this, Control(svl::ResType::kPushButton, kCancelButton)),
      help_(this, Control(svl::ResType::kPushButton, kHelpButton)),
      clear_(this, Control(svl::ResType::kPushButton, kClearButton)), layout_(this, kControlCount),
      pair_(pair) {
    groups_.SetSelectHdl([this](void*) {
        OnGroupSelected();
        return 0L;
    });
    procedures_.SetSelectHdl([this](void*) {
        OnProcedureSelected();
        return 0L;
    });
    procedures_.SetDoubleClickHdl([this](void*) {
        // The selection is taken over first, so that Accept() works on the procedure that was
        // double-clicked.
        OnProcedureSelected();
        Accept();
        return 0L;
    });
    accept_.SetClickHdl([this](void*) {
        Accept();
        return 0L;
    });
    cancel_.SetClickHdl([this](void*) {
        // FillGroups() may have cleared the engine's breakpoint, so it must be set again here;
        // after Clear() original_ is empty and the breakpoint stays cleared.
        SetBreak(original_);
        EndDialog(0);
        return 0L;
    });
    help_.SetClickHdl([](void*) { return 0L; });
    clear_.SetClickHdl([this](void*) {
        Clear();
        return 0L;
    });
    Arrange();
    FillGroups();
    groups_.GrabFocus();
    SetText(svl::GetResMgr().GetString(kTitleString));
}

void OpenProcedureDialog::Arrange() {
    // Without a layout the controls stay where the resource put them, and the constructor goes on
    // to fill the lists.
    if (layout_.Failed()) {
        WarnLowMemory();
        return;
    }
    // The dialog opens at its designed size at least, the room it lacks
    // going to the two lists.
    const svl::Size designed = GetOutputSizePixel();
    // The buttons get their size before the layout takes them in, because the positions below
    // depend on it.
    for (svl::Window* button : {&accept_, &cancel_, &help_, &clear_})
        SizeControlToText(button);
    layout_.Add({&group_caption_, 0, Owner(8), Free(), Owner(8), Free()});
    layout_.Add({&groups_, 0, Owner(8), Free(), Below(&group_caption_, 3), Free()});
    layout_.Add({&procedure_caption_, 0, Owner(8), Free(), Below(&groups_, 8), Free()});
    layout_.Add({&procedures_, 0, Owner(8), Free(), Below(&procedure_caption_, 3), Free()});
    layout_.Add({&break_caption_, 0, Owner(8), Free(), Below(&procedures_, 8), Free()});
    layout_.Add({&break_text_, 0, Owner(16), Free(), Below(&break_caption_, 1), Free()});
    // The buttons form a second column to the right of the group list, each one below the last.
    layout_.Add({&accept_, 0, Below(&groups_, 12), Free(), Below(&group_caption_, 8), Free()});
    layout_.Add({&cancel_, 0, Below(&groups_, 12), Free(), Below(&accept_, 12), Free()});
    layout_.Add({&help_, 0, Below(&groups_, 12), Free(), Below(&cancel_, 12), Free()});
    layout_.Add({&clear_, 0, Below(&groups_, 12), Free(), Below(&help_, 12), Free()});
    layout_.ResolveLinks();
    layout_.Arrange();
    layout_.ComputeMinSize();
    // The first pass gives the minimum size, from which the final size is worked out; the second
    // pass then moves the controls to fit the grown lists.
    SetOutputSizePixel(layout_.GrowTo(designed, {&groups_, &procedures_}, {&procedures_}));
    layout_.Arrange();
}

// Lists the groups and, in the same walk, searches them for the breakpoint's procedure. On success
// the procedure list is left filled with the procedures of the group found; otherwise both choices
// are empty and accepting is disabled.
void OpenProcedureDialog::FillGroups() {
    groups_.Clear();
    procedures_.Clear();
    bool found = false;
    if (HasEngine()) {
        original_ = pair_.GetEngine()->GetDebugPosition(pair_.GetSession());
        const CWideString templates = RuleText(kAssistantTemplateGroup);
        for (const CWideString& group :
             WalkNames(pair_.GetEngine()->FirstRuleGroup(pair_.GetSession()),
                       [this](const CWideString& g) { return pair_.NextRuleGroup(g); })) {
            if (group == templates || NameHolds(group, kAssistantGroupMark))
                continue;
            groups_.InsertEntry(ToSvString(group));
            // Once the group is found, or when there is no breakpoint, the remaining groups are
            // only listed.
            if (found || original_.GetLength() == 0)
                continue;
            // ListProcedures() selects the entry equal to procedure_, so a selection after the
            // call means that this group holds the breakpoint. If not, the list is emptied again
            // before the next group is tried.
            procedure_ = original_;
            ListProcedures(group);
            if (procedures_.GetSelectEntryPos() != svl::kListBoxEntryNotFound) {
                group_ = group;
                found = true;
            } else {
                procedures_.Clear();
            }
        }
    }
    if (!found) {
        accept_.Disable();
        group_ = CWideString();
        procedure_ = CWideString();
        // A breakpoint that no listed group holds is removed from the engine at once, while
        // original_ still has it for Cancel.
        SetBreak(CWideString());
        return;
    }
    accept_.Enable();
    // The position is looked up by name, as the walk did not note where the group was inserted.
    groups_.SelectEntryPos(groups_.GetEntryPos(ToSvString(group_)));
    ShowBreakpoint();
}

void OpenProcedureDialog::ListProcedures(const CWideString& group) {
    procedures_.Clear();
    if (!HasEngine())
        return;
    for (const CWideString& procedure :
         WalkNames(pair_.FirstRuleSetOfGroup(group),
                   [&](const CWideString& p) { return pair_.NextRuleSetOfGroup(group, p); })) {
        const std::uint16_t position = procedures_.InsertEntry(ToSvString(procedure));
        // The length test keeps an empty procedure_, meaning no choice, from matching an entry.
        if (procedure == procedure_ && procedure_.GetLength() != 0)
            procedures_.SelectEntryPos(position);
    }
}

void OpenProcedureDialog::OnGroupSelected() {
    if (groups_.GetSelectEntryPos() == svl::kListBoxEntryNotFound)
        return;
    const CWideString group = FromSvString(groups_.GetSelectEntry());
    // Selecting the current group again must not refill the list, which would lose a selection
    // just made there.
    if (group == group_)
        return;
    group_ = group;
    ListProcedures(group_);
    // procedure_ is kept when the group changes, so going back to its group selects it again.
    // Accepting is possible only if the new list has it selected.
    accept_.Enable(procedures_.GetSelectEntryPos() != svl::kListBoxEntryNotFound);
}

// Takes the list's selection into procedure_ and shows it; the engine does not hear of it before
// Accept(). Without a selection the procedure becomes empty and accepting is disabled.
void OpenProcedureDialog::OnProcedureSelected() {
    procedure_ = procedures_.GetSelectEntryPos() == svl::kListBoxEntryNotFound
                     ? CWideString()
                     : FromSvString(procedures_.GetSelectEntry());
    accept_.Enable(procedure_.GetLength() != 0);
    ShowBreakpoint();
}

void OpenProcedureDialog::Accept() {
    if (procedure_.GetLength() == 0)
        return;
    SetBreak(procedure_);
    chosen_ = procedure_;
    EndDialog(1);
}

// Takes effect at once and leaves the dialog open. chosen_ then holds an empty text, which differs
// from holding no value, so the caller sees the clearing even if the dialog is closed with Cancel.
void OpenProcedureDialog::Clear() {
    SetBreak(CWideString());
    original_ = CWideString();
    chosen_ = CWideString();
    if (groups_.GetSelectEntryPos() != svl::kListBoxEntryNotFound)
        groups_.SelectEntryPos(groups_.GetSelectEntryPos(), false);
    procedures_.Clear();
    // group_ must be emptied too, or OnGroupSelected() would take a new click on the same group
    // for no change and leave the procedures unlisted.
    group_ = CWideString();
    procedure_ = CWideString();
    break_text_.SetText(svl::String());
    accept_.Disable();
}

// Shows the current choice as "group:procedure", whether or not the engine has it yet.
void OpenProcedureDialog::ShowBreakpoint() {
    break_text_.SetText(Joined(group_, procedure_));
}

// An empty procedure removes the breakpoint; without an engine nothing happens.
void OpenProcedureDialog::SetBreak(const CWideString& procedure) const {
    if (HasEngine())
        pair_.GetEngine()->SetDebugBreak(pair_.GetSession(), procedure);
}
