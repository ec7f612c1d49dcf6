/*
 * Carries out the entry editor's commands. Command turns a key's id into a move between lines, an
 * edit of the outline tree, or an accept or reject. Most edits share one pattern: take the current
 * node, commit the field panel, change the node or its place in the tree, then select a line
 * again. Insertions and deletions of sections and lines end in AfterStructureChange, while moves
 * and the two dialogs set the modified flag themselves. Deleting a root word differs: it goes
 * straight to the dictionary and reopens the entries.
 */
#include <algorithm>

#include "platform/ui/sound.h"
#include "workbench/editing/entry_editor.h"
#include "workbench/editing/entry_editor_keys.h"
#include "workbench/editing/entry_labels.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/message_helpers.h"
#include "workbench/shell/sv_strings.h"

namespace {

// Null both for no node and for the outline root, which stands above the root words and belongs to
// none of them.
EntryFieldHandler2* RootWordOf(EntryNode* node) {
    if (node == nullptr || node->Kind() == EntryNode::kOutlineRoot) {
        return nullptr;
    }
    return static_cast<EntryFieldHandler2*>(node->RootWordNode());
}

bool IsOnlyChild(const EntryNode& node) {
    return node.GetPreviousSibling() == nullptr && node.GetNextSibling() == nullptr;
}

// The first blank section of the word, or the first blank line of the
// section; null for none.
EntryNode* BlankSection(EntryNode& word) {
    for (EntryNode* section = word.FirstChild(); section != nullptr; section = section->Next()) {
        if (static_cast<EntryFieldHandler3*>(section)->IsBlank()) {
            return section;
        }
    }
    return nullptr;
}

EntryNode* BlankLine(EntryNode& section) {
    for (EntryNode* line = section.FirstChild(); line != nullptr; line = line->Next()) {
        if (static_cast<EntryFieldHandler4*>(line)->IsBlank()) {
            return line;
        }
    }
    return nullptr;
}

// `node` as the first child of `parent`, or before its first child.
void InsertFirst(EntryNode& parent, EntryNode* node) {
    // An empty parent has no child to insert before, so the node becomes its whole child list.
    if (parent.FirstChild() == nullptr) {
        parent.SetChildren(node);
    } else {
        parent.FirstChild()->InsertBeforeSibling(node);
    }
}

// Gives an empty string when there is no application object or it has no config file, so new lines
// can still be made.
CDynString UserInitials() {
    const ApplicationBase* application = GetApplicationBase();
    const ConfigFile* settings = application != nullptr ? application->GetConfigFile() : nullptr;
    return settings != nullptr ? settings->GetInitials() : CDynString();
}

} // namespace

bool EntryEditor::Command(std::uint16_t id) {
    if (current_panel_ == nullptr || current_node_ == nullptr) {
        return false;
    }
    // The active panel gets the command first; what it handles ends here, without the switch or
    // the thumb update below.
    if (current_panel_->IsActive() && current_panel_->Command(id)) {
        return true;
    }
    switch (id) {
    case kEditorNextField:
        // With 5 lines, index 4 is the last. The keys are taken out before the host is told, since
        // it may move the focus elsewhere.
        if (current_line_ >= line_count_ - 1) {
            RemoveAccelerator();
            Notify(kPastLastLine);
        } else {
            // MoveBy counts positive towards the first line, so the next line is -1 and the
            // previous one 1.
            MoveBy(-1);
        }
        break;
    case kEditorPreviousField:
        if (current_line_ == 0) {
            RemoveAccelerator();
            Notify(kBeforeFirstLine);
        } else {
            MoveBy(1);
        }
        break;
    // When the panel has not taken these, they do nothing here but still count as handled.
    case kEditorWordRight:
    case kEditorWordLeft:
    case kEditCut:
    case kEditCopy:
    case kEditPaste:
    case kEditDeleteForward:
        break;
    case kEditorPageUp:
        // One line short of a full page: with 10 visible lines, page up passes 9 and page down -9.
        MoveBy(VisibleLines() - 1);
        break;
    case kEditorPageDown:
        MoveBy(1 - VisibleLines());
        break;
    case kEditorFirstLine:
        GoToLine(0);
        break;
    case kEditorLastLine:
        GoToLine(line_count_ - 1);
        break;
    case kEditorInsert:
        if (current_node_->Kind() == EntryNode::kLine) {
            NewLine();
        } else {
            NewSection();
        }
        break;
    case kEditorDelete:
        DeleteCurrent();
        break;
    case kEditorMoveUp:
        MoveUp();
        break;
    case kEditorMoveDown:
        MoveDown();
        break;
    case kEditorAccept:
        Accept();
        // The focus is about to go to the host's button, outside the editor, so the editor's keys
        // must not stay installed. They are removed even when no button was set.
        RemoveAccelerator();
        if (accept_ != nullptr) {
            accept_->GrabFocus();
        }
        break;
    case kEditorReject:
        Reject();
        RemoveAccelerator();
        if (reject_ != nullptr) {
            reject_->GrabFocus();
        }
        break;
    case kEditorMorphology:
        EditMorphology();
        break;
    case kEditorAttributes:
        EditAttributes();
        break;
    default:
        return false;
    }
    if (bar_ != nullptr) {
        bar_->SetThumbPos(top_line_);
    }
    return true;
}

// Without a current root word the texts <curword> and <curdict> take the places of the '%' and '#'
// markers.
CDynString EntryEditor::FillPlaceholders(std::uint16_t id) {
    CDynString word("<curword>");
    CDynString dictionary("<curdict>");
    if (const EntryFieldHandler2* root = RootWordOf(CurrentNode())) {
        word = root->word;
        dictionary = GetDictionaryNameText(pair_, root->dictionary);
    }
    return ReplaceMarker(ReplaceMarker(ResourceText(id), '%', word), '#', dictionary);
}

void EntryEditor::DeleteWord() {
    if (!IsEditable()) {
        ShowErrorId(4320);
        return;
    }
    const EntryFieldHandler2* root = RootWordOf(CurrentNode());
    if (root == nullptr) {
        return;
    }
    if (root->status == EntryFieldHandler2::kOriginal) {
        ShowErrorText(FillPlaceholders(4319));
        return;
    }
    if (new_entry_) {
        return;
    }
    // With kOriginal ruled out above, a changed word gets 4310 and any other status 4311.
    const std::uint16_t question = root->status == EntryFieldHandler2::kChanged ? 4310 : 4311;
    if (!AskText(ToUi(FillPlaceholders(question)))) {
        return;
    }
    // The order matters: delete, release the lock, refresh the reading if the entries came from
    // one, and only then reopen, so that the outline reflects the deletion. root points into the
    // old outline and must not be used after the reopening.
    access_.DeleteWord(root->dictionary, root->word);
    access_.UnlockEntries(records_);
    if (source_ == Source::kChoice) {
        access_.RefreshChoice();
    }
    OpenExisting();
    Notify(kStored);
}

// Call this after the tree has changed, with the node to make current. The old node and panel are
// dropped first, as that node may already be deleted. Lines are recounted before the scroll bar is
// updated and the node's line is looked up, because the change shifts the indices.
void EntryEditor::AfterStructureChange(EntryNode* node) {
    modified_ = true;
    current_node_ = nullptr;
    current_panel_ = nullptr;
    CountLines();
    UpdateScrollBar();
    Invalidate();
    const int line = LineOf(node);
    ShowLine(line);
    SelectLine(line, true, true);
}

void EntryEditor::DeleteCurrent() {
    EntryNode* node = CurrentNode();
    if (node == nullptr) {
        return;
    }
    CommitPanel(true);
    // The commit above hid the panel, so a refused or declined deletion of a section or line
    // selects the same line again to bring it back.
    const auto keep = [this] { SelectLine(current_line_, true, true); };
    switch (node->Kind()) {
    case EntryNode::kRootWord:
        DeleteWord();
        return;
    case EntryNode::kSection: {
        auto& section = static_cast<EntryFieldHandler3&>(*node);
        if (IsOnlyChild(section)) {
            ShowErrorId(4345);
            keep();
            return;
        }
        if (!section.IsBlank()) {
            const CDynString name = GetPofSNameText(pair_, section.partOfSpeech);
            if (!AskText(ToUi(ReplaceMarker(ResourceText(4313), '%', name)))) {
                keep();
                return;
            }
        }
        break;
    }
    default: {
        auto& line = static_cast<EntryFieldHandler4&>(*node);
        if (IsOnlyChild(line)) {
            ShowErrorId(4346);
            keep();
            return;
        }
        if (!line.IsBlank()) {
            if (!AskText(ToUi(ReplaceMarker(ResourceText(4312), '%', line.translation)))) {
                keep();
                return;
            }
        }
        break;
    }
    }
    // Chosen while the node is still linked. The only-child checks guarantee a sibling, so this is
    // not null: of sections A, B and C, deleting B selects C, and deleting C selects B.
    EntryNode* next = node->Next() != nullptr ? node->Next()
                                              : static_cast<EntryNode*>(node->GetPreviousSibling());
    current_node_ = nullptr;
    current_panel_ = nullptr;
    delete node;
    AfterStructureChange(next);
}

// The caller must link the returned line into the outline. Without a clock its time stamp is 0.
EntryFieldHandler4* EntryEditor::NewBlankLine() {
    auto* line = new EntryFieldHandler4(pair_);
    line->initials = UserInitials();
    line->timeStamp = clock_ ? clock_() : 0;
    return line;
}

void EntryEditor::NewSection() {
    EntryNode* node = CurrentNode();
    EntryFieldHandler2* word = RootWordOf(node);
    if (word == nullptr) {
        return;
    }
    if (EntryNode* blank = BlankSection(*word)) {
        GoToLine(LineOf(blank));
        return;
    }
    CommitPanel(true);
    // A section gets one blank line before it is inserted, matching DeleteCurrent, which refuses
    // to remove a section's only line.
    auto* section = new EntryFieldHandler3(pair_);
    section->SetChildren(NewBlankLine());
    // From the root word the section becomes the first; from a section, or a line inside one, it
    // goes after that whole section.
    if (node->Kind() == EntryNode::kRootWord) {
        InsertFirst(*word, section);
    } else {
        node->SectionNode()->InsertAfterSibling(section);
    }
    AfterStructureChange(section);
}

void EntryEditor::NewLine() {
    EntryNode* node = CurrentNode();
    if (node == nullptr || node->Kind() == EntryNode::kOutlineRoot) {
        return;
    }
    EntryNode* section = node->SectionNode();
    if (section == nullptr) {
        svl::Sound::Beep();
        return;
    }
    if (EntryNode* blank = BlankLine(*section)) {
        GoToLine(LineOf(blank));
        return;
    }
    CommitPanel(true);
    EntryFieldHandler4* line = NewBlankLine();
    // From a line the new one follows it; from the section itself it goes before the first line.
    if (node->Kind() == EntryNode::kLine) {
        node->InsertAfterSibling(line);
    } else {
        InsertFirst(*section, line);
    }
    AfterStructureChange(line);
}

void EntryEditor::MoveUp() {
    EntryNode* node = CurrentNode();
    if (node == nullptr) {
        return;
    }
    CommitPanel(true);
    auto* previous = static_cast<EntryNode*>(node->GetPreviousSibling());
    if (node->Kind() != EntryNode::kRootWord && previous != nullptr) {
        node->SwapWith(previous);
        modified_ = true;
        Invalidate();
    }
    // Looked up after the swap, because the index has changed: a section that passes one with 3
    // translation lines moves up by 4. This also runs when nothing was swapped, to bring back the
    // panel hidden by the commit.
    SelectLine(LineOf(node), true, true);
}

void EntryEditor::MoveDown() {
    EntryNode* node = CurrentNode();
    if (node == nullptr) {
        return;
    }
    CommitPanel(true);
    EntryNode* next = node->Next();
    // Root words keep their order; sections and lines swap only with a sibling, so they never
    // leave their parent.
    if (node->Kind() != EntryNode::kRootWord && next != nullptr) {
        node->SwapWith(next);
        modified_ = true;
        Invalidate();
    }
    SelectLine(LineOf(node), true, true);
}

void EntryEditor::EditMorphology() {
    EntryNode* node = CurrentNode();
    if (node == nullptr || node->Kind() != EntryNode::kSection) {
        return;
    }
    // Commits without hiding, so that the request is built from the field's current values.
    CommitPanel(false);
    auto& section = static_cast<EntryFieldHandler3&>(*node);
    MorphologyRequest request{static_cast<EntryFieldHandler2*>(section.Parent())->word,
                              section.partOfSpeech, section.gender, section.inflectionClass,
                              section.morphology};
    // The dialog works on a copy, so cancelling leaves the section as it was. Only the class and
    // the attributes are taken back; a changed part of speech or gender in the request is ignored.
    if (morphology_dialog_ && morphology_dialog_(request)) {
        section.inflectionClass = request.inflectionClass;
        section.morphology = request.attributes;
        modified_ = true;
        LoadPanel();
        Invalidate();
    }
    current_panel_->Focus();
}

void EntryEditor::EditAttributes() {
    EntryNode* node = CurrentNode();
    if (node == nullptr ||
        (node->Kind() != EntryNode::kSection && node->Kind() != EntryNode::kLine)) {
        return;
    }
    CommitPanel(false);
    // Unlike the inflections dialog, this one edits the node itself, so its result alone decides
    // whether the entry counts as modified.
    if (attributes_dialog_ && attributes_dialog_(*node)) {
        modified_ = true;
        LoadPanel();
        Invalidate();
    }
    current_panel_->Focus();
}
