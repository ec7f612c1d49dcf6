/*
 * Edits one rule set of a language pair at a time: it loads text, kind, keys and phase from the
 * engine into the controls, writes them back on save, and also compiles, searches and deletes.
 * Buttons, menu commands and window events lead into the same methods, which share the name, the
 * group and the flags for open, new and modified. A stored rule set is locked in the engine while
 * it is shown; one just added gets its lock at its first save. Whatever replaces the shown rule
 * set has to deal with both the unsaved changes and that lock.
 */
#include "workbench/editing/rule_editor.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/message_hook.h"
#include "engine/interface/mt_api.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resource.h"
#include "workbench/editing/add_rule_set_dialog.h"
#include "workbench/editing/compile_all_dialog.h"
#include "workbench/editing/open_rule_set_dialog.h"
#include "workbench/editing/rule_set_kinds.h"
#include "workbench/editing/rule_set_texts.h"
#include "workbench/editing/rule_text_lines.h"
#include "workbench/editing/rule_text_search.h"
#include "workbench/editing/wait_pointer.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/find_request.h"
#include "workbench/shell/message_box.h"
#include "workbench/shell/message_helpers.h"
#include "workbench/shell/sv_strings.h"

namespace {

constexpr svl::ResId kWindow{svl::ResType::kMDIWindow, RuleEditor::kResource};
constexpr svl::ResId kIcon{svl::ResType::kIcon, 262};

// Commands of the tool windows' menu bar that the editor carries out.
constexpr std::uint16_t kCloseCommand = 1203;
constexpr std::uint16_t kSaveCommand = 1204;
constexpr std::uint16_t kPrintCommand = 1212;
constexpr std::uint16_t kUndoCommand = 1301;
constexpr std::uint16_t kCutCommand = 1302;
constexpr std::uint16_t kCopyCommand = 1303;
constexpr std::uint16_t kPasteCommand = 1304;
constexpr std::uint16_t kDeleteCommand = 1305;
constexpr std::uint16_t kFindCommand = 1401;
// The menu items that mean nothing in the editor.
constexpr std::uint16_t kOffItems[] = {1205, 1206, 1207, 1210, 1211, 1311, 1402, 1310,
                                       1601, 1602, 1618, 1617, 1606, 1712, 1613, 1619};

// Room for the window's constraints: six buttons, two lists, the keys'
// label and field, and the rule text.
constexpr std::uint8_t kLayoutRoom = 12;

void EnableButton(BitmapButton& button, bool enable) {
    button.SetButtonState(enable ? kButtonNormal : kButtonDisabled);
}

// Counts the editors between construction and destruction.
int& LiveEditors() {
    static int live = 0;
    return live;
}

svl::ResId Child(svl::ResType type, std::uint16_t id) {
    return svl::ResId{type, id}.In(kWindow);
}

svl::ResId Button(std::uint16_t id) {
    return Child(svl::ResType::kFixedBitmap, id);
}

} // namespace

// A window that has closed but is not yet destroyed still counts as open.
bool IsRuleEditorOpen() {
    return LiveEditors() > 0;
}

// The lists are filled and given their first selection before any handler is attached, so setting
// them up marks nothing as modified. The stored size is applied before the layout is built, and
// window events are hooked up only after that, when the controls are in place.
RuleEditor::RuleEditor(svl::WorkWindow* frame, const LanguagePairRef& pair)
    : ToolWindow(frame, kWindow), add_(this, Button(kAddButton), 1520, 1521, 1522),
      edit_(this, Button(kEditButton), 1507, 1508, 1509),
      compile_(this, Button(kCompileButton), 1501, 1502, 1503),
      compile_all_(this, Button(kCompileAllButton), 1504, 1505, 1506),
      delete_(this, Button(kDeleteButton), 1517, 1518, 1519),
      optimize_(this, Button(kOptimizeButton), 1513, 1514, 1515, 1516),
      procedures_(this, Child(svl::ResType::kListBox, kProcedureList),
                  svl::GetResMgr().GetString(kProcedureHintString), svl::ListBoxKind::kDropDown),
      phases_(this, Child(svl::ResType::kListBox, kPhaseList),
              svl::GetResMgr().GetString(kPhaseHintString), svl::ListBoxKind::kDropDown),
      keys_label_(this, Child(svl::ResType::kFixedText, kKeysLabel)),
      keys_(this, Child(svl::ResType::kEdit, kKeysField)),
      text_(this, Child(svl::ResType::kMultiLineEdit, kRuleText)), layout_(this, kLayoutRoom),
      pair_(pair), developer_(IsDeveloperMode()) {
    ++LiveEditors();
    // Only the last entry is held back outside developer mode, so the positions of the others
    // still match the table that turns positions into codes.
    const std::int32_t procedureEntries =
        developer_ ? kProcedureEntryCount : kProcedureEntryCount - 1;
    for (std::int32_t entry = 0; entry < procedureEntries; ++entry) {
        procedures_.InsertEntry(kProcedureEntries[entry]);
    }
    for (const char* phase : kPhaseEntries) {
        phases_.InsertEntry(phase);
    }
    procedures_.WidenToEntries();
    phases_.WidenToEntries();
    procedures_.SelectEntryPos(0);
    phases_.SelectEntryPos(0);
    // The cast gives the list one element type, since optimize_ is of a class derived from
    // BitmapButton.
    for (BitmapButton* button : {&add_, &edit_, &compile_, &compile_all_, &delete_,
                                 static_cast<BitmapButton*>(&optimize_)}) {
        if (const svl::WindowResource* resource = svl::GetResMgr().FindWindow(button->GetResId()))
            button->SetHint(resource->title);
    }
    // The button is hidden but still exists, because the compile methods ask it IsOn in either
    // mode.
    if (!developer_) {
        optimize_.Hide();
    }
    // Wraps a member function without arguments as a click handler. The add button is wired by
    // hand because AddRuleSet takes an argument.
    const auto button = [this](BitmapButton& control, void (RuleEditor::*action)()) {
        control.SetClickHdl([this, action](void*) {
            (this->*action)();
            return 0L;
        });
    };
    add_.SetClickHdl([this](void*) {
        AddRuleSet(false);
        return 0L;
    });
    button(edit_, &RuleEditor::EditRuleSet);
    button(compile_, &RuleEditor::CompileShown);
    button(compile_all_, &RuleEditor::CompileAll);
    button(delete_, &RuleEditor::DeleteShown);
    // The lists can be used while no rule set is open; a new choice counts as a change only when
    // the text can be edited.
    const auto listChanged = [this](void*) {
        if (text_.IsEditable()) {
            MarkModified();
        }
        return 0L;
    };
    procedures_.SetSelectHdl(listChanged);
    phases_.SetSelectHdl(listChanged);
    keys_.SetModifyHdl([this](void*) {
        MarkModified();
        return 0L;
    });
    text_.SetModifyHdl([this](void*) {
        MarkModified();
        return 0L;
    });
    SetIcon(kIcon);
    ShowTitle();
    if (layout_.Failed()) {
        WarnLowMemory();
    }
    if (ApplicationBase* application = GetApplicationBase()) {
        if (const ConfigFile* settings = application->GetConfigFile()) {
            // A stored size with a zero side is passed over, and the window keeps the size it has.
            const svl::Size stored = settings->GetWindowSize(ConfigFile::kRuleWindow);
            if (stored.width > 0 && stored.height > 0) {
                SetOutputSizePixel(stored);
            }
        }
    }
    BuildLayout();
    svl::SetWindowEventHandler(*this, this);
    UpdateMenus();
}

RuleEditor::~RuleEditor() {
    // Events are cut off first, so that none reaches an editor whose members are being destroyed.
    svl::SetWindowEventHandler(*this, nullptr);
    --LiveEditors();
}

// Builds the title afresh from name_, which also drops the '*' of a modified rule set. It leaves
// modified_ alone, so callers clear that themselves.
void RuleEditor::ShowTitle() {
    SetText(RuleTextWith(kRuleSetTitleString, ToSvString(name_)));
}

// Keeps the text's modify handler from taking a programmed change for the user's. The flag is
// false on return, whatever it was before, so callers that go on to set the keys raise it again.
void RuleEditor::SetRuleText(const svl::String& text) {
    suppress_marking_ = true;
    text_.SetText(text);
    suppress_marking_ = false;
}

// Only the first change after opening or saving does any work; later ones return at once because
// modified_ is set. The check for a trailing '*' keeps the title from gathering a second one.
void RuleEditor::MarkModified() {
    if (modified_ || suppress_marking_ || !open_) {
        return;
    }
    modified_ = true;
    std::string title = GetText().Bytes();
    if (title.empty() || title.back() != '*') {
        SetText(title + "*");
    }
    UpdateMenus();
}

// Takes the lock before touching any member, so a refusal leaves the shown rule set as it was. The
// lock of the previous rule set is not released here, and group_ is not set: both are left to the
// caller.
bool RuleEditor::OpenRuleSetForEditing(const CWideString& name) {
    if (!HasEngine()) {
        ErrorBoxId(this, kNoEngineString);
        return false;
    }
    if (pair_.LockRuleSet(name) != 0) {
        ErrorBoxId(this, kRuleSetInUseString);
        return false;
    }
    name_ = name;
    open_ = true;
    new_ = false;
    // Stays raised until text, lists and keys are all loaded, since changing any of them can lead
    // to MarkModified.
    suppress_marking_ = true;
    text_.SetText(ToSvString(pair_.GetRuleSetText(name)));
    procedures_.SelectEntryPos(
        static_cast<std::uint16_t>(ProcedureEntryOfCode(pair_.GetRuleSetKind(name))));
    // The engine hands out keys one by one, each found from the one before; WalkNames collects
    // them.
    const std::vector<CWideString> keys =
        WalkNames(pair_.FirstKeyOfRuleSet(name),
                  [&](const CWideString& key) { return pair_.NextKeyOfRuleSet(name, key); });
    // The window has one phase for all the keys, so the first key's phase stands for the rest, and
    // SaveRuleSet writes it to every key. Without keys, code 0 picks the entry.
    phases_.SelectEntryPos(static_cast<std::uint16_t>(
        PhaseEntryOfCode(keys.empty() ? 0 : pair_.GetKeyPhase(name, keys.front()))));
    // Keys "a" and "b" show as "a, b"; SplitKeys takes the field apart again on saving.
    std::string joined;
    for (const CWideString& key : keys) {
        joined += (joined.empty() ? "" : ", ") + ToSvString(key).Bytes();
    }
    keys_.SetText(joined);
    suppress_marking_ = false;
    modified_ = false;
    ShowTitle();
    text_.SetEditable(true);
    UpdateMenus();
    return true;
}

// Tells the caller whether it may go on to replace or close the shown rule set. Cancel and a
// missing engine say no. Answering "no" to the question says yes, and leaves the changes in the
// controls with modified_ still set.
bool RuleEditor::QuerySaveModified() {
    if (!HasEngine()) {
        return false;
    }
    if (!modified_) {
        return true;
    }
    const svl::String question = RuleTextWith(kNotSavedString, ToSvString(name_));
    switch (svl::MessBox(this, kYesNoCancelBox, question, svl::BoxKind::kQuery).Execute()) {
    case svl::kRetCancel:
        return false;
    case svl::kRetYes:
        SaveRuleSet();
        return true;
    default:
        return true;
    }
}

// Gives the editor a new name and group without writing to the engine; the first SaveRuleSet
// stores the rule set. With `saveAs` the text and keys stay and go under the new name, so there is
// nothing to ask about first.
void RuleEditor::AddRuleSet(bool saveAs) {
    if (!saveAs && !QuerySaveModified()) {
        return;
    }
    if (!HasEngine()) {
        ErrorBoxId(this, kNoEngineString);
        return;
    }
    AddRuleSetDialog dialog(this, pair_);
    if (saveAs) {
        dialog.SetText(svl::String(ResourceText(kSaveAsTitleString).GetStr()));
    }
    if (dialog.Execute() != 1 || dialog.GetName().IsEmpty()) {
        return;
    }
    // Has to come before name_ changes, because locks are released by name. A new rule set has
    // none yet.
    if (open_ && !new_) {
        pair_.UnlockRuleSet(name_);
    }
    if (!saveAs) {
        SetRuleText(svl::String());
        suppress_marking_ = true;
        keys_.SetText(svl::String());
        suppress_marking_ = false;
        modified_ = false;
    }
    open_ = true;
    name_ = FromSvString(dialog.GetName());
    group_ = FromSvString(dialog.GetGroup());
    ShowTitle();
    text_.SetEditable(true);
    // Makes the next save add the rule set instead of updating it, even when nothing has been
    // typed.
    new_ = true;
    UpdateMenus();
}

void RuleEditor::EditRuleSet() {
    if (!QuerySaveModified()) {
        return;
    }
    OpenRuleSetDialog dialog(this, pair_);
    if (dialog.Execute() != 1 || dialog.GetRuleSetName().IsEmpty()) {
        return;
    }
    const CWideString chosen = FromSvString(dialog.GetRuleSetName());
    // Choosing the rule set already shown rereads its text from the engine and does not ask for
    // its lock a second time.
    if (open_ && chosen == name_) {
        SetRuleText(ToSvString(pair_.GetRuleSetText(chosen)));
        modified_ = false;
        ShowTitle();
        return;
    }
    // Copied now because OpenRuleSetForEditing overwrites name_ and new_. The old lock is given up
    // only once the new one is held, so a failed opening leaves the old rule set shown and locked.
    const bool heldLock = open_ && !new_;
    const CWideString old = name_;
    if (OpenRuleSetForEditing(chosen)) {
        if (heldLock) {
            pair_.UnlockRuleSet(old);
        }
        // Saving passes group_ to the engine, so it has to follow the newly opened rule set.
        group_ = pair_.GetRuleSetGroup(chosen);
    }
}

// Stores the text and kind first, then the keys with their phase, and clears the modified state
// last. An unmodified rule set is written only if it is new, since the engine does not hold it
// yet.
bool RuleEditor::SaveRuleSet() {
    if (!HasEngine()) {
        ErrorBoxId(this, kNoEngineString);
        return false;
    }
    if (!modified_ && !new_) {
        return true;
    }
    if (!open_ && name_.GetLength() == 0) {
        AddRuleSet(true);
        if (name_.GetLength() == 0) {
            return false;
        }
    }
    // The list's "nothing selected" value is turned into -1 before the code is looked up.
    const std::int32_t entry = procedures_.GetSelectEntryPos() == svl::kListBoxEntryNotFound
                                   ? -1
                                   : procedures_.GetSelectEntryPos();
    const std::int32_t code = ProcedureCodeOfEntry(entry);
    const CWideString source = FromSvString(text_.GetText());
    // The group has to exist before a rule set is stored in it.
    if (pair_.RuleGroupExists(group_) == 0) {
        pair_.AddRuleGroup(group_);
    }
    if (new_) {
        pair_.AddRuleSet(group_, name_, source, code);
        // The stored rule set is edited on under its lock.
        pair_.LockRuleSet(name_);
        new_ = false;
    } else {
        pair_.UpdateRuleSet(group_, name_, source, code);
    }
    const std::int32_t phase = PhaseCodeOfEntry(
        phases_.GetSelectEntryPos() == svl::kListBoxEntryNotFound ? -1
                                                                  : phases_.GetSelectEntryPos());
    // Keys are replaced as a whole: the old entries go, then one is added for each key in the
    // field, so a key deleted from the field disappears from the engine too. If the removal fails
    // the text is already stored, but modified_ and the '*' stay, so another save tries again.
    if (pair_.RemoveRuleSetFromKeys(name_) != 0) {
        ErrorBoxId(this, kKeysNotDeletedString);
        return false;
    }
    for (const std::string& key : SplitKeys(keys_.GetText().Bytes())) {
        pair_.AddKeyEntry(name_, FromSvString(svl::String(key)), phase);
    }
    std::string title = GetText().Bytes();
    if (!title.empty() && title.back() == '*') {
        title.pop_back();
        SetText(title);
    }
    modified_ = false;
    open_ = true;
    UpdateMenus();
    return true;
}

// The engine compiles the rule set it has stored, found by name, so the window's text has to be
// saved first; a failed save stops here.
void RuleEditor::CompileShown() {
    if (open_ && SaveRuleSet()) {
        CompileRuleSet(name_);
    }
}

// Returns true unless the compile state is 100 afterwards, the value CompileAllStep also takes as
// still to be compiled. On an error it reports the line, brings the rule set into the editor if
// another is shown, and puts the caret on that line.
bool RuleEditor::CompileRuleSet(const CWideString& name) {
    if (!HasEngine()) {
        return false;
    }
    std::int32_t line = 0;
    svl::String message;
    {
        // Lives only in this block, so the wait pointer is gone before the message box appears;
        // line and message are fetched within it.
        const WaitPointer wait;
        pair_.CompileRuleSet(name, optimize_.IsOn() ? 1 : 0);
        if (pair_.GetCompileState(name) != 100) {
            return true;
        }
        CEngineInterface& engine = *pair_.GetEngine();
        line = engine.GetCompileErrorLine(pair_.GetSession());
        message = ToSvString(engine.GetCompileMessage(pair_.GetSession()));
    }
    ErrorBoxText(this, CDynString((RuleTextWith(kErrorOnLineString, std::to_string(line)).Bytes() +
                                   "\n" + message.Bytes())
                                      .c_str()));
    // Happens when CompileAll meets an error in a rule set other than the one shown. The shown
    // one's lock is released first, so if the faulty one cannot be opened the editor is emptied
    // instead of showing a rule set it no longer holds.
    if (!(name == name_)) {
        ReleaseLock();
        if (!OpenRuleSetForEditing(name)) {
            Empty();
            return false;
        }
        group_ = pair_.GetRuleSetGroup(name);
    }
    ShowTitle();
    const std::int32_t start = LineStart(text_.GetText().Bytes(), line);
    // A negative start means the text has no such line, and the caret stays where it is.
    if (start >= 0) {
        text_.GrabFocus();
        text_.SetSelection(start, start);
    }
    return false;
}

// Saves first, both to compile the current text and because an error may replace the shown rule
// set with the faulty one.
void RuleEditor::CompileAll() {
    if (open_ && modified_ && !SaveRuleSet()) {
        return;
    }
    CompileAllDialog dialog(this, [this](CompileAllDialog& running) { CompileAllStep(running); });
    dialog.SetProgressText(svl::String(ResourceText(kWorkingString).GetStr()));
    dialog.Execute();
}

// One call goes through all groups and their rule sets. With optimizing on, each is compiled
// again; otherwise only those whose state is 100, and if the engine reports that none is left the
// dialog just says so.
void RuleEditor::CompileAllStep(CompileAllDialog& dialog) {
    if (!HasEngine()) {
        return;
    }
    CEngineInterface& engine = *pair_.GetEngine();
    if (!optimize_.IsOn() && engine.AllRuleSetsCompiled(pair_.GetSession()) != 0) {
        dialog.SetProgressText(svl::String(ResourceText(kAllCompiledString).GetStr()));
        return;
    }
    const WaitPointer wait;
    const CWideString templates = RuleText(kAssistantTemplateGroup);
    for (const CWideString& group :
         WalkNames(engine.FirstRuleGroup(pair_.GetSession()),
                   [this](const CWideString& g) { return pair_.NextRuleGroup(g); })) {
        // The assistant's templates are left out, here as a whole group and below by the mark in a
        // rule set's name.
        if (group == templates) {
            continue;
        }
        for (const CWideString& ruleSet :
             WalkNames(pair_.FirstRuleSetOfGroup(group),
                       [&](const CWideString& r) { return pair_.NextRuleSetOfGroup(group, r); })) {
            if (NameHolds(ruleSet, kAssistantTemplateMark)) {
                continue;
            }
            if (optimize_.IsOn() || pair_.GetCompileState(ruleSet) == 100) {
                dialog.SetProgressText(RuleTextWith(kCompilingString, ToSvString(ruleSet)));
                // The first error ends the run, leaving the faulty rule set in the editor to be
                // corrected.
                if (!CompileRuleSet(ruleSet)) {
                    return;
                }
            }
        }
    }
}

// Starts one past the selection's start, so repeating the call moves on: with a match selected at
// 10 the next search begins at 11. The -1 sets no end limit.
bool RuleEditor::FindPattern(const svl::String& pattern) {
    CTextRange match;
    return FindPatternFrom(pattern, text_.GetSelectionStart() + 1, -1, match);
}

// Selects the match and returns it in `match`, which is left untouched when nothing is found. A
// match has to end at or before `end`: with a limit of 50 and a length of 5, one at 45 is accepted
// and one at 46 is not. The whole text counts as paragraph 0, so offsets run across line breaks.
bool RuleEditor::FindPatternFrom(const svl::String& pattern, std::int32_t start, std::int32_t end,
                                 CTextRange& match) {
    const WaitPointer wait;
    std::int32_t length = 0;
    const std::int32_t found =
        FindInRuleText(text_.GetText().Bytes(), pattern.Bytes(), start, length);
    if (found < 0 || (end >= 0 && found + length > end)) {
        return false;
    }
    text_.GrabFocus();
    text_.SetSelection(found, found + length);
    match = CTextRange({0, found}, {0, found + length});
    return true;
}

// Does one step of the find dialog's search and fills the report. With the caret at 10, a new
// search near the caret starts at 10, a later step at 11, and a search from the beginning at 0.
std::int32_t RuleEditor::FindText(const FindRequest& request, SearchAreaNames& report) {
    if (const svl::WindowResource* resource = svl::GetResMgr().FindWindow(kWindow)) {
        report.pane_name = resource->title;
        report.scope_name = resource->title;
    }
    const std::int32_t selection = text_.GetSelectionStart();
    report.start_range = CTextRange::At({0, selection});
    // A new search may find a match at the caret; a later step goes past
    // the match it selected.
    std::int32_t start = selection + 1;
    if (request.from == kFindTextBegin)
        start = 0;
    else if (request.new_search && request.from == kFindStartNear)
        start = selection;
    // Also true for a new search with the caret at 0, since no text before it was skipped.
    report.started_at_boundary = start == 0;
    // Once past the end, the search stops where it began.
    const std::int32_t end =
        request.wrapped && request.to == kFindStartNear ? request.saved.start.offset : -1;
    CTextRange match;
    report.found = FindPatternFrom(request.find_text, start, end, match);
    report.found_range = match;
    return report.found ? 1 : 0;
}

void RuleEditor::DeleteShown() {
    if (!open_) {
        return;
    }
    svl::MessBox box(this, kOkCancelBox,
                     svl::String(RuleTextWith(kDeletingRuleSetString, ToSvString(name_)).Bytes() +
                                 ResourceText(kAreYouSureString).GetStr()),
                     svl::BoxKind::kQuery);
    box.SetTitle(svl::String(ResourceText(kDeleteRuleSetTitleString).GetStr()));
    if (box.Execute() != svl::kRetOk || !HasEngine()) {
        return;
    }
    // A result other than 0 means the engine refused, and the rule set stays open as it was.
    if (pair_.DeleteRuleSet(name_) != 0) {
        ErrorBoxId(this, kCannotDeleteString);
        return;
    }
    Empty();
}

// Returns the window to its state without a rule set and does not call the engine to unlock.
// ReleaseLock needs name_ and open_, so it has to run before this, as it does in CompileRuleSet.
void RuleEditor::Empty() {
    name_ = CWideString();
    group_ = CWideString();
    open_ = false;
    modified_ = false;
    new_ = false;
    SetRuleText(svl::String());
    suppress_marking_ = true;
    keys_.SetText(svl::String());
    procedures_.SelectEntryPos(0);
    phases_.SelectEntryPos(0);
    suppress_marking_ = false;
    text_.SetEditable(false);
    ShowTitle();
    UpdateMenus();
}

// Changes no member, so the caller has to go on to open another rule set, empty the editor or
// close it.
void RuleEditor::ReleaseLock() {
    if (open_ && !new_ && HasEngine()) {
        pair_.UnlockRuleSet(name_);
    }
}

// Gives the user two chances to stay: the question about unsaved changes and the one about rule
// sets not yet compiled. A call after a successful close returns true without asking again.
bool RuleEditor::Close() {
    if (closed_) {
        return true;
    }
    {
        const WaitPointer wait;
        if (!QuerySaveModified()) {
            return false;
        }
    }
    // Asked after the save, so that a rule set stored just now is counted.
    if (pair_.GetEngine()->AllRuleSetsCompiled(pair_.GetSession()) == 0 &&
        !QueryBoxId(this, kNotAllCompiledString)) {
        return false;
    }
    ReleaseLock();
    if (!ToolWindow::Close()) {
        return false;
    }
    // Set before the handler runs, so a Close from within it returns at once.
    closed_ = true;
    if (closed_handler_) {
        closed_handler_(this);
    }
    return true;
}

// True means the command belongs to the editor, not that it succeeded: closing returns true even
// if the user cancels. Editing commands go to the keys field when it has the focus and otherwise
// to the rule text.
bool RuleEditor::Command(std::uint16_t id) {
    const bool inKeys = keys_.HasFocus();
    switch (id) {
    case kCloseCommand:
        Close();
        return true;
    case kSaveCommand:
        SaveRuleSet();
        return true;
    case kCutCommand:
        inKeys ? keys_.Cut() : text_.Cut();
        return true;
    case kCopyCommand:
        inKeys ? keys_.Copy() : text_.Copy();
        return true;
    case kPasteCommand:
        inKeys ? keys_.Paste() : text_.Paste();
        return true;
    case kDeleteCommand:
        inKeys ? keys_.DeleteForward() : text_.DeleteForward();
        return true;
    case kPrintCommand:
        return true;
    case kFindCommand:
        if (ApplicationBase* application = GetApplicationBase()) {
            application->OpenFindDialog(false);
        }
        return true;
    default:
        return false;
    }
}

// Brings menu items and buttons in line with the flags, so it has to run after open_, new_ or
// modified_ changes.
void RuleEditor::UpdateMenus() {
    if (ApplicationBase* application = GetApplicationBase()) {
        application->EnableMenuItem(kUndoCommand, false);
        for (const std::uint16_t item :
             {kCutCommand, kCopyCommand, kDeleteCommand, kPasteCommand, kFindCommand}) {
            application->EnableMenuItem(item, true);
        }
        application->EnableMenuItem(kSaveCommand, modified_);
        if (!text_.GetText().IsEmpty()) {
            application->EnableMenuItem(kPrintCommand, true);
        }
        for (const std::uint16_t item : kOffItems) {
            application->EnableMenuItem(item, false);
        }
    }
    if (open_) {
        // A new rule set is not in the engine until it is saved, so there is nothing to delete
        // yet.
        EnableButton(delete_, !new_);
        // The compile button is not turned on for the assistant's template group, which
        // CompileAllStep passes over too.
        if (!(group_ == RuleText(kAssistantTemplateGroup))) {
            EnableButton(compile_, true);
        }
    } else {
        EnableButton(compile_, false);
        EnableButton(delete_, false);
    }
}

void RuleEditor::Activate() {
    MdiChildBase::Activate();
    // The menu bar is changed only if this is really the active child, and before UpdateMenus,
    // which then sets the items of the new bar.
    if (ApplicationBase* application = GetApplicationBase(); application && IsActiveMdiChild()) {
        application->SetMenuBar(kToolWindowMenuBar);
        application->SetAccelerators(kNoAccelerators);
    }
    EnableHints(true);
    UpdateMenus();
    text_.GrabFocus();
}

void RuleEditor::Deactivate() {
    EnableHints(false);
}

// The compile-all button has no case of its own: it and any unknown id end in the default, since a
// reference must be returned.
const BitmapButton& RuleEditor::GetButton(std::uint16_t id) const {
    switch (id) {
    case kAddButton:
        return add_;
    case kEditButton:
        return edit_;
    case kCompileButton:
        return compile_;
    case kDeleteButton:
        return delete_;
    case kOptimizeButton:
        return optimize_;
    default:
        return compile_all_;
    }
}

void RuleEditor::EnableHints(bool enable) {
    for (BitmapButton* button : {&add_, &edit_, &compile_, &compile_all_, &delete_,
                                 static_cast<BitmapButton*>(&optimize_)}) {
        button->EnableHint(enable);
    }
    procedures_.EnableHint(enable);
    phases_.EnableHint(enable);
}

// Chains the controls from left to right, each attached to the one before and level with the add
// button, and gives the rule text the rest of the window below. In developer mode this makes 11
// constraints, within the room of 12.
void RuleEditor::BuildLayout() {
    using A = LayoutAttachment;
    const A top = A::InitTo(AttachAlign, &add_);
    const A free = A::Init(AttachFree);
    layout_.Add({&add_, 0, A::Init(AttachOwner), free, A::Init(AttachOwner), free});
    svl::Window* previous = &add_;
    std::vector<svl::Window*> row = {&edit_, &compile_, &compile_all_, &delete_};
    // The hidden optimize button is left out, so the lists follow the delete button without a
    // hole.
    if (developer_) {
        row.push_back(&optimize_);
    }
    for (svl::Window* button : row) {
        layout_.Add({button, 0, A::InitTo(AttachAbut, previous), free, top, free});
        previous = button;
    }
    layout_.Add({&procedures_, 0, A::InitMarginTo(AttachNextTo, previous, developer_ ? 10 : 15),
                 free, top, free});
    layout_.Add({&phases_, 0, A::InitMarginTo(AttachNextTo, &procedures_, 10), free, top, free});
    layout_.Add({&keys_label_, 0, A::InitMarginTo(AttachNextTo, &phases_, 10), free, top, free});
    layout_.Add({&keys_, 0, A::InitMarginTo(AttachNextTo, &keys_label_, 3), free, top, free});
    layout_.Add({&text_, 0, A::Init(AttachBeyondOwner), A::Init(AttachBeyondOwner),
                 A::InitTo(AttachNextTo, &phases_), A::Init(AttachBeyondOwner)});
    layout_.ResolveLinks();
    layout_.Arrange();
    layout_.ComputeMinSize();
}

// A minimized window is left alone. A maximized one is laid out but its size is not stored, so the
// settings keep the last normal size for the next editor.
void RuleEditor::Resize() {
    if (svl::IsWindowMinimized(*this)) {
        return;
    }
    layout_.EnsureMinOutputSize();
    layout_.Arrange();
    if (svl::IsWindowMaximized(*this)) {
        return;
    }
    const svl::Size size = GetOutputSizePixel();
    if (ApplicationBase* application = GetApplicationBase()) {
        if (ConfigFile* settings = application->GetConfigFile()) {
            // Width goes in the low 16 bits and height in the high ones: 640 by 480 becomes 480 *
            // 65536 + 640 = 31457920.
            settings->SetRuleWindowSize(static_cast<std::uint32_t>(size.width) |
                                        static_cast<std::uint32_t>(size.height) << 16);
        }
    }
}

// The layout's minimum covers only the inside of the window, so the frame is added. It relies on
// BuildLayout having computed that minimum.
svl::Size RuleEditor::GetMinimumSize() const {
    return WithFrame(layout_.GetMinSize());
}
