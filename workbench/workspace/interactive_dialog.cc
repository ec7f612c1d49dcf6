/*
 * Shows one sentence as source words, target words and dictionary entries, and lets the user
 * choose translations word by word. LoadInteractiveSentence supplies the words and the sentence
 * record; ShowSentence spreads them over the panes, and a selection in either pane sets current_,
 * the word record that the entry panel and the check boxes work on. Choices are written into
 * record_ and raise pending_. They reach the project through ApplyToProject, which translates the
 * record again and stores the result. The in_..._handler_ and selecting_line_ flags keep
 * selections made by the code from being taken for the user's.
 */
#include "workbench/workspace/interactive_dialog.h"

#include <string>

#include "documents/project_document.h"
#include "engine/interface/mt_api.h"
#include "platform/ui/help.h"
#include "platform/ui/resource.h"
#include "workbench/editing/entry_panel_lines.h"
#include "workbench/editing/wait_pointer.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/control_sizer.h"
#include "workbench/shell/message_helpers.h"
#include "workbench/shell/sv_strings.h"
#include "workbench/shell/window_sizes.h"
#include "workbench/workspace/interactive_word_choice.h"
#include "workbench/workspace/project_window.h"
#include "workbench/workspace/sentence_translation.h"

namespace {

using A = LayoutAttachment;
using svl::ResType;

constexpr svl::ResId kDialogId{ResType::kModalDialog, InteractiveDialog::kResource};
constexpr std::uint8_t kLayoutRoom = 16;
constexpr std::uint32_t kLiteralFlag = 0x1;
constexpr std::uint32_t kNoExpressionsFlag = 0x2;

// The pictures of the bitmap buttons: normal, pressed, disabled.
struct ButtonPictures {
    std::uint16_t normal;
    std::uint16_t pressed;
    std::uint16_t disabled;
};
constexpr ButtonPictures kPreviousPictures{509, 510, 511};
constexpr ButtonPictures kNextPictures{512, 513, 514};
constexpr ButtonPictures kTranslatePictures{542, 543, 544};
constexpr ButtonPictures kHelpPictures{588, 589, 590};

// The type is part of the id: each word pane and its scroll bar have the same number and differ
// only in type.
svl::ResId Child(ResType type, std::uint16_t id) {
    return svl::ResId{type, id}.In(kDialogId);
}

// The detail option on for the life of the object, as it was afterwards.
class DetailOn {
public:
    DetailOn() {
        const ApplicationBase* application = GetApplicationBase();
        settings_ = application == nullptr ? nullptr : application->GetConfigFile();
        // Without an application or a configuration file the object does nothing, and the
        // destructor has nothing to put back.
        if (settings_ != nullptr) {
            was_on_ = settings_->IsDetailOn();
            settings_->SetDetailOn(true);
        }
    }
    DetailOn(const DetailOn&) = delete;
    DetailOn& operator=(const DetailOn&) = delete;
    ~DetailOn() {
        if (settings_ != nullptr)
            settings_->SetDetailOn(was_on_);
    }

private:
    ConfigFile* settings_ = nullptr;
    bool was_on_ = false;
};

// The first word record whose index (A: source, B: target) is `position`;
// -1 when none is.
std::int32_t FirstRecordAt(const CSentenceRecordRef& record, std::int32_t position, bool source) {
    // Records without a partner carry -1 as index, so a search for -1 would find one of them
    // instead of nothing.
    if (position < 0)
        return -1;
    const std::uint32_t count = record.GetWordRecordCount();
    for (std::uint32_t i = 0; i < count; ++i) {
        const CWordRecordRef word = record.GetWordRecord(i);
        if ((source ? word.GetIndexA() : word.GetIndexB()) == position)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

void SetFlag(CWordRecordRef& word, std::uint32_t bit, bool on) {
    if (bit == kLiteralFlag)
        word.SetFlag1(on);
    else
        word.SetFlag2(on);
}

} // namespace

// Fills the three outputs from the window's current sentence. Empty detail text means there are no
// word records to show, so the sentence is first translated with the detail option on and then set
// again before its fields are read. When the result is false, the outputs have not been touched.
bool LoadInteractiveSentence(ProjectWindow& window, CStringPairList& source,
                             CStringPairList& target, CSentenceRecordRef& record) {
    const std::int32_t number = window.GetCurrentSentence();
    if (!window.SetCurrentSentence(number))
        return false;
    SentenceFields& fields = window.GetSentenceFields();
    if (fields.GetDetailText().GetLength() == 0) {
        CProjectDocument& document = window.GetDocument();
        if (document.Seek(number))
            document.ResetCurrentTranslation();
        // Has to be alive while TranslateSentence runs; the earlier setting returns at the end of
        // this block.
        const DetailOn detail;
        window.TranslateSentence();
        if (!window.SetCurrentSentence(number))
            return false;
    }
    source = fields.PaneTextToEngineText(PaneTextMode::kSource);
    target = fields.PaneTextToEngineText(PaneTextMode::kTranslation);
    record.FromText(fields.GetDetailText());
    return true;
}

InteractiveDialog::InteractiveDialog(svl::Window* parent, ProjectWindow& window,
                                     const CStringPairList& source, const CStringPairList& target,
                                     const CSentenceRecordRef& record, const LanguagePairRef& pair)
    : DialogBase(parent, kDialogId), window_(window), pair_(pair), source_words_(source),
      target_words_(target), record_(record), accept_(this, Child(ResType::kPushButton, kAcceptId)),
      cancel_(this, Child(ResType::kPushButton, kCancelId)),
      previous_(this, Child(ResType::kFixedBitmap, kPreviousId), kPreviousPictures.normal,
                kPreviousPictures.pressed, kPreviousPictures.disabled),
      next_(this, Child(ResType::kFixedBitmap, kNextId), kNextPictures.normal,
            kNextPictures.pressed, kNextPictures.disabled),
      translate_(this, Child(ResType::kFixedBitmap, kTranslateId), kTranslatePictures.normal,
                 kTranslatePictures.pressed, kTranslatePictures.disabled),
      help_(this, Child(ResType::kFixedBitmap, kHelpId), kHelpPictures.normal,
            kHelpPictures.pressed, kHelpPictures.disabled),
      literal_(this, Child(ResType::kCheckBox, kLiteralId)),
      no_expressions_(this, Child(ResType::kCheckBox, kNoExpressionsId)),
      source_bar_(this, Child(ResType::kScrollBar, kSourcePaneId)),
      target_bar_(this, Child(ResType::kScrollBar, kTargetPaneId)),
      source_pane_(std::make_unique<SentenceWordPane>(this, Child(ResType::kControl, kSourcePaneId),
                                                      source, record.GetContractionMap1())),
      target_pane_(std::make_unique<SentenceWordPane>(this, Child(ResType::kControl, kTargetPaneId),
                                                      target, record.GetContractionMap2())),
      entry_panel_(std::make_unique<InteractiveEntryPanel>(this, kEntryPanelIds)),
      layout_(this, kLayoutRoom) {
    // Each hint is the title in the button's own window resource; a button without such a resource
    // gets none.
    for (BitmapButton* button : {&previous_, &next_, &translate_, &help_})
        if (const svl::WindowResource* resource = svl::GetResMgr().FindWindow(button->GetResId()))
            button->SetHint(resource->title);
    FitVerticalScrollBar(source_bar_);
    FitVerticalScrollBar(target_bar_);
    source_pane_->AttachScrollBar(nullptr, &source_bar_);
    target_pane_->AttachScrollBar(nullptr, &target_bar_);

    // The '%' in the dialog's title gives way to the name of the language pair.
    SetText(svl::String(
        ReplaceMarker(CDynString(GetText().Bytes().c_str()), '%', WideToDynString(pair_.GetName()))
            .GetStr()));
    entry_panel_->SetOwner(pair_);
    entry_panel_->GetTextPane().SetExpressionsSelectable(false);
    entry_panel_->GetTextPane().SetShowNotFound(true);

    BuildLayout();

    accept_.SetClickHdl([this](void*) {
        // The inner block ends the wait pointer before the dialog closes. When storing fails the
        // dialog stays open, so the choices are not lost.
        bool stored = false;
        {
            const WaitPointer wait;
            stored = ApplyToProject();
        }
        if (stored)
            EndDialog(1);
        return 0L;
    });
    cancel_.SetClickHdl([this](void*) {
        EndDialog(0);
        return 0L;
    });
    previous_.SetClickHdl([this](void*) {
        MoveToSentence(-1);
        return 0L;
    });
    next_.SetClickHdl([this](void*) {
        MoveToSentence(1);
        return 0L;
    });
    translate_.SetClickHdl([this](void*) {
        TranslateAgain();
        return 0L;
    });
    help_.SetClickHdl([this](void*) {
        svl::Help::Start(this, "LVWIN.HLP", kHelpContext);
        return 0L;
    });
    source_pane_->SetSelectHdl([this] { OnSourceSelected(); });
    target_pane_->SetSelectHdl([this] { OnTargetSelected(); });
    EntryPanel::Callbacks callbacks;
    callbacks.list_selection_changed = [this] { OnExpressionWordSelected(); };
    callbacks.text_selection_changed = [this] { OnTranslationChosen(); };
    entry_panel_->SetCallbacks(std::move(callbacks));
    literal_.SetClickHdl([this](void*) {
        OnFlagToggled(kLiteralFlag, literal_);
        return 0L;
    });
    no_expressions_.SetClickHdl([this](void*) {
        OnFlagToggled(kNoExpressionsFlag, no_expressions_);
        return 0L;
    });
    pending_ = false;

    // Comes after the handlers are set, because selecting the first word relies on
    // OnSourceSelected to fill the target selection and the entry panel.
    ShowSentence();
    UpdateMoveButtons();
}

InteractiveDialog::~InteractiveDialog() = default;

void InteractiveDialog::BuildLayout() {
    if (layout_.Failed())
        return;
    // The panes and the entry panel stretch with the dialog, which opens
    // at its designed size at least.
    const svl::Size designed = GetOutputSizePixel();
    ControlSizer buttons(0, 3);
    buttons.Measure(&accept_, 3, 3);
    buttons.Measure(&cancel_, 3, 3);
    buttons.Apply();
    // Accept and cancel are measured together, but each check box has a sizer of its own, so that
    // the text of one does not affect the size of the other.
    for (svl::CheckBox* box : {&literal_, &no_expressions_}) {
        ControlSizer sizer(0, 4);
        sizer.Measure(box, 4, 0);
        sizer.Apply();
    }
    const A free = A::Init(AttachFree);
    const A owner = A::Init(AttachOwner);
    // The four attachments stand for left, right, top and bottom. The bitmap buttons form a row
    // from the left edge, while accept and cancel hang from the right.
    layout_.Add({&previous_, 0, owner, free, owner, free});
    layout_.Add({&next_, 0, A::InitTo(AttachNextTo, &previous_), free, owner, free});
    layout_.Add({&translate_, 0, A::InitTo(AttachNextTo, &next_), free, owner, free});
    layout_.Add({&help_, 0, A::InitTo(AttachNextTo, &translate_), free, owner, free});
    layout_.Add({&accept_, 0, free, A::InitTo(AttachNextTo, &cancel_), owner, free});
    layout_.Add({&cancel_, 0, free, owner, owner, free});
    // Each pane ends where its bar begins: no pixel of the two overlaps.
    layout_.Add({source_pane_.get(), 0, owner, A::InitMarginTo(AttachNextTo, &source_bar_, 0),
                 A::InitTo(AttachNextTo, &accept_), free});
    layout_.Add({&source_bar_, 0, free, owner, A::InitTo(AttachAlign, source_pane_.get()),
                 A::InitTo(AttachAlign, source_pane_.get())});
    layout_.Add({target_pane_.get(), 0, owner, A::InitMarginTo(AttachNextTo, &target_bar_, 0),
                 A::InitTo(AttachNextTo, source_pane_.get()), free});
    layout_.Add({&target_bar_, 0, free, owner, A::InitTo(AttachAlign, target_pane_.get()),
                 A::InitTo(AttachAlign, target_pane_.get())});
    // Held on four sides, the entry panel takes the height left between the target pane and the
    // check boxes.
    layout_.Add({entry_panel_.get(), 0, owner, owner, A::InitTo(AttachNextTo, target_pane_.get()),
                 A::InitTo(AttachNextTo, &literal_)});
    layout_.Add({&literal_, 0, owner, free, free, owner});
    layout_.Add({&no_expressions_, 0, A::InitTo(AttachNextTo, &literal_), free, free, owner});
    // Links can be resolved only once the controls are added, since some point ahead: accept_
    // refers to cancel_, and source_pane_ to source_bar_.
    layout_.ResolveLinks();
    // This pass gives the sizes that ComputeMinSize and GrowTo work from; the one after the resize
    // puts the controls in their final places.
    layout_.Arrange();
    layout_.ComputeMinSize();
    SetOutputSizePixel(layout_.GrowTo(designed, {}, {}));
    layout_.Arrange();
}

// Starts the dialog afresh on source_words_, target_words_ and record_, which the caller must have
// set to the same sentence beforehand.
void InteractiveDialog::ShowSentence() {
    source_pane_->SetWords(source_words_, record_.GetContractionMap1());
    target_pane_->SetWords(target_words_, record_.GetContractionMap2());
    LinkTargetGroups();
    // Reset before the selection below, because an index left from the previous sentence could
    // point past the end of the new record.
    current_ = -1;
    source_position_ = -1;
    target_position_ = -1;
    source_pane_->SelectWord(0);
    // A sentence without words selects nothing, so the panel has to be emptied here.
    if (source_pane_->GetSelectedWord() == -1)
        ShowCurrentEntries();
    source_pane_->Invalidate();
    target_pane_->Invalidate();
    entry_panel_->InvalidateContents();
}

// Tells the target pane which source word each target entry belongs to. Records with (A, B) of (0,
// 1) and (2, 0) give the links 2, 0; an entry that no record names keeps -1, and when several
// records name the same one, the last wins.
void InteractiveDialog::LinkTargetGroups() {
    const std::uint32_t entries = record_.GetContractionMap2().GetEntryCount();
    std::vector<std::int32_t> groups(entries, -1);
    const std::uint32_t count = record_.GetWordRecordCount();
    for (std::uint32_t i = 0; i < count; ++i) {
        const CWordRecordRef word = record_.GetWordRecord(i);
        const std::int32_t target = word.GetIndexB();
        // Rejects -1, the mark of a word without a target, as well as an index beyond the
        // contraction map; either would write outside the vector.
        if (target >= 0 && static_cast<std::uint32_t>(target) < entries)
            groups[static_cast<std::size_t>(target)] = word.GetIndexA();
    }
    target_pane_->SetLinks(groups);
}

void InteractiveDialog::UpdateMoveButtons() {
    const std::int32_t number = window_.GetCurrentSentence();
    previous_.SetButtonState(number <= 1 ? kButtonDisabled : kButtonNormal);
    // Finds out whether there is a next sentence by stepping to it and back. The window's current
    // sentence is therefore different for a moment, and the step back is taken only if the first
    // one moved.
    window_.MoveBySentences(1);
    const bool moved = window_.GetCurrentSentence() != number;
    if (moved)
        window_.MoveBySentences(-1);
    next_.SetButtonState(moved ? kButtonNormal : kButtonDisabled);
}

void InteractiveDialog::OnSourceSelected() {
    // Selecting the target can lead through OnTargetSelected back to the source pane; the flag
    // stops that circle here.
    if (in_source_handler_)
        return;
    in_source_handler_ = true;
    source_position_ = source_pane_->GetSelectedWord();
    current_ = FirstRecordAt(record_, source_position_, true);
    if (current_ == -1) {
        entry_panel_->SetMode(false);
        entry_panel_->InvalidateContents();
    } else {
        SelectTargetOfSource();
        ShowCurrentEntries();
    }
    in_source_handler_ = false;
}

// Needs a valid current_. If its record has no target, another record of the same source word may
// supply one: with (3, -1) current and (3, 5) elsewhere, target 5 is selected. If none has a
// target, -1 is passed on.
void InteractiveDialog::SelectTargetOfSource() {
    const CWordRecordRef word = record_.GetWordRecord(static_cast<std::uint32_t>(current_));
    std::int32_t target = word.GetIndexB();
    const std::uint32_t count = record_.GetWordRecordCount();
    for (std::uint32_t i = 0; i < count && target == -1; ++i) {
        const CWordRecordRef other = record_.GetWordRecord(i);
        if (other.GetIndexA() == word.GetIndexA())
            target = other.GetIndexB();
    }
    target_pane_->SelectWord(target);
}

void InteractiveDialog::OnTargetSelected() {
    if (in_target_handler_)
        return;
    in_target_handler_ = true;
    target_position_ = target_pane_->GetSelectedWord();
    current_ = FirstRecordAt(record_, target_position_, false);
    if (current_ != -1) {
        const CWordRecordRef word = record_.GetWordRecord(static_cast<std::uint32_t>(current_));
        // A record without source text has nothing to look up, so the first record of the same
        // source position takes its place.
        if (word.GetText1().GetLength() == 0 && word.GetIndexA() != -1)
            current_ = FirstRecordAt(record_, word.GetIndexA(), true);
    }
    const CWordRecordRef word = current_ == -1
                                    ? CWordRecordRef()
                                    : record_.GetWordRecord(static_cast<std::uint32_t>(current_));
    // With a source word to show, its selection sets the entry panel through OnSourceSelected;
    // without one the panel leaves entry mode.
    if (current_ != -1 && word.GetIndexA() != -1 && word.GetText1().GetLength() != 0)
        source_pane_->SelectWord(word.GetIndexA());
    else
        entry_panel_->SetMode(false);
    // Selecting the source word may have moved the target selection to that word's first target,
    // so the one the user picked is put back.
    target_pane_->SelectWord(target_position_);
    ShowCurrentEntries();
    in_target_handler_ = false;
}

// Brings the entry panel and both check boxes into line with current_. The entries are looked up
// afresh each time, and the result is kept in lookup_ because OnExpressionWordSelected reads it
// later.
void InteractiveDialog::ShowCurrentEntries() {
    if (current_ == -1) {
        entry_panel_->SetMode(false);
        entry_panel_->InvalidateContents();
        return;
    }
    const CWordRecordRef word = record_.GetWordRecord(static_cast<std::uint32_t>(current_));
    lookup_ = pair_.LookUpEntries(word.GetText1());
    entry_panel_->SetMode(lookup_.GetCount() > 0);
    expression_word_ = 0;
    // Filling the panel can select a line. Without the flag OnTranslationChosen would take that
    // for a choice, write it into the record and raise pending_.
    selecting_line_ = true;
    entry_panel_->ShowEntries(&lookup_, CAccessPath(), word.GetText3(), word.GetKind());
    selecting_line_ = false;
    literal_.Check(word.HasFlag1());
    no_expressions_.Check(word.HasFlag2());
    entry_panel_->RebuildContents();
}

void InteractiveDialog::OnTranslationChosen() {
    if (selecting_line_ || current_ == -1)
        return;
    EntryPanelRecord chosen;
    std::int32_t kind = 0;
    entry_panel_->GetSelectedEntry(chosen, kind);
    // Other kinds of lines can be selected too, but they hold no translation to store.
    if (kind != kTranslationLine)
        return;
    const auto index = static_cast<std::uint32_t>(current_);
    // The word is changed through a local and written back with SetWordRecord. If
    // ChooseTranslation returns false, neither the write nor pending_ follows.
    CWordRecordRef word = record_.GetWordRecord(index);
    if (!ChooseTranslation(word, entry_panel_->IsExpression(), expression_word_, chosen.target,
                           chosen.target_part_of_speech))
        return;
    record_.SetWordRecord(index, word);
    pending_ = true;
}

void InteractiveDialog::OnExpressionWordSelected() {
    // Set before OnTranslationChosen, which passes it on to ChooseTranslation to say which word of
    // the expression is meant.
    expression_word_ = entry_panel_->GetExpressionWord();
    OnTranslationChosen();
    if (current_ == -1 || lookup_.GetCount() == 0)
        return;
    // Moves the panel's selection to the translation that the record holds for this word of the
    // expression; if no line matches, the selection stays where it is.
    const std::int32_t candidate =
        MatchingCandidate(record_.GetWordRecord(static_cast<std::uint32_t>(current_)),
                          lookup_.ElementAt(0), expression_word_);
    const EntryPanelContents& contents = entry_panel_->GetTextPane().GetContents();
    for (std::size_t line = 0; line < contents.lines.size() && line <= 0xFF; ++line) {
        const EntryLine& entry = contents.lines[line];
        // The record number is checked against the list before it is used as an index into it.
        if (entry.kind == kTranslationLine && entry.record < contents.records.size() &&
            contents.records[entry.record].candidate == candidate) {
            selecting_line_ = true;
            entry_panel_->SelectEntry(static_cast<std::uint8_t>(line));
            selecting_line_ = false;
            return;
        }
    }
}

void InteractiveDialog::OnFlagToggled(std::uint32_t bit, const svl::CheckBox& box) {
    if (current_ == -1) {
        entry_panel_->SetMode(false);
        return;
    }
    const auto index = static_cast<std::uint32_t>(current_);
    CWordRecordRef word = record_.GetWordRecord(index);
    SetFlag(word, bit, box.IsChecked());
    record_.SetWordRecord(index, word);
    // A ticked box is a change of the sentence like a chosen translation:
    // moving on asks whether to keep it.
    pending_ = true;
}

// The error is read from the session of the pair passed in, so callers must hand over the pair
// whose translation failed.
void InteractiveDialog::ShowEngineError(const LanguagePairRef& pair) {
    const std::int32_t error = pair.GetEngine()->Error(pair.GetSession());
    ErrorBoxIdArg(this, kEngineErrorString, CDynString(std::to_string(error).c_str()));
}

// Translates the sentence with the choices made so far and shows the result in the dialog alone;
// the project is not written, and pending_ stays as it was.
void InteractiveDialog::TranslateAgain() {
    const WaitPointer wait;
    // The results go to locals first, so that an error returns before target_words_ and record_
    // are assigned.
    CSentenceRecordRef record = record_;
    CStringPairList result;
    if (TranslateSentenceRecord(pair_, source_words_, record, result) == 0) {
        ShowEngineError(pair_);
        return;
    }
    target_words_ = result;
    record_ = record;
    target_pane_->SetWords(target_words_, record_.GetContractionMap2());
    // The new record may link the current source word to another target, so the selection is
    // worked out again.
    if (current_ != -1)
        SelectTargetOfSource();
    ShowCurrentEntries();
    source_pane_->Invalidate();
    target_pane_->Invalidate();
    entry_panel_->InvalidateContents();
}

// Writes the sentence into the project and returns true only if it was stored. It translates with
// the window's forward pair, not with pair_, and gives up at once if that pair is empty. On either
// failure pending_ keeps its value.
bool InteractiveDialog::ApplyToProject() {
    const LanguagePairRef& pair = window_.GetForwardPair();
    if (pair.IsEmpty())
        return false;
    CSentenceRecordRef record = record_;
    CStringPairList result;
    if (TranslateSentenceRecord(pair, source_words_, record, result) == 0) {
        ShowEngineError(pair);
        return false;
    }
    // Must come before the fields are set: both the pane text and the detail text are made from
    // the updated record_.
    record_ = record;
    SentenceFields& fields = window_.GetSentenceFields();
    fields.SetTranslationText(fields.EngineTextToPaneText(result, record_));
    fields.SetDetailText(record_.ToText());
    // Taken once, so that storing and going to the sentence use the same number.
    const std::int32_t number = fields.GetSentenceNumber();
    window_.StoreTranslation(number);
    window_.GoToSentence(number);
    window_.GetDocument().SetModified();
    pending_ = false;
    return true;
}

void InteractiveDialog::MoveToSentence(int step) {
    if (pending_ && QueryBoxId(this, kSaveQuestionString, true)) {
        const WaitPointer wait;
        ApplyToProject();
    }
    const std::int32_t before = window_.GetCurrentSentence();
    // Sentence 1 is the first that can be shown, since 0 is the head record; the comparison with
    // the earlier number below catches the other end.
    if (step < 0 && before <= 1)
        return;
    const WaitPointer wait;
    window_.MoveBySentences(step);
    const std::int32_t number = window_.GetCurrentSentence();
    if (number == before)
        return;
    // Choices for the sentence just left have been dealt with by the question above and must not
    // raise it again for the new one.
    pending_ = false;
    CProjectDocument& document = window_.GetDocument();
    // The kind is set before loading, because LoadInteractiveSentence may translate the sentence.
    if (document.Seek(number) && document.Current() != nullptr)
        document.Current()->kind = kSentenceToTranslate;
    if (!LoadInteractiveSentence(window_, source_words_, target_words_, record_))
        return;
    ShowSentence();
    UpdateMoveButtons();
}
