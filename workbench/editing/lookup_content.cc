/*
 * Runs a dictionary window's content: a word from the search box, word list, clipboard or host
 * goes into word_, LookUp fetches its readings in the current direction, and ShowReadings hands
 * them to the entry panel. The two directions are kept side by side in first_ and second_, with
 * current_ pointing to one of them. Button clicks and key commands lead to the same action
 * methods, which end by recomputing the buttons from the selection and the flags active_,
 * list_shown_, edit_mode_ and existing_open_. The entry editor reports back through
 * OnEditorNotify, which moves the focus, updates the word or ends editing.
 */
#include "workbench/editing/lookup_content.h"

#include <string>

#include "core/message_hook.h"
#include "engine/interface/mt_api.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/combo_field.h"
#include "platform/ui/resource.h"
#include "platform/ui/sound.h"
#include "workbench/editing/entry_panel_lines.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/message_helpers.h"
#include "workbench/shell/option_set_windows.h"

namespace {

using A = LayoutAttachment;

// Sizes for the two layout managers: BuildLayouts adds ten windows to the first (eight buttons,
// the word list's frame, the entry panel) and nine to the second, which lacks the frame.
constexpr std::uint8_t kWordListRoom = 12;
constexpr std::uint8_t kEntriesOnlyRoom = 10;

// The pictures of each button: normal, pressed, disabled and, for the two
// that stay on, the face shown while on.
struct ButtonPictures {
    std::uint16_t normal;
    std::uint16_t pressed;
    std::uint16_t disabled;
    std::uint16_t face;
};
// Indexed by button number minus one. A face of 0 makes the constructor build a plain
// BitmapButton; the search and edit buttons have a face and become ToolButtons.
constexpr ButtonPictures kPictures[8] = {
    {610, 611, 612, 613}, {614, 615, 616, 0}, {617, 618, 619, 0}, {620, 621, 622, 0},
    {623, 624, 625, 626}, {627, 628, 629, 0}, {630, 631, 632, 0}, {588, 589, 590, 0},
};

std::string Bytes(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

svl::String UiText(const CDynString& text) {
    return svl::String(Bytes(text));
}

// Passes through a C string, so the result ends at the first zero byte.
CDynString Dyn(const svl::String& text) {
    const std::string& bytes = text.Bytes();
    return CDynString(bytes.c_str());
}

// Tells a phrase from a single word. Only the space character counts, and an empty text has no
// blank, so a caller that needs a word must test for emptiness as well.
bool HasBlank(const CDynString& text) {
    return Bytes(text).find(' ') != std::string::npos;
}

// Cuts white space at both ends and keeps it inside: for two spaces, "go home" and a newline,
// first is 2, last is 8, and the 7 characters from 2 remain. A text of nothing but white space
// gives an empty string.
CDynString Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return CDynString();
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return CDynString(text.substr(first, last - first + 1).c_str());
}

void Beep() {
    svl::Sound::Beep();
}

} // namespace

// The editor is created into a plain pointer and then handed to entries_, which owns it; editor_
// must stay declared before entries_, because members are initialised in the order of their
// declaration.
LookupContent::LookupContent(svl::Window* host, const LanguagePairRef& pair, int mode,
                             Host callbacks, EntryEditor::Clock clock)
    : host_(host), callbacks_(std::move(callbacks)), words_(host, CDynString(), kLookupWordListIds),
      editor_(new LookupEntryEditor(host, std::move(clock))),
      entries_(host, kEntryPanelIds, std::unique_ptr<EntryPanelEditor>(editor_)),
      with_list_(host, kWordListRoom), alone_(host, kEntriesOnlyRoom), mode_(mode) {
    for (std::uint16_t index = 0; index < 8; ++index) {
        // The resource number is the Button value, index plus one, looked up inside the host's own
        // resource.
        const svl::ResId id =
            svl::ResId{svl::ResType::kFixedBitmap, static_cast<std::uint16_t>(index + 1)}.In(
                host->GetResId());
        const ButtonPictures& pictures = kPictures[index];
        if (pictures.face != 0) {
            buttons_[index] = std::make_unique<ToolButton>(
                host, id, pictures.normal, pictures.pressed, pictures.disabled, pictures.face);
        } else {
            buttons_[index] = std::make_unique<BitmapButton>(host, id, pictures.normal,
                                                             pictures.pressed, pictures.disabled);
        }
        if (const svl::WindowResource* resource = svl::GetResMgr().FindWindow(id))
            buttons_[index]->SetHint(resource->title);
    }
    // Without the layouts the constructor ends here: no pair is set and no handler is connected.
    if (with_list_.Failed() || alone_.Failed()) {
        WarnLowMemory();
        return;
    }
    // The layouts refer to the buttons, so those must exist by now; SetPairs comes before the
    // panels are given current_, so that they start with a filled pair.
    BuildLayouts();
    SetPairs(pair);
    words_.SetLanguagePair(current_);
    entries_.SetOwner(*current_);
    UpdateTitle();

    // The order of this list is the order in which the focus ring holds the controls for the Tab
    // commands.
    for (svl::Window* member : {static_cast<svl::Window*>(&words_.GetSearchBox()),
                                static_cast<svl::Window*>(&words_.GetListView()),
                                static_cast<svl::Window*>(&words_.GetAcceptButton()),
                                static_cast<svl::Window*>(&words_.GetRejectButton()),
                                static_cast<svl::Window*>(&entries_.GetListPane()),
                                static_cast<svl::Window*>(&entries_.GetTextPane()),
                                static_cast<svl::Window*>(&editor_->Editor())})
        ring_.Add(member);

    // The handlers capture this, which holds because the class cannot be copied; they must not be
    // called once the content is destroyed.
    EntryPanel::Callbacks links;
    links.is_editing = [this] { return edit_mode_; };
    links.list_selection_changed = [this] { RefreshButtons(); };
    links.text_selection_changed = [this] { RefreshButtons(); };
    links.text_line_activated = [this] { OnEntryActivated(); };
    links.editor_notification = [this](EntryPanelEditor&) { OnEditorNotify(); };
    entries_.SetCallbacks(links);
    // In the order of the Button values, since the loop below pairs action and button by index.
    const std::function<void()> actions[8] = {
        [this] { ToggleWordList(); }, [this] { ReverseDirection(); },
        [this] { Inflect(); },        [this] { Copy(); },
        [this] { ToggleEditMode(); }, [this] { AddWord(); },
        [this] { DeleteWord(); },     [this] { Help(); },
    };
    for (std::uint16_t index = 0; index < 8; ++index) {
        // Each handler takes its own copy of the action, as the array ends with the constructor.
        buttons_[index]->SetClickHdl([action = actions[index]](void*) {
            action();
            return 0L;
        });
    }
    words_.SetChangeLink([this](void*) {
        OnWordChanged();
        return 0L;
    });
    // The accept and reject buttons belong to the word list panel but serve the editor.
    editor_->Editor().SetButtons(&words_.GetAcceptButton(), &words_.GetRejectButton());
    ShowLayout();
    RefreshButtons();
}

// Puts the same eight buttons at the top of both layouts, so switching layouts rearranges controls
// and creates none. In with_list_ the entry panel hangs below the word list's frame, in alone_
// directly below the button row.
void LookupContent::BuildLayouts() {
    for (LayoutManager* layout : {&with_list_, &alone_}) {
        svl::Window* previous = nullptr;
        for (std::uint16_t index = 0; index < 8; ++index) {
            BitmapButton* button = buttons_[index].get();
            A left = A::InitMargin(AttachOwner, 0);
            // The first button sits at the owner's edge and each later one next to its
            // predecessor, except the delete button (index 6), which abuts the add button.
            // previous is set by then, so testing for it first is not needed.
            if (index + 1 == kDeleteButton)
                left = A::InitTo(AttachAbut, previous);
            else if (previous != nullptr)
                left = A::InitMarginTo(AttachNextTo, previous, 0);
            layout->Add({button, 0, left, A::Init(AttachFree), A::InitMargin(AttachOwner, 0),
                         A::Init(AttachFree)});
            previous = button;
        }
    }
    svl::Window* row = buttons_[0].get();
    with_list_.Add({&words_.GetFrame(), 0, A::InitMargin(AttachOwner, 0),
                    A::InitMargin(AttachOwner, 0), A::InitMarginTo(AttachNextTo, row, 0),
                    A::Init(AttachFree)});
    with_list_.Add({&entries_, 0, A::InitMargin(AttachOwner, 0), A::InitMargin(AttachOwner, 0),
                    A::InitMarginTo(AttachNextTo, &words_.GetFrame(), 0),
                    A::InitMargin(AttachOwner, 0)});
    alone_.Add({&entries_, 0, A::InitMargin(AttachOwner, 0), A::InitMargin(AttachOwner, 0),
                A::InitMarginTo(AttachNextTo, row, 0), A::InitMargin(AttachOwner, 0)});
    with_list_.ResolveLinks();
    alone_.ResolveLinks();
}

void LookupContent::ShowLayout() {
    // The word list panel arranges its controls inside its frame where the
    // window's layout has put the frame.
    LayoutManager& layout = CurrentLayout();
    layout.Arrange();
    if (list_shown_)
        words_.Show();
    else
        words_.Hide();
    if (edit_mode_)
        words_.ShowButtons();
    else
        words_.HideButtons();
    for (auto& button : buttons_)
        button->Show();
    entries_.Show();
}

// Overwrites both directions in place, so current_ keeps pointing to a member of this object. The
// second is a reversed copy and gets the stored options for its direction; the first keeps those
// the caller's pair brings.
void LookupContent::SetPairs(const LanguagePairRef& pair) {
    first_ = pair;
    second_ = pair;
    second_.ReverseDirection();
    ApplyStoredOptions(second_);
    current_ = &first_;
}

void LookupContent::UpdateTitle() {
    std::string title = svl::GetResMgr().GetString(kLookupTitleString).Bytes();
    // Only the first percent sign is replaced: "% words" with a pair named "A-B" becomes "A-B
    // words". A title without one is used unchanged.
    const std::size_t mark = title.find('%');
    if (mark != std::string::npos)
        title.replace(mark, 1, Bytes(WideToDynString(current_->GetName())));
    if (callbacks_.set_title)
        callbacks_.set_title(svl::String(title));
}

bool LookupContent::LookUpWord(const CDynString& word, bool message) {
    if (callbacks_.to_top)
        callbacks_.to_top();
    word_ = word;
    words_.SetWord(word, false);
    return LookUp(message);
}

// Goes back to the first direction even if the window had been reversed. The panels get the pair
// before LookUp, which may ask the word list for a replacement word; word_ itself is kept and
// looked up in the new pair.
void LookupContent::SetLanguagePair(const LanguagePairRef& pair) {
    SetPairs(pair);
    words_.SetLanguagePair(current_);
    entries_.SetOwner(*current_);
    UpdateTitle();
    LookUp(false);
}

// For mode 0 or kLookupMode a window that is editing does not match; for another mode, such as
// kAddWordMode, the pair alone decides.
bool LookupContent::MatchesPair(const LanguagePairRef& pair, int mode) const {
    return current_->IsEquivalent(pair) && ((mode != 0 && mode != kLookupMode) || !edit_mode_);
}

// Looks up word_ and, if it has no readings, shows a replacement instead. The result tells about
// the word asked for, so it is false even when the replacement has readings.
bool LookupContent::LookUp(bool message) {
    if (current_->IsEmpty())
        return false;
    readings_ = current_->LookUpEntries(word_);
    const bool found = readings_.GetCount() > 0;
    if (!found) {
        // Reported before word_ is replaced, because the message quotes the word that failed.
        if (message)
            ShowErrorIdArg(kWordNotFoundString, word_);
        CDynString replacement;
        // A word not found gives way to the word list's current word; an empty one to the source
        // language's name. The replacement is looked up once, with no further fallback, so
        // readings_ may still end up empty.
        if (word_.GetLength() > 0) {
            replacement = words_.GetCurrentWord();
        } else {
            CEngineInterface* engine = current_->GetEngine();
            const std::int32_t source = engine->SessionSourceLang(current_->GetSession());
            replacement = WideToDynString(engine->LangName(source, source));
        }
        word_ = replacement;
        words_.SetWord(word_, false);
        readings_ = current_->LookUpEntries(word_);
    }
    ShowReadings();
    return found;
}

void LookupContent::ShowReadings() {
    entries_.ShowEntries(&readings_, CAccessPath(), CDynString(), 0);
    // Comes after the entries are shown, as the buttons depend on whether there are entries and
    // which line is selected.
    RefreshButtons();
}

// The selected line's texts, cleaned, and its kind; kind is set to 0 before the panel is asked.
void LookupContent::SelectedTexts(CDynString& source, CDynString& target,
                                  std::int32_t& kind) const {
    EntryPanelRecord record;
    kind = 0;
    entries_.GetSelectedEntry(record, kind);
    source = CleanLookupWord(record.source);
    target = CleanLookupWord(record.target);
}

// Derives the state of all eight buttons from the current flags and selection, so it must run
// after a change to any of them. An inactive window has them all disabled.
void LookupContent::RefreshButtons() {
    CDynString source;
    CDynString target;
    std::int32_t kind = 0;
    SelectedTexts(source, target, kind);
    const bool entries = entries_.HasEntries();
    auto set = [this](Button button, bool enabled) {
        GetButton(button).SetButtonState(enabled ? kButtonNormal : kButtonDisabled);
    };
    // While active, the search button is normal with the list hidden and stays on with the list
    // shown, but is disabled while editing.
    if (!active_)
        set(kSearchButton, false);
    else if (!list_shown_)
        set(kSearchButton, true);
    else
        GetButton(kSearchButton).SetButtonState(edit_mode_ ? kButtonDisabled : kButtonToggled);
    set(kReverseButton, active_ && entries && !edit_mode_ && !HasBlank(target) && kind == 3);
    set(kInflectButton, active_ && entries && !HasBlank(source) && (kind == 1 || kind == 3));
    set(kCopyButton, active_);
    if (active_ && entries && list_shown_)
        GetButton(kEditButton).SetButtonState(edit_mode_ ? kButtonToggled : kButtonNormal);
    else
        set(kEditButton, false);
    set(kAddButton, active_ && list_shown_);
    set(kDeleteButton, active_ && edit_mode_ && existing_open_);
    set(kHelpButton, active_);
}

void LookupContent::ToggleWordList() {
    list_shown_ = !list_shown_;
    // The host's size is taken before the other layout is arranged and set again afterwards, so
    // showing or hiding the list leaves the window as large as it was.
    const svl::Size size = host_->GetOutputSizePixel();
    ShowLayout();
    host_->SetOutputSizePixel(size);
    if (list_shown_)
        words_.GetSearchBox().GrabFocus();
    RefreshButtons();
}

void LookupContent::ReverseDirection() {
    CDynString source;
    CDynString target;
    std::int32_t kind = 0;
    // The translation is read before the direction changes, since the look-up below replaces the
    // entries it comes from.
    SelectedTexts(source, target, kind);
    if (HasBlank(target) || target.GetLength() == 0) {
        Beep();
        RefreshButtons();
        return;
    }
    // Pointers are compared here, so current_ must point to first_ or second_ and not to a copy.
    current_ = current_ == &first_ ? &second_ : &first_;
    words_.SetLanguagePair(current_);
    entries_.SetOwner(*current_);
    UpdateTitle();
    words_.SetWord(target, true);
    word_ = target;
    LookUp(false);
}

void LookupContent::Inflect() {
    EntryPanelRecord record;
    std::int32_t kind = 0;
    entries_.GetSelectedEntry(record, kind);
    const bool line = kind == kHeadwordLine || kind == kTranslationLine;
    // The source text must be a single word even when a translation line is selected. A host that
    // set no inflection handler gets the beep too.
    if (readings_.GetCount() == 0 || !line || HasBlank(CleanLookupWord(record.source)) ||
        !callbacks_.show_inflections) {
        Beep();
    } else {
        // The first reading is passed on; record.candidate tells the handler which of its
        // candidates the line belongs to.
        callbacks_.show_inflections(*current_, readings_.GetAt(0), record.candidate);
    }
    RefreshButtons();
}

// With the focus in the search box the field's own copying applies; otherwise the selected line's
// cleaned text is copied, the translation for kind 3 and the source for other kinds.
void LookupContent::Copy() {
    if (SearchBoxHasFocus()) {
        svl::CopyField(words_.GetSearchBox());
    } else {
        CDynString source;
        CDynString target;
        std::int32_t kind = 0;
        SelectedTexts(source, target, kind);
        svl::Clipboard::CopyString(UiText(kind == 3 ? target : source));
    }
    RefreshButtons();
}

bool LookupContent::SwitchEditMode(bool edit) {
    // The entry panel may refuse the change, and then nothing here is altered. edit_mode_ is set
    // only afterwards, so is_editing still answers with the old mode while the panel switches.
    if (!entries_.SetEditMode(edit))
        return false;
    const bool changed = edit_mode_ != edit;
    edit_mode_ = edit;
    if (edit)
        words_.ShowButtons();
    else
        words_.HideButtons();
    // The key tables are exchanged only on a real change in an active window; an inactive one gets
    // them in Activate.
    if (changed && active_)
        SelectKeys();
    return true;
}

void LookupContent::ToggleEditMode() {
    if (SwitchEditMode(!edit_mode_)) {
        // Shows the readings anew in the mode just entered, before the editor is given the focus.
        LookUp(false);
        // The keys go to the entry the editor opened, not to the search box.
        if (edit_mode_)
            editor_->Editor().GrabFocus();
    } else {
        Beep();
    }
    RefreshButtons();
}

// Turns editing on if it is off and never turns it off. Unlike ToggleEditMode it does no look-up,
// leaving the next step to AddWord or DeleteWord; false means the panel refused.
bool LookupContent::EnterEditMode() {
    if (!edit_mode_)
        SwitchEditMode(true);
    if (edit_mode_)
        words_.ShowButtons();
    return edit_mode_;
}

void LookupContent::AddWord() {
    if (EnterEditMode()) {
        editor_->Editor().AddWord();
    } else {
        Beep();
    }
    RefreshButtons();
}

void LookupContent::DeleteWord() {
    if (EnterEditMode())
        editor_->Editor().DeleteWord();
    else
        Beep();
    // What the dictionaries hold now, read anew: a removal the general
    // dictionary contradicts shows the entry that is still there.
    LookUp(false);
}

void LookupContent::Help() {
    if (callbacks_.show_help)
        callbacks_.show_help(edit_mode_ ? 8 : 6);
}

bool LookupContent::SearchBoxHasFocus() {
    return words_.GetSearchBox().HasFocus();
}

void LookupContent::PasteIntoSearchBox() {
    // The clipboard's text replaces the whole word instead of going in at the cursor, and is
    // looked up at once. If nothing remains after trimming, LookUp turns to the source language's
    // name when the empty word has no readings.
    LookUpWord(Trimmed(svl::Clipboard::PasteString().Bytes()), false);
}

// Names the commands the window handles itself, which Command withholds from the editor unless the
// editor has the focus.
bool LookupContent::IsWindowCommand(std::uint16_t id) {
    switch (id) {
    case kLookupSearchCommand:
    case kLookupCopyCommand:
    case kLookupCutCommand:
    case kLookupPasteCommand:
    case kLookupHelpCommand:
    case kLookupTabCommand:
    case kLookupBackTabCommand:
    case kLookupReturnCommand:
    case 1302:
    case 1303:
    case 1304:
    case 1305:
        return true;
    default:
        return false;
    }
}

bool LookupContent::Command(std::uint16_t id) {
    EntryEditor& editor = editor_->Editor();
    // While editing, the editor is asked first. Tab pressed in the search box is a window command
    // with the focus outside the editor, so it skips this and moves to the word list; with the
    // focus in the editor, the editor may take it. What the editor declines goes on to the switch.
    if (edit_mode_ && (!IsWindowCommand(id) || editor.HasFocusWithin()) && editor.Command(id))
        return true;
    switch (id) {
    case kLookupSearchCommand:
        ToggleWordList();
        return true;
    case 1303:
    case kLookupCopyCommand:
        Copy();
        return true;
    case 1302:
    case kLookupCutCommand:
        // Cutting, deleting and pasting act on the search box alone, yet count as taken without
        // its focus, so they do not reach the entry panel.
        if (SearchBoxHasFocus())
            svl::CutField(words_.GetSearchBox());
        return true;
    case 1305:
        if (SearchBoxHasFocus())
            svl::DeleteFieldForward(words_.GetSearchBox());
        return true;
    case 1304:
    case kLookupPasteCommand:
        if (SearchBoxHasFocus())
            PasteIntoSearchBox();
        return true;
    case kLookupHelpCommand:
        Help();
        return true;
    case kLookupTabCommand:
        // Tab from the search box goes straight to the word list and back-tab to the text pane;
        // from elsewhere the ring decides.
        if (SearchBoxHasFocus())
            words_.GetListView().GrabFocus();
        else
            ring_.FocusNext();
        return true;
    case kLookupBackTabCommand:
        if (SearchBoxHasFocus())
            entries_.GetTextPane().GrabFocus();
        else
            ring_.FocusPrev();
        return true;
    case kLookupReturnCommand: {
        const CDynString text = Dyn(words_.GetSearchBox().GetText());
        // The typed text joins the search box's entries before the look-up, so it is kept there
        // even if it is not found.
        words_.GetSearchBox().AddEntry(UiText(text));
        word_ = text;
        LookUp(false);
        return true;
    }
    default:
        return entries_.HandleCommand(id);
    }
}

void LookupContent::SelectKeys() {
    ApplicationBase* application = GetApplicationBase();
    // A host with window_keys at -1 keeps whatever tables are in force, editing or not.
    if (application == nullptr || callbacks_.window_keys < 0)
        return;
    if (edit_mode_) {
        application->SetAccelerators(callbacks_.editor_keys);
        application->AddAccelerators(callbacks_.window_keys);
    } else {
        application->SetAccelerators(callbacks_.window_keys);
    }
}

void LookupContent::Activate() {
    // Must come before RefreshButtons, which disables every button of an inactive window.
    active_ = true;
    SelectKeys();
    editor_->Editor().Activate();
    RefreshButtons();
    words_.GetSearchBox().GrabFocus();
}

void LookupContent::Deactivate() {
    editor_->Editor().RemoveAccelerator();
    // edit_mode_ is left as it is, so Activate can choose the matching key tables again.
    active_ = false;
    RefreshButtons();
}

bool LookupContent::QueryClose() {
    return !edit_mode_ || editor_->Editor().QuerySave(true);
}

void LookupContent::Resize() {
    CurrentLayout().Arrange();
}

svl::Size LookupContent::GetMinimumSize() {
    LayoutManager& layout = CurrentLayout();
    layout.ComputeMinSize();
    svl::Size size = layout.GetMinSize();
    // Adds 100 to the height the shown layout needs: 300 by 140 becomes 300 by 240. The result
    // changes when the word list is shown or hidden.
    size.height += 100;
    return size;
}

void LookupContent::OnWordChanged() {
    // The word comes from the word list itself, so it is not set there again.
    word_ = words_.GetCurrentWord();
    LookUp(false);
}

// Passes a one-word translation to the host for the other direction; unlike ReverseDirection, it
// leaves this window's direction and word alone.
void LookupContent::OnEntryActivated() {
    CDynString source;
    CDynString target;
    std::int32_t kind = 0;
    SelectedTexts(source, target, kind);
    if (kind != 3 || HasBlank(target)) {
        Beep();
        return;
    }
    const LanguagePairRef& other = current_->IsEquivalent(first_) ? second_ : first_;
    if (callbacks_.show_other_direction)
        callbacks_.show_other_direction(other, target);
}

// Turns the editor's state into changes of the window. Whether an existing entry or a new one is
// open decides if the delete button is enabled.
void LookupContent::OnEditorNotify() {
    switch (editor_->Editor().GetState()) {
    case EntryEditor::kOpened:
        existing_open_ = true;
        RefreshButtons();
        break;
    case EntryEditor::kNewOpened:
        existing_open_ = false;
        RefreshButtons();
        break;
    case EntryEditor::kStored:
        // A stored word becomes the current one without a look-up here.
        word_ = entries_.GetEditorWord();
        words_.SetWord(word_, false);
        break;
    case EntryEditor::kLineChosen:
        words_.GetSearchBox().AddEntry(UiText(entries_.GetEditorWord()));
        break;
    case EntryEditor::kUnchanged:
        // Leaves edit mode first, so that the look-up shows the entries for viewing; if the panel
        // refuses, only the buttons are refreshed.
        if (edit_mode_) {
            if (SwitchEditMode(false))
                LookUp(false);
            RefreshButtons();
        }
        break;
    // Moving beyond the editor's lines passes the focus on: past the end to the search box, before
    // the start to the reject button.
    case EntryEditor::kPastLastLine:
        words_.GetSearchBox().GrabFocus();
        break;
    case EntryEditor::kBeforeFirstLine:
        words_.GetRejectButton().GrabFocus();
        break;
    default:
        Beep();
        break;
    }
}
